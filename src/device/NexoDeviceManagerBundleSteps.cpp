#include "device/NexoDeviceManager.h"

namespace device
{
void NexoDeviceManager::RefuseBundleStep(PresetStateMachine& op)
{
    const bool import = op.CurrentStepId() == STEP_BUNDLE_IMPORT;
    op.m_reportFailure = false;
    op.Finish(app::kStateMachineFailed);
    m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                          import ? "Unable to import the preset bundle.\nPreset bundles are not supported yet."
                                 : "Unable to export the preset bundle.\nPreset bundles are not supported yet.");
}
}
