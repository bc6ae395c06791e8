#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/DeviceConversation.h"
#include "device/DeviceRecords.h"
#include "effects/MirroredValue.h"
#include "panelkit/modifier/ModifierEditing.h"
#include "setlists/scenes/SceneManagerSkin.h"
#include "setlists/scenes/SceneMessages.h"
#include "setlists/songs/SongSetListDlg.h"
#include <functional>
#include <memory>

namespace setlists
{
// The binding of one column of a scene row to one block, with the three values the row keeps of it.
struct SceneColumn
{
    std::uint32_t effectId = 0;
    std::uint32_t bypassParameter = kNoBypassParameter;
    std::uint32_t channelCount = 0;
    effects::MirroredValue bypass;
    effects::MirroredValue modifier;
    effects::MirroredValue channel;
};

// What a scene row works with beyond the panel services.
struct SceneRowLinks : appui::PanelServices
{
    // Runs an application command (scene selection); none when null.
    std::function<void(int)> performCommand;
    // Opens the modifier editor on a block's parameter with the given title; none when null.
    panelkit::ModifierEditorOpener editModifier;
};

// One row of the scene manager: the scene's button, its menu, its name and, for each of the panel's four
// columns, the bound block's bypass state and channel in this scene. It reads them from the device by polling
// and writes every change at once. Message thread only.
class SceneControl : public juce::Component, public juce::ChangeListener
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    // The row takes its places, size and colours from the skin record, which must outlive it.
    SceneControl(const SceneRowLinks& links, const SceneRowSkin& look, std::uint32_t scene);
    ~SceneControl() override;

    std::uint32_t GetScene() const { return m_scene; }
    void SetCurrentScene(bool isCurrent);
    bool IsCurrentScene() const { return m_isCurrent; }

    void SendBypass(std::uint32_t scene, std::uint32_t effectId, std::uint32_t state);
    void SendChannel(std::uint32_t scene, std::uint32_t effectId, std::uint32_t channel);
    void SetColumnBlock(int column, std::uint32_t effectId);
    // The row's heartbeat: while the panel shows a valid preset (presetShown), channel items once the block
    // state is known, then at most one poll per interval; the replies always.
    void UpdateFromDevice(bool presetShown, juce::uint32 nowMs, juce::uint32 pollIntervalMs);
    void FillChannelItems(int column);

    // Writes the device's name unless the player is editing it.
    void ShowName(const juce::String& name);
    // The click on a column's bypass button: toggles from the device's last value, unless a modifier drives it.
    void ToggleBypass(int column);
    // The pop-up click (or M) on a column's bypass button: the modifier editor of the block's bypass parameter.
    void EditBypassModifier(int column);
    void ShowSceneMenu();
    // What a scene menu item does.
    void RunSceneMenuItem(int itemId);

    const SceneColumn& GetColumn(int column) const
    {
        jassert(static_cast<size_t>(column) < m_columns.size());
        return m_columns[static_cast<size_t>(column)];
    }
    juce::TextButton& GetSceneButton() { return *m_sceneButton; }
    juce::TextButton& GetBypassButton(int column)
    {
        jassert(static_cast<size_t>(column) < m_bypassButtons.size());
        return *m_bypassButtons[static_cast<size_t>(column)];
    }
    juce::ComboBox& GetChannelBox(int column)
    {
        jassert(static_cast<size_t>(column) < m_channelBoxes.size());
        return *m_channelBoxes[static_cast<size_t>(column)];
    }
    juce::Label& GetNameLabel() { return *m_name; }
    MenuArrow& GetSceneArrow() { return *m_arrow; }

    void paint(juce::Graphics& g) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void mouseUp(const juce::MouseEvent& e) override;

private:
    // The replies of the scene's polls: a block's channel, bypass state and modifier in this scene.
    void ShowChannel(juce::uint32 effectId, juce::uint32 channel);
    void ShowBypass(juce::uint32 effectId, juce::uint32 state);
    void ShowModifier(juce::uint32 effectId, juce::uint32 state);
    void BuildWidgets();
    void Send(const SceneMessage& message);
    void Poll(SceneColumn& column, juce::uint32 nowMs);
    void NameEdited();
    // The whole-scene items: every block of the preset gets the bypass state or channel in this scene.
    void SendToAllBlocks(const std::function<void(const device::BlockStateRecord&)>& send);
    void StartSceneOperation(int operation, std::uint32_t argument);
    SceneOfRow Row() const { return { m_scene, m_isCurrent }; }

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    SceneRowLinks m_links;
    const SceneRowSkin& m_look;
    std::uint32_t m_scene;
    bool m_isCurrent = false;
    std::array<SceneColumn, kSceneColumnCount> m_columns;
    juce::uint32 m_lastPollMs = 0;

    std::unique_ptr<juce::TextButton> m_sceneButton;
    std::unique_ptr<MenuArrow> m_arrow;
    std::unique_ptr<juce::Label> m_name;
    std::array<std::unique_ptr<juce::TextButton>, kSceneColumnCount> m_bypassButtons;
    std::array<std::unique_ptr<juce::ComboBox>, kSceneColumnCount> m_channelBoxes;
};
}
