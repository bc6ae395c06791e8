/*
 * Keeps the scene manager in step with the device and applies its column commands. On each
 * heartbeat RefreshFromDevice takes the preset, updates names and block lists, follows the grid
 * selection and then passes the beat to the rows. The block boxes together with m_blockIds are the
 * record of which block a column shows, and ApplyBlockToColumn copies that choice to the rows.
 * Changes to the boxes made here are silent, so each one must be followed by a rebind wherever the
 * block differs.
 */
#include "setlists/scenes/SceneManagerPanel.h"
#include "appui/ShownInWindow.h"
#include "device/NexoDeviceManager.h"
#include "setlists/scenes/SceneMessageEncoding.h"

namespace setlists
{
namespace
{
// RunColumnMenuItem accepts the whole range from 1 to 8, so these ids must stay contiguous: 1 and
// 2 set bypass, 3 to 6 a single channel, 7 and 8 a channel pattern.
constexpr int kBypassAllScenesItem = 1;
constexpr int kEngageAllScenesItem = 2;
constexpr int kFirstChannelAllItem = 3;
constexpr int kLastChannelPatternItem = 8;
constexpr int kClearAllNamesItem = 1;
}

void SceneManagerPanel::Open(std::uint8_t modelByte)
{
    // The panel and each row have separate conversations, so the model has to be set on every one
    // of them before anything is sent.
    m_conversation.GetCodec().model = modelByte;
    for (auto& row : m_rows)
    {
        row->Conversation().GetCodec().model = modelByte;
        for (int c = 0; c < kSceneColumnCount; ++c)
            row->SetColumnBlock(c, GetColumnBlock(c));
    }
    setVisible(true);
    toFront(true);
}

// Only hides the panel; the column choices and the rows' bindings stay as they are for the next
// Open.
void SceneManagerPanel::Close()
{
    setVisible(false);
}

bool SceneManagerPanel::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    if (m_links.close)
        m_links.close();
    // Escape is consumed even when there is no close callback.
    return true;
}

void SceneManagerPanel::ApplyScale(bool apply)
{
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
}

void SceneManagerPanel::paint(juce::Graphics& g)
{
    g.fillAll(m_look.background);
    const auto field = m_look.field.toFloat();
    g.setColour(m_look.fieldFill);
    g.fillRoundedRectangle(field, m_look.fieldRadius);
    g.setColour(m_look.fieldOutline);
    g.drawRoundedRectangle(field, m_look.fieldRadius, 1.0f);
}

std::uint32_t SceneManagerPanel::GetColumnBlock(int column) const
{
    const int index = SelectedIndex(column);
    // Returns 0 for "no block", both when nothing is selected and when the index lies beyond the
    // list.
    return index >= 0 && index < static_cast<int>(m_blockIds.size()) ? m_blockIds[static_cast<size_t>(index)] : 0u;
}

int SceneManagerPanel::SelectedIndex(int column) const
{
    jassert(static_cast<size_t>(column) < m_blockBoxes.size());
    return m_blockBoxes[static_cast<size_t>(column)]->getSelectedItemIndex();
}

void SceneManagerPanel::ApplyBlockToColumn(int column, std::uint32_t effectId)
{
    jassert(juce::isPositiveAndBelow(column, kSceneColumnCount));
    for (auto& row : m_rows)
        row->SetColumnBlock(column, effectId);
}

void SceneManagerPanel::SelectColumnBlock(int column, std::uint32_t preferred, std::uint32_t fallback)
{
    jassert(static_cast<size_t>(column) < m_blockBoxes.size());
    // The choice is made with the selections of all columns in view, not just the one being set.
    std::array<int, kSceneColumnCount> selected {};
    for (int c = 0; c < kSceneColumnCount; ++c)
        selected[static_cast<size_t>(c)] = SelectedIndex(c);
    const auto choice = ChooseColumnBlock(m_blockIds, selected, column, preferred, fallback);
    auto& box = *m_blockBoxes[static_cast<size_t>(column)];
    if (choice.index < 0)
        box.setSelectedItemIndex(-1, juce::dontSendNotification);
    else
        box.setSelectedItemIndex(choice.index, juce::dontSendNotification);
    // The box has to be set first, because GetColumnBlock reads the new block from it; binding
    // earlier would give the rows the old one.
    if (choice.bindsRows)
        ApplyBlockToColumn(column, GetColumnBlock(column));
}

