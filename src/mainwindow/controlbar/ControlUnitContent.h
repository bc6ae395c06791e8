#pragma once
#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "appui/PanelServices.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/ParamWidgetListener.h"
#include "device/DeviceRecords.h"
#include "device/DeviceSettingsLink.h"
#include "device/undo/BlockValueQueryLink.h"
#include "effects/BlockSetCnt.h"
#include "mainwindow/KvBubbleMessage.h"
#include "mainwindow/controlbar/BarTickWidgets.h"
#include "mainwindow/controlbar/BarWidgetSet.h"
#include "mainwindow/controlbar/ControlBarRules.h"
#include "visits/PanelVisit.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <array>
#include <functional>
#include <limits>
#include <memory>

class KestrelReadout;
class LUMLabelComponent;
class LUMLedComponent;
class LUMMeter;
class LUMPaintedButton;
class LUMEffectParam;

namespace app
{
class KvGlobalConfiguration;
class LanguageManager;
class SnapshotList;
}
namespace comm
{
class MidiProcessing;
}
namespace device
{
class NexoDeviceManager;
}
namespace skin
{
class SkinManager;
}

namespace mainwindow
{
// What the bar is given: the panel services (the clock serves tap tempo, the tempo lamp and the status poll)
// and the bar's own links; any pointer may be null.
struct ControlBarLinks : appui::PanelServices
{
    app::KvGlobalConfiguration* settings = nullptr;
    app::LanguageManager* language = nullptr;
    juce::ApplicationCommandTarget* commandTarget = nullptr;
    juce::ApplicationCommandManager* commandManager = nullptr;
    app::SnapshotList* snapshots = nullptr;
    // Opens or imports a dropped file by its kind; null refuses drops.
    std::function<void(const juce::File&)> openFile;
};

// One value the bar polls from the device, with its poll state.
struct StatusValue
{
    effects::POLL_OWNER poll;
    juce::uint32 replies = 0;
    juce::uint32 previous = 0;
    juce::uint32 current = 0;
};

// The strip across the top of the main window: device, CPU, preset and scene with their names, scene
// buttons, tempo and the tool buttons, built from the skin section "ControlUnitSkin". Message thread only.
class ControlUnitContent : public juce::Component,
                           public juce::Button::Listener,
                           public juce::ChangeListener,
                           public ParamWidgetListener,
                           public juce::FileDragAndDropTarget,
                           public skin::LUMResizableComponent,
                           public visits::PanelVisit
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 147;
    // The Controllers block's tempo parameter, which the bar polls.
    static constexpr juce::uint16 kTempoParameter = 32;
    enum StatusIndex
    {
        kAmp1Type = 0,
        kAmp2Type,
        kTempo,
        kDisplayOffset,
        kFcBankSize,
        kStatusCount
    };

    explicit ControlUnitContent(const ControlBarLinks& links);
    ~ControlUnitContent() override;

    // The periodic refresh, on every heartbeat tick while connected.
    virtual void Update() = 0;
    // The bar's visit: the refresh while connected; without the device only the replies are taken.
    void VisitConnected(const visits::VisitTick&) override { Update(); }
    void CollectReplies() override { m_conversation.PollTransactions(); }

