#pragma once
#include "setlists/scenes/SceneBlockList.h"
#include "setlists/scenes/SceneControl.h"
#include "setlists/scenes/SceneManagerSkin.h"
#include "skin/LUMResizableComponent.h"

namespace setlists
{
// What the scene manager works with beyond the panel services.
struct SceneManagerLinks : SceneRowLinks
{
    // The effect id of the block selected in the signal-chain grid; 0 when none.
    std::function<std::uint32_t()> gridSelectedBlock;
    // Hides the panel as its command does.
    std::function<void()> close;
};

// The scene manager: the current preset's eight scenes as rows under four block columns, each column
// showing one block's bypass state and channel in every scene. It is refreshed on every heartbeat and
// reads what it shows from the device model and by polling the device. Message thread only.
class SceneManagerPanel : public juce::Component, public skin::LUMResizableComponent
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    // Over the block editor, in unscaled content pixels.
    static juce::Rectangle<int> UnscaledBounds() { return { 0, 518, 1280, 414 }; }

    explicit SceneManagerPanel(const SceneManagerLinks& links);
    ~SceneManagerPanel() override;

    // Shown by its command with the device's model byte; the rows send for that model from then on.
    void Open(std::uint8_t modelByte);
    void Close();

    // One heartbeat, shown or not: the preset state, names and block lists while shown, then the rows'
    // polls unless the engine's queue is too long, then the replies.
    void RefreshFromDevice(juce::uint32 nowMs, juce::uint32 pollIntervalMs, bool queueGatePasses);

    void SelectColumnBlock(int column, std::uint32_t preferred, std::uint32_t fallback);
    void ApplyBlockToColumn(int column, std::uint32_t effectId);
    void ResetColumns();
    void ShowColumnMenu(int column);
    // What a column menu item does in every scene.
    void RunColumnMenuItem(int column, int itemId);
    void ClearAllNames();
    void SetTracking(bool tracking);

    std::uint32_t GetColumnBlock(int column) const;
    bool IsPresetDataValid() const { return m_presetValid; }
    SceneControl& GetRow(int scene)
    {
        jassert(static_cast<size_t>(scene) < m_rows.size());
        return *m_rows[static_cast<size_t>(scene)];
    }
    juce::ComboBox& GetBlockBox(int column)
    {
        jassert(static_cast<size_t>(column) < m_blockBoxes.size());
        return *m_blockBoxes[static_cast<size_t>(column)];
    }
    juce::TextButton& GetTrackingButton() { return *m_trackingButton; }

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ApplyScale(bool apply) override;

private:
    void BuildWidgets();
    void TakePresetState();
    void RebuildBlockLists();
    void FollowGridSelection();
    int SelectedIndex(int column) const;

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    SceneManagerLinks m_links;
    bool m_presetValid = false;
    bool m_blockListsStale = true;
    bool m_trackingOn = true;
    device::PresetStateBlock m_preset;
    std::vector<std::uint32_t> m_blockIds;

    SceneManagerSkin m_look;
    std::array<std::unique_ptr<SceneControl>, kSceneCount> m_rows;
    std::unique_ptr<juce::Label> m_sceneTitle;
    std::unique_ptr<juce::Label> m_nameTitle;
    std::unique_ptr<MenuArrow> m_nameArrow;
    std::unique_ptr<juce::TextButton> m_trackingButton;
    std::unique_ptr<juce::TextButton> m_reset;
    std::unique_ptr<juce::TextButton> m_close;
    std::array<std::unique_ptr<juce::ComboBox>, kSceneColumnCount> m_blockBoxes;
    std::array<std::unique_ptr<MenuArrow>, kSceneColumnCount> m_columnArrows;
};
}
