#include "commands/NexoCommandTarget.h"
#include "commands/CommandArithmetic.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectTypes.h"

namespace commands
{
bool NexoCommandTarget::PerformChannelCommand(int id)
{
    if (InRange(id, 2408, 2413))
        SetChannelOfBlock(id - 2408, false);
    else if (InRange(id, 2490, 2495))
        SetChannelOfBlock(id - 2490, true);
    else if (InRange(id, 2414, 2448))
        CopyChannel(id);
    else
        return false;
    return true;
}

// The editor's block, else the grid's, switched to the channel in the current scene or in every scene.
void NexoCommandTarget::SetChannelOfBlock(int channel, bool allScenes)
{
    if (m_context.device == nullptr || m_context.grid == nullptr || !m_context.editorEffectId)
        return;
    const auto block = m_context.EditorFirstBlock();
    if (!IsEffectIdOfModel16A(block, m_context.device->GetModelId()))
        return;
    m_context.device->SetChannel(block, (juce::uint16) channel, allScenes);
}

// One channel of the editor's block (else the grid's) copied over another of the same block.
void NexoCommandTarget::CopyChannel(int id)
{
    const auto channels = ChannelCopyChannels(id);
    if (!channels || m_context.device == nullptr || !m_context.editorEffectId)
        return;
    const auto block = m_context.EditorFirstBlock();
    if (block == 0 || effects::IsNamedShuntId(static_cast<std::uint32_t>(block))
        || m_context.device->Operations().IsRunning(device::OP_COPY_CHANNEL))
        return;
    auto& op = m_context.device->Operations().Get(device::OP_COPY_CHANNEL);
    m_context.device->Operations().Start(&op);
    op.m_effectId = block;
    op.m_copySource = block;
    op.m_copyArg1 = (juce::uint32) channels->first;
    op.m_copyArg2 = (juce::uint32) channels->second;
}
}