void SceneManagerPanel::ResetColumns()
{
    // All columns are emptied before any default is chosen. In a single loop, the choice for
    // column 0 would still see the old selections of columns 1 to 3.
    for (int c = 0; c < kSceneColumnCount; ++c)
    {
        m_blockBoxes[static_cast<size_t>(c)]->setSelectedItemIndex(-1, juce::dontSendNotification);
        ApplyBlockToColumn(c, 0);
    }
    for (int c = 0; c < kSceneColumnCount; ++c)
        SelectColumnBlock(c, 0, kDefaultColumnBlocks[static_cast<size_t>(c)]);
    m_conversation.CancelPending();
}

void SceneManagerPanel::SetTracking(bool tracking)
{
    // Setting the button silently lets callers other than its click use this method without
    // triggering the handler again.
    m_trackingButton->setToggleState(tracking, juce::dontSendNotification);
    m_trackingOn = tracking;
}

void SceneManagerPanel::RefreshFromDevice(juce::uint32 nowMs, juce::uint32 pollIntervalMs, bool queueGatePasses)
{
    // Asked once a beat, without a round trip to the window system.
    const bool shown = appui::IsShownInWindow(*this);
    if (shown)
    {
        // The order matters: the preset decides whether the lists are stale, and
        // FollowGridSelection searches the list that RebuildBlockLists has just filled.
        TakePresetState();
        if (m_presetValid)
        {
            for (size_t i = 0; i < kSceneCount; ++i)
                m_rows[i]->ShowName(ShownSceneName(m_preset.sceneNames[i]));
            if (m_blockListsStale)
                RebuildBlockLists();
        }
        if (m_trackingOn)
            FollowGridSelection();
    }
    if (queueGatePasses)
        for (auto& row : m_rows)
            row->UpdateFromDevice(shown && m_presetValid, nowMs, pollIntervalMs);
    m_conversation.PollTransactions();
}

void SceneManagerPanel::TakePresetState()
{
    device::PresetStateBlock preset;
    const bool valid = m_links.device != nullptr && m_links.device->CurrentPreset().Get(preset);
    if (!valid)
    {
        // The reset runs only on the first beat without a preset. It marks the lists stale, so
        // they are rebuilt when a preset returns, even if it has the same cells.
        if (m_presetValid)
        {
            m_presetValid = false;
            m_blockListsStale = true;
            m_preset = {};
        }
        return;
    }
    // Compared with the previous preset before m_preset is overwritten. Only the block ids and
    // input masks count, so a renamed or newly selected scene does not rebuild the lists.
    const bool cellsChanged = !std::equal(preset.cells.begin(), preset.cells.end(), m_preset.cells.begin(),
                                          [](const device::GridCell& a, const device::GridCell& b) {
                                              return a.effectId == b.effectId && a.inputMask == b.inputMask;
                                          });
    if (cellsChanged)
        m_blockListsStale = true;
    m_presetValid = true;
    m_preset = preset;
    for (auto& row : m_rows)
        row->SetCurrentScene(row->GetScene() == m_preset.scene);
}

void SceneManagerPanel::RebuildBlockLists()
{
    m_blockListsStale = false;
    std::array<std::uint32_t, kSceneColumnCount> remembered {};
    // Read before m_blockIds is cleared, since GetColumnBlock needs the old list to turn a box's
    // index into an effect id.
    for (int c = 0; c < kSceneColumnCount; ++c)
        remembered[static_cast<size_t>(c)] = GetColumnBlock(c);
    const auto entries = BuildSceneBlockList(m_preset.cells);
    m_blockIds.clear();
    for (const auto& entry : entries)
        m_blockIds.push_back(entry.effectId);
    for (auto& box : m_blockBoxes)
    {
        box->clear(juce::dontSendNotification);
        // Item ids start at 1 because a ComboBox reserves 0 for no selection. The first entry has
        // index 0, id 1 and a label beginning with "1".
        for (size_t k = 0; k < entries.size(); ++k)
            box->addItem(juce::String(k + 1) + "  " + entries[k].name, static_cast<int>(k + 1));
    }
    // A column keeps a block that is still there (the rows keep it too); any other choice binds anew.
    for (int c = 0; c < kSceneColumnCount; ++c)
        SelectColumnBlock(c, remembered[static_cast<size_t>(c)], kDefaultColumnBlocks[static_cast<size_t>(c)]);
}

