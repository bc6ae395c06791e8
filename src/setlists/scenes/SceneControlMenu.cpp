/*
 * Builds the pop-up menu of one scene row and carries out what is picked from it. ShowSceneMenu
 * hands the id that the menu returns straight to RunSceneMenuItem, which tells the actions apart
 * by id range alone. Copy and swap become device operations, while the all-blocks items walk the
 * preset's grid and send one message per eligible block, for this row's scene only.
 */
#include "setlists/scenes/SceneControl.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/DeviceOperation.h"
#include "device/NexoDeviceManager.h"

namespace setlists
{
namespace
{
// All submenus report through one returned id, so the ranges must not overlap. Ids 1 to 8 are the
// copy targets, which is why copy to all starts at 9.
constexpr int kCopyToAll = 9;
constexpr int kCopyToEnd = 10;
constexpr int kFirstSwapItem = 101;
constexpr int kBypassAllItem = 201;
constexpr int kEngageAllItem = 202;
constexpr int kFirstAllChannelItem = 203;
constexpr int kLastAllChannelItem = 206;
// Only blocks of the grid's effect id range take whole-scene states.
constexpr juce::uint16 kFirstSceneBlockId = kestrel::kEffectIdInput1;
constexpr juce::uint16 kLastSceneBlockId = kestrel::kLastEffectIdNamPlayer;
}

void SceneControl::ShowSceneMenu()
{
    if (m_links.prompts == nullptr)
        return;
    juce::String refusal;
    const bool swapSupported = m_links.device != nullptr && m_links.device->Features().IsSceneSwapSupported(refusal);

    juce::PopupMenu copy;
    // Item n stands for the zero-based scene n - 1. In the row with m_scene 2, "Copy to Scene 3"
    // is greyed out because source and target would be the same.
    for (int n = 1; n <= kSceneCount; ++n)
        copy.addItem(n, "Copy to Scene " + juce::String(n), static_cast<std::uint32_t>(n - 1) != m_scene);
    copy.addSeparator();
    copy.addItem(kCopyToAll, "Copy to ALL");
    // The last scene has nothing after it, so with eight scenes the item is disabled when m_scene
    // is 7.
    copy.addItem(kCopyToEnd, "Copy to END", m_scene < kSceneCount - 1);

    juce::PopupMenu swap;
    for (int n = 1; n <= kSceneCount; ++n)
        swap.addItem(kFirstSwapItem + n - 1, "Swap with Scene " + juce::String(n),
                     static_cast<std::uint32_t>(n - 1) != m_scene);

    juce::PopupMenu allBlocks;
    allBlocks.addItem(kBypassAllItem, "Bypass");
    allBlocks.addItem(kEngageAllItem, "Engage");
    allBlocks.addSeparator();
    for (int item = kFirstAllChannelItem; item <= kLastAllChannelItem; ++item)
        allBlocks.addItem(
            item, juce::String("Set to Ch. ")
                      + juce::String::charToString(static_cast<juce::juce_wchar>('A' + item - kFirstAllChannelItem)));

    juce::PopupMenu menu;
    menu.addSubMenu("Copy", copy);
    if (swapSupported)
        menu.addSubMenu("Swap", swap);
    menu.addSubMenu("All Blocks", allBlocks);
    RunSceneMenuItem(m_links.prompts->ShowMenu(menu, m_arrow.get()));
}

void SceneControl::RunSceneMenuItem(int itemId)
{
    if (itemId >= 1 && itemId <= kCopyToEnd)
    {
        StartSceneOperation(device::OP_COPY_SCENE, SceneCopyArgument(CopyTargetMask(itemId, m_scene), m_scene));
    }
    else if (itemId >= kFirstSwapItem && itemId < kFirstSwapItem + kSceneCount)
    {
        // The id is turned back into a zero-based scene: 105 - 101 gives 4, the item labelled
        // "Swap with Scene 5".
        StartSceneOperation(device::OP_SWAP_SCENES,
                            SceneSwapArgument(static_cast<std::uint32_t>(itemId - kFirstSwapItem), m_scene));
    }
    else if (itemId == kBypassAllItem || itemId == kEngageAllItem)
    {
        const std::uint32_t state = itemId == kBypassAllItem ? 1 : 0;
        SendToAllBlocks([this, state](const device::BlockStateRecord& block) {
            // Blocks that report a bypass exclusion are passed over, for engaging as well as for
            // bypassing.
            if (block.BypassExclusion() == 0)
                Send(BypassMessage(Row(), m_scene, block.EffectId(), state));
        });
    }
    else if (itemId >= kFirstAllChannelItem && itemId <= kLastAllChannelItem)
    {
        const auto channel = static_cast<std::uint32_t>(itemId - kFirstAllChannelItem);
        SendToAllBlocks([this, channel](const device::BlockStateRecord& block) {
            // A block with two channels takes 0 and 1, so "Set to Ch. C" (channel 2) leaves it
            // unchanged.
            if (block.ChannelCount() > channel)
                Send(ChannelMessage(Row(), m_scene, block.EffectId(), channel));
        });
    }
}

void SceneControl::SendToAllBlocks(const std::function<void(const device::BlockStateRecord&)>& send)
{
    device::PresetStateBlock preset;
    if (m_links.device == nullptr || !m_links.device->CurrentPreset().Get(preset))
        return;
    for (const auto& cell : preset.cells)
    {
        if (cell.effectId < kFirstSceneBlockId || cell.effectId > kLastSceneBlockId)
            continue;
        device::BlockStateRecord state;
        // The state record must exist and carry the cell's own id, otherwise the block is skipped.
        if (m_links.device->CurrentPreset().GetBlockState(cell.effectId, state) && state.EffectId() == cell.effectId)
            send(state);
    }
}

void SceneControl::StartSceneOperation(int operation, std::uint32_t argument)
{
    // A request made while the same operation is running is dropped, not queued.
    if (m_links.device == nullptr || m_links.device->Operations().IsRunning(operation))
        return;
    auto& op = m_links.device->Operations().Get(operation);
    m_links.device->Operations().Start(&op);
    op.m_argumentA = argument;
}
}
