#include "device/DeviceJobResults.h"
#include "device/NexoDeviceManager.h"
#include "device/WorkerJob.h"
#include "effects/EffectTypes.h"

namespace device
{
bool NexoDeviceManager::RunClipboardStep(PresetStateMachine& op, juce::uint32 step)
{
    const auto giveSwitches = [this](DeviceJobInputs& inputs) { inputs.SetSwitches(m_clipboards.SwitchesToPaste()); };
    const auto takeSwitches = [this] { m_clipboards.TakeSwitches(m_workers.JobResults()); };
    const auto takePasteOutcome = [this] { m_clipboards.TakePasteOutcome(m_workers.JobResults()); };
    switch (step)
    {
        case STEP_PATCH_SCENE_NAMES:
            m_workers.RunJobStep(op, JOB_READ_PRESET_SCENE_NAMES, 0,
                                 [this] { m_clipboards.TakePresetSceneNames(m_workers.JobResults()); });
            return true;
        case STEP_BLOCK_TO_LIBRARY:
            m_workers.RunJobStep(op, JOB_COPY_BLOCKS, op.m_effectId,
                                 [this] { m_clipboards.TakeBlocks(m_workers.JobResults()); });
            return true;
        case STEP_BLOCK_TO_CLIPBOARD:
            m_workers.RunJobStep(op, JOB_COPY_BLOCKS, op.m_effectId,
                                 [this] { m_clipboards.TakeBlock(m_workers.JobResults()); });
            return true;
        case STEP_CHANNEL_TO_CLIPBOARD:
            m_workers.RunJobStep(op, JOB_COPY_BLOCKS, op.m_effectId,
                                 [this, &op] { m_clipboards.TakeChannel(m_workers.JobResults(), op.m_channel); });
            return true;
        case STEP_BLOCK_FROM_CLIPBOARD:
        case STEP_CHANNEL_FROM_CLIPBOARD:
        {
            const auto argument = step == STEP_BLOCK_FROM_CLIPBOARD ? op.m_effectId : op.m_argumentA;
            if (!op.m_busy && m_workers.JobWorker() == nullptr
                && ForgetRefusedBlock(op.m_pasteEnable, (juce::uint16) argument))
                return true;
            m_workers.RunJobStep(
                op, step == STEP_BLOCK_FROM_CLIPBOARD ? JOB_PASTE_BLOCKS : JOB_PASTE_CHANNEL, argument, {},
                [this](DeviceJobInputs& inputs) { inputs.SetPasteRecord(m_clipboards.PasteBuffer()); });
            return true;
        }
        case STEP_FC_COPY_LAYOUT:
            m_workers.RunJobStep(op, JOB_COPY_LAYOUTS, op.m_argumentA,
                                 [this] { m_clipboards.TakeLayouts(m_workers.JobResults()); });
            return true;
        case STEP_FC_PASTE_LAYOUT:
            m_workers.RunJobStep(op, JOB_PASTE_LAYOUTS, op.m_argumentA, takePasteOutcome,
                                 [this](DeviceJobInputs& inputs) { inputs.SetLayouts(m_clipboards.LayoutsToPaste()); });
            return true;
        case STEP_FC_COPY_SWITCH:
            m_workers.RunJobStep(op, JOB_COPY_LAYOUT_SWITCH, op.m_argumentA, takeSwitches);
            return true;
        case STEP_PP_COPY_SWITCH:
            m_workers.RunJobStep(op, JOB_COPY_PRESET_SWITCHES, op.m_argumentA, takeSwitches);
            return true;
        case STEP_FC_PASTE_SWITCH:
            m_workers.RunJobStep(op, JOB_PASTE_LAYOUT_SWITCH, op.m_argumentA, takePasteOutcome, giveSwitches);
            return true;
        case STEP_PP_PASTE_SWITCH:
            m_workers.RunJobStep(op, JOB_PASTE_PRESET_SWITCHES, op.m_argumentA, takePasteOutcome, giveSwitches);
            return true;
        default: return false;
    }
}

bool NexoDeviceManager::ForgetRefusedBlock(juce::uint8 enable, juce::uint16 effectId) const
{
    return enable != 0 && m_effectIds.RefusedIds().contains(effectId);
}

void NexoDeviceManager::PasteBlock(juce::uint16 effectId, const effects::BlockRecord* record, juce::uint32 mode)
{
    if (effectId == 0 || effects::IsNamedShuntId(effectId))
        return;
    if (auto* op = StartIdleOperation(OP_BLOCK_PASTE))
    {
        op->m_effectId = effectId;
        op->m_pasteEnable = (juce::uint8) mode;
        m_clipboards.PrepareBlockPaste(record);
    }
}

void NexoDeviceManager::PasteChannel(juce::uint16 effectId, juce::uint16 channel, const effects::BlockRecord* record,
                                     juce::uint32 mode)
{
    if (effectId == 0 || effects::IsNamedShuntId(effectId))
        return;
    if (auto* op = StartIdleOperation(OP_CHANNEL_PASTE))
    {
        op->m_argumentA = ((juce::uint32) channel << 16) | effectId;
        op->m_pasteEnable = (juce::uint8) mode;
        m_clipboards.PrepareChannelPaste(record);
    }
}
}