    void paint(juce::Graphics& g) override;
    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // The skinned widgets and the scene buttons: clicks run their commands, typed entries are taken.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray& files, int x, int y) override;
    void fileDragMove(const juce::StringArray&, int, int) override {}
    void fileDragExit(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    virtual bool IsCpuWarning(float fraction) const;
    virtual void UpdateDeviceInfo();
    virtual void ShowCpuInfo() = 0;
    virtual void UpdatePresetNumberText();

    // Builds the widgets from "ControlUnitSkin"; then the construction steps that follow it.
    void InitializeSkinComponents();
    void EnableControls(bool enable);
    // The main window posted its state word: 1, communication may resume, gives the controls back unless paused.
    void FollowWindowState(int state);
    // The main window's link state: connection marks, status text, drops; a lost link clears the displays.
    void SetConnected(bool connected);
    // Set by the content: shows the amp info pop-up when hidden, hides it when shown.
    std::function<void()> toggleAmpInfo;
    // Whether the amp information pop-up shows: the bar's buttons stay disabled meanwhile.
    std::function<bool()> ampInfoShown;
    // Set by the content: the FC masking reaches the other panels' preset and scene names.
    std::function<void(bool)> maskOtherNames;
    // Set by the content: the grid shows block information, which lights "btnBlockInfo".
    std::function<bool()> blockInformationShown;
    // Set by the content: which tool panel shows and which block the editor shows, for the lit tool button.
    std::function<ToolPanelState()> toolPanels;
    // Set by the content: opens the bundle export dialog once an export has read the preset.
    std::function<void()> showBundleExport;

    // Status displays.
    void SetDeviceText(bool useText, const juce::String& text);
    void UpdatePresetSceneFields();
    void UpdateSceneButtons();
    void SetCpuLoad(float percent);
    void UpdateAmpInfo();
    void ResetAmpTexts();
    void UpdateToolButtons();
    void ShowBubble(const juce::String& text, juce::Component* target);
    void ShowPresetSavedBubble();

    // Actions that end in a file.
    void SaveSnapshot();
    void ExportPresetFile(bool asTemplate);

    // Widgets by skin name; null when the skin has none.
    juce::Component* FindWidget(const juce::String& name) const { return m_widgets.FindWidget(name); }
    LUMPaintedButton* GetSceneButton(int index) const { return m_widgets.GetSceneButton(index); }
    const StatusValue& GetStatusValue(int index) const
    {
        jassert(static_cast<size_t>(index) < m_status.size());
        return m_status[static_cast<size_t>(index)];
    }
    bool AreControlsEnabled() const { return m_controlsEnabled; }
    bool IsPresetStatusValid() const { return m_presetValid; }
    const device::PresetStateBlock& GetPresetStatus() const { return m_preset; }
    juce::uint32 GetTempo() const { return m_tempo; }
    juce::uint32 GetBeatPeriodMs() const { return m_beatPeriodMs; }
    bool IsDropOutlineShown() const { return m_dropOutlineShown; }

    // The user's entries, as the readouts commit them.
    void OnPresetNumberEntered(const juce::String& text);
    void OnSceneNumberEntered(const juce::String& text);
    void OnTempoEntered();
    void OnTap();

protected:
    juce::uint32 NowMs() const;
    int DisplayOffset() const;
    void RunCommand(int commandId);
    juce::String Translate(juce::uint32 id) const;
    // Looks up the widgets of every tick again; after each walk of the skin.
    void LookUpTickWidgets();
    const std::vector<KestrelReadout*>& Readouts() const { return m_tick.readouts; }
    template <class T>
    T* Find(const juce::String& name) const
    {
        return dynamic_cast<T*>(FindWidget(name));
    }

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    ControlBarLinks m_links;
    app::UiPrompts& m_prompts;
    std::unique_ptr<device::DeviceSettingsLink> m_settingsLink;
    effects::BlockSetCnt m_blocks;
    device::BlockValueQueryLink m_blockQueries { m_blocks };

    TapTempo m_tapTempo;
    juce::uint32 m_tempo = 0;
    juce::uint32 m_beatPeriodMs = 0;
    BeatLamp m_lamp;

    bool m_presetValid = false;
    device::PresetStateBlock m_preset;
    float m_cpuLoad = 0.0f;
    std::array<int, 2> m_ampPosition { { -1, -1 } };
    std::array<juce::uint32, 2> m_ampChannel { { 0, 0 } };
    std::array<juce::String, 2> m_ampText;
    // What each amp's info label was last written from: the label, the amp's place, channel and type.
    struct AmpInfoShown
    {
        const juce::Label* label = nullptr;
        bool present = false;
        juce::uint32 channel = 0;
        juce::String type;
        bool operator==(const AmpInfoShown& other) const
        {
            return label == other.label && present == other.present && channel == other.channel && type == other.type;
        }
    };
    std::array<AmpInfoShown, 2> m_ampInfoShown;

    bool m_dropsEnabled = false;
    std::array<StatusValue, kStatusCount> m_status;
    BarDeviceFacts m_facts;
    bool m_dropOutlineShown = false;
    juce::Rectangle<int> m_dropOutline;
    bool m_controlsEnabled = false;
    KvBubbleMessage m_bubble { 400 };

    BarWidgetSet m_widgets;
    BarTickWidgets m_tick;
    // What the CPU display shows; NaN until the first load is shown.
    float m_shownCpuLoad = std::numeric_limits<float>::quiet_NaN();

private:
    void HandleDeviceStatus();
    // Runs an action that opens a file chooser once the heartbeat that announced the device's status has ended: a
    // chooser runs a loop of its own, and opened inside the heartbeat it would hold every later one up (no device
    // polls, and the time it stood open taken for a sleep of the computer).
    void OpenAfterThisHeartbeat(std::function<void()> open);
    void TakeTypedEntry(LUMEffectParam& widget, const juce::String& name);
    void ShowContextMenu(const juce::String& widgetName);
    void ChangeSceneBy(bool up);
    void ShowPresetPicker();
    void ApplyFcMasking();
    void SetReadoutsEnabled(bool enable);
    bool IsOperationRunning(int operation) const;
    void StoreStatusReply(StatusValue& value, juce::uint32 reply);
    // The replies of the status polls: the amps' types and the tempo, and the Global settings read by their index.
    void ShowStatusValue(const comm::ParamValueEntry& entry);
    void ShowGlobalIndex(const comm::ParamValueEntry& entry);
};
}
