#include "device/DeviceClipboards.h"

namespace device
{
void DeviceClipboards::CopyBlocks(juce::OwnedArray<effects::BlockRecord>& out) const
{
    for (const auto& block : m_blocks)
        if (block != nullptr)
            out.add(new effects::BlockRecord(*block));
}

void DeviceClipboards::TakeBlocks(const DeviceJobResults* results)
{
    m_blocks.clear();
    if (results != nullptr)
        for (const auto& block : results->GetBlockRecords())
            m_blocks.push_back(std::make_unique<effects::BlockRecord>(block));
}

void DeviceClipboards::TakeFirst(const DeviceJobResults* results, effects::BlockRecord& target)
{
    if (results == nullptr)
        return;
    const auto blocks = results->GetBlockRecords();
    if (!blocks.empty())
        target = blocks.front();
}

void DeviceClipboards::TakeBlock(const DeviceJobResults* results)
{
    TakeFirst(results, m_block);
}

void DeviceClipboards::TakeChannel(const DeviceJobResults* results, juce::uint32 channel)
{
    TakeFirst(results, m_channel);
    m_channel.channelFlag = true;
    m_channel.modified = true;
    m_channel.channel = channel;
}

void DeviceClipboards::TakeLayouts(const DeviceJobResults* results)
{
    if (results != nullptr)
        m_layouts = results->GetLayouts();
}

void DeviceClipboards::TakePasteOutcome(const DeviceJobResults* results)
{
    m_pasteOutcome = results != nullptr ? results->GetPasteOutcome() : FcPasteOutcome {};
}

void DeviceClipboards::TakeSwitches(const DeviceJobResults* results)
{
    if (results != nullptr)
        m_switches = results->GetSwitches();
}

void DeviceClipboards::TakePresetSceneNames(const DeviceJobResults* results)
{
    if (results != nullptr)
        m_presetSceneNames = results->GetResultText();
}

void DeviceClipboards::PrepareBlockPaste(const effects::BlockRecord* record)
{
    m_pasteBuffer = record != nullptr ? *record : m_block;
}

void DeviceClipboards::PrepareChannelPaste(const effects::BlockRecord* record)
{
    m_pasteBuffer = record != nullptr ? *record : m_channel;
}
}
