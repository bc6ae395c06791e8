#include "device/NexoDeviceManager.h"

namespace device
{
namespace
{
constexpr int kBundleWorkerStopMs = 11000;
}

void NexoDeviceManager::RunBundleStep(PresetStateMachine& op)
{
    if (m_bundleWorker == nullptr)
    {
        if (op.m_busy)
        {
            op.m_busy = false;
            return;
        }
        WorkerLinks links;
        comm::FirmwareVersionInfo facts;
        if (m_links.bundleWorkers && DescribeWorkers(links, facts))
            m_bundleWorker = m_links.bundleWorkers(*this, links, facts);
        if (m_bundleWorker == nullptr)
        {
            RefuseBundleStep(op);
            return;
        }
        if (op.CurrentStepId() == STEP_BUNDLE_IMPORT)
            m_bundleWorker->StartImport();
        else
            m_bundleWorker->StartExport();
    }
    if (m_bundleWorker->IsRunning())
    {
        op.m_waitMessage = m_bundleWorker->GetProgressText();
        op.m_busy = true;
        return;
    }
    m_bundleWorker->Finish();
    m_bundleWorker.reset();
    op.m_busy = false;
}

void NexoDeviceManager::StopBundleWorker()
{
    if (m_bundleWorker != nullptr && m_bundleWorker->Stop(kBundleWorkerStopMs))
        m_bundleWorker.reset();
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
