#include "device/NexoDeviceManager.h"

namespace device
{
std::unique_ptr<BundleWorker> NexoDeviceManager::CreateBundleWorker()
{
    WorkerLinks links;
    comm::FirmwareVersionInfo facts;
    if (!m_links.bundleWorkers || !DescribeWorkers(links, facts))
        return nullptr;
    return m_links.bundleWorkers(*this, links, facts);
}

void NexoDeviceManager::RefuseBundleStep(PresetStateMachine& op)
{
    const bool import = op.CurrentStepId() == STEP_BUNDLE_IMPORT;
    op.m_reportFailure = false;
    op.Finish(app::kStateMachineFailed);
    m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                          import ? "Unable to import the preset bundle.\nPreset bundles are not supported here."
                                 : "Unable to export the preset bundle.\nPreset bundles are not supported here.");
}
}