void SceneManagerPanel::FollowGridSelection()
{
    if (!m_links.gridSelectedBlock)
        return;
    const auto selected = m_links.gridSelectedBlock();
    // Stopping when the first column already shows the block avoids rebinding every row on each
    // heartbeat.
    if (selected == 0 || IsSceneShunt(selected) || selected == GetColumnBlock(0))
        return;
    const auto found = std::find(m_blockIds.begin(), m_blockIds.end(), selected);
    if (found == m_blockIds.end())
        return;
    // Only the first column follows the grid, and the other columns' choices are not consulted.
    // While tracking is on, a different pick in this column is replaced on the next beat if the
    // grid's block is listed.
    m_blockBoxes[0]->setSelectedItemIndex(static_cast<int>(found - m_blockIds.begin()), juce::dontSendNotification);
    ApplyBlockToColumn(0, selected);
}

void SceneManagerPanel::ShowColumnMenu(int column)
{
    jassert(static_cast<size_t>(column) < m_columnArrows.size());
    if (m_links.prompts == nullptr)
        return;
    const auto id = GetColumnBlock(column);
    // Bypass items depend on both the device model and the block, whereas channel items need only
    // a bound block.
    const bool bypassItems = !IsBypassRefused(m_conversation.GetCodec().model, id);
    const bool channelItems = id != 0;
    juce::PopupMenu menu;
    menu.addItem(kBypassAllScenesItem, "Bypass in All Scenes", bypassItems);
    menu.addItem(kEngageAllScenesItem, "Engage in All Scenes", bypassItems);
    menu.addSeparator();
    for (int item = kFirstChannelAllItem; item < kFirstChannelAllItem + 4; ++item)
        menu.addItem(item,
                     "Channel "
                         + juce::String::charToString(static_cast<juce::juce_wchar>('A' + item - kFirstChannelAllItem))
                         + " in All Scenes",
                     channelItems);
    menu.addSeparator();
    menu.addItem(7, "A-B-C-D-A-B-C-D", channelItems);
    menu.addItem(kLastChannelPatternItem, "A-A-B-B-C-C-D-D", channelItems);
    RunColumnMenuItem(column, m_links.prompts->ShowMenu(menu, m_columnArrows[static_cast<size_t>(column)].get()));
}

void SceneManagerPanel::RunColumnMenuItem(int column, int itemId)
{
    const auto id = GetColumnBlock(column);
    // A column without a block, or an id outside the menu's range, sends nothing.
    if (id == 0 || itemId < kBypassAllScenesItem || itemId > kLastChannelPatternItem)
        return;
    for (auto& row : m_rows)
    {
        const auto scene = row->GetScene();
        // Each row sends for its own scene through its own conversation. Item 1 sends bypass state
        // 1 and item 2 sends 0.
        if (itemId == kBypassAllScenesItem || itemId == kEngageAllScenesItem)
            row->SendBypass(scene, id, itemId == kBypassAllScenesItem ? 1u : 0u);
        else
            row->SendChannel(scene, id, BulkChannelOfScene(itemId, scene));
    }
}

void SceneManagerPanel::ClearAllNames()
{
    if (m_links.prompts == nullptr)
        return;
    juce::PopupMenu menu;
    menu.addItem(kClearAllNamesItem, "Clear All Names");
    if (m_links.prompts->ShowMenu(menu, m_nameArrow.get()) != kClearAllNamesItem)
        return;
    // One field made from an empty name serves all scenes. A scene whose message cannot be encoded
    // is skipped and the rest are still sent.
    const auto field = SceneNameField({});
    for (std::uint32_t scene = 0; scene < kSceneCount; ++scene)
    {
        juce::MidiMessage encoded;
        if (EncodeSceneMessage(m_conversation.GetCodec(), SceneNameMessage(scene), encoded, field.data(), field.size()))
            m_conversation.SendMessage(encoded);
    }
}
}
