/*
 * Turns clicks, typed entries, device status changes and file drops on the bar into commands,
 * device operations and control states. Widgets are reached by skin name, and a lookup gives null
 * when the skin lacks the name. LookUpTickWidgets has to fill m_tick before EnableControls and
 * SetReadoutsEnabled, which walk its lists, can reach the buttons and readouts. Skinned widgets
 * report through ParamValueChanged and ParamActed, while the arrow, picker and logo buttons arrive
 * in buttonClicked. Device changes end in HandleDeviceStatus, which disables the controls or gives
 * them back and starts the snapshot and export steps once they are ready.
 */
#include "mainwindow/controlbar/ControlUnitContent.h"
#include "app/AppCommandIds.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "app/SnapshotList.h"
#include "comm/engine/MidiProcessing.h"
#include "commands/CommandsAwaitingPanels.h"
#include "commands/MenuTables.h"
#include "commands/NexoCommandTarget.h"
#include "controls/LUMLabelComponent.h"
#include "controls/LUMMeter.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "controls/readout/KestrelReadout.h"
#include "device/NexoDeviceManager.h"

namespace mainwindow
{
namespace
{
// The tool and command buttons whose clicks run a command, by skin name.
struct BarCommandButton
{
    const char* name;
    int commandId;
};

// ParamValueChanged runs these on a click, and LookUpTickWidgets uses the same ids to find the
// buttons that await a panel. A name added here also has to go into kBarButtonNames, or
// EnableControls will not touch that button.
constexpr BarCommandButton kBarCommandButtons[] = {
    { "btnTuner", app::cmd::kTuner },
    { "btnSave", app::cmd::kSavePreset },
    { "btnControllers", app::cmd::kControllers },
    { "btnQuickBuild", app::cmd::kQuickBuild },
    { "btnBlockInfo", app::cmd::kBlockInformation },
    { "btnSetup", app::cmd::kSetup },
    { "btnFootControl", app::cmd::kFCEdit },
    { "btnSceneManager", app::cmd::kSceneManager },
    { "btnPerPresetFc", app::cmd::kFCPerPreset },
    { "btnSetlists", app::cmd::kFCSetsSongs },
    { "btnPerform", app::cmd::kPerformanceControls },
    { "btnSnapshot", app::cmd::kSaveSnapshot },
};

// The buttons EnableControls switches as a group; the scene buttons join them by index in
// LookUpTickWidgets.
const char* const kBarButtonNames[] = { "btnControllers", "btnQuickBuild",   "btnBlockInfo",  "btnSetup",
                                        "btnPerform",     "btnPerPresetFc",  "btnSetlists",   "btnFcMasking",
                                        "btnFootControl", "btnSceneManager", "btnTuner",      "btnTap",
                                        "btnSnapshot",    "btnSave",         "btnCpuInfo",    "btnPresetPicker",
                                        "btnScenePicker", "btnPresetUp",     "btnPresetDown", "btnSceneUp",
                                        "btnSceneDown" };

// These become m_tick.readouts, which SetReadoutsEnabled switches both with the controls and
// during a file drag.
const char* const kBarReadoutNames[] = { "editPresetNumber", "editPresetName", "editSceneNumber", "editSceneName",
                                         "editTempo" };

// The tool buttons that are lit while their panels show.
const char* const kBarToolButtonNames[] = { "btnQuickBuild",   "btnPerform",  "btnFootControl", "btnPerPresetFc",
                                            "btnSceneManager", "btnSetlists", "btnControllers", "btnSetup" };
}

juce::uint32 ControlUnitContent::NowMs() const
{
    // Without a clock link the system clock serves. The result has 32 bits, so it can count no
    // further than 4294967295 ms, about 49.7 days.
    const auto& clock = m_links.clock != nullptr ? *m_links.clock : app::Clock::System();
    return static_cast<juce::uint32>(clock.NowMs());
}

// Goes into both the parsing of a typed preset number and the recent presets menu, so that the two
// use the same numbering; 0 without settings.
int ControlUnitContent::DisplayOffset() const
{
    return m_links.settings != nullptr ? static_cast<int>(m_links.settings->m_presetDisplayOffset) : 0;
}

juce::String ControlUnitContent::Translate(juce::uint32 id) const
{
    // Stays empty when there is no language manager.
    juce::String text;
    if (m_links.language != nullptr)
        m_links.language->Translate(id, text);
    return text;
}

// Calls perform on the target directly, without the command manager, so nothing here asks whether
// the command is enabled. The id may carry a list index above its low 16 bits, as the snapshot
// entries do. Without a target it does nothing.
void ControlUnitContent::RunCommand(int commandId)
{
    if (m_links.commandTarget == nullptr)
        return;
    juce::ApplicationCommandTarget::InvocationInfo info(commandId);
    info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
    m_links.commandTarget->perform(info);
}

// False without a device. Callers use it to drop a request, not to queue it, while the same
// operation is in progress.
bool ControlUnitContent::IsOperationRunning(int operation) const
{
    return m_links.device != nullptr && m_links.device->Operations().IsRunning(operation);
}

// Collects bare pointers to the skin's widgets, so it must run again whenever they are rebuilt, or
// the old pointers would dangle. The set is built in a local and moved into m_tick at the end,
// which replaces the previous lists instead of appending to them.
void ControlUnitContent::LookUpTickWidgets()
{
    BarTickWidgets tick;
    // Matches the button against the command table by pointer and asks PanelAwaitedBy about the
    // command it runs. A button outside the table, such as btnTap, gives false.
    const auto awaitsItsPanel = [this](const juce::Component* button) {
        for (const auto& entry : kBarCommandButtons)
            if (button == FindWidget(entry.name))
                return commands::PanelAwaitedBy(entry.commandId).has_value();
        return false;
    };
    for (const char* name : kBarButtonNames)
        if (auto* button = Find<juce::Button>(name))
            tick.controlButtons.push_back({ button, awaitsItsPanel(button) });
    // Scene buttons choose scenes and open no panel, so they follow the enable flag alone.
    for (int i = 0; i < BarWidgetSet::kSceneButtons; ++i)
        if (auto* button = m_widgets.GetSceneButton(i))
            tick.controlButtons.push_back({ button, false });
    for (const char* name : kBarReadoutNames)
        if (auto* readout = Find<KestrelReadout>(name))
            tick.readouts.push_back(readout);
    for (const char* name : kBarToolButtonNames)
        if (auto* button = Find<juce::Button>(name))
            tick.toolButtons.push_back({ name, button });
    tick.blockInfo = Find<juce::Button>("btnBlockInfo");
    tick.presetNumber = Find<KestrelReadout>("editPresetNumber");
    tick.presetName = Find<KestrelReadout>("editPresetName");
    tick.sceneNumber = Find<KestrelReadout>("editSceneNumber");
    tick.sceneName = Find<KestrelReadout>("editSceneName");
    tick.editedMark = FindWidget("labelEdited");
    tick.saveLamp = FindWidget("ledSave");
    tick.tempoLamp = FindWidget("ledTempo");
    tick.cpuText = Find<juce::Label>("labelCpu");
    tick.cpuMeter = Find<LUMMeter>("meterCpu");
    tick.cpuWarning = FindWidget("labelCpuWarning");
    tick.cpuInfo = FindWidget("btnCpuInfo");
    tick.cpuOverload = FindWidget("labelCpuOverload");
    tick.ampInfo = { { Find<juce::Label>("labelInfoAmp1"), Find<juce::Label>("labelInfoAmp2") } };
    m_tick = std::move(tick);
}

void ControlUnitContent::SetReadoutsEnabled(bool enable)
{
    for (auto* readout : Readouts())
        readout->setEnabled(enable);
}

// A button that awaits its panel stays disabled even when enable is true. So m_controlsEnabled
// records what was last asked for, not the state of each button.
void ControlUnitContent::EnableControls(bool enable)
{
    for (const auto& entry : m_tick.controlButtons)
        entry.button->setEnabled(enable && !entry.awaitsItsPanel);
    SetReadoutsEnabled(enable);
    for (const char* name : { "labelInfoAmp1", "labelInfoAmp2" })
        if (auto* label = FindWidget(name))
            label->setEnabled(enable);
    m_controlsEnabled = enable;
}

void ControlUnitContent::FollowWindowState(int state)
{
    // State 1 can set the controls either way: enabled when the engine is absent or not paused,
    // disabled when it is paused. Other states change nothing.
    if (state == 1)
        EnableControls(m_links.engine == nullptr || !m_links.engine->IsCommPaused());
}

void ControlUnitContent::SetConnected(bool connected)
{
    if (auto* mark = FindWidget("svgConnected"))
        mark->setVisible(connected);
    if (auto* mark = FindWidget("svgDisonnected"))
        mark->setVisible(!connected);
    if (auto* label = Find<juce::Label>("labelConnectedStatus"))
        label->setText(connected ? "Connected!" : "Disconnected!", juce::dontSendNotification);
    // Connecting allows drops but does not enable the controls; that is left to FollowWindowState
    // or to a device status such as DeviceIdentified.
    m_dropsEnabled = connected;
    if (connected)
        return;
    // Cleared ahead of the display updates, so that any of them that reads the preset finds it
    // gone. The false flag also stops ChangeSceneBy and leaves snapshot and export names without a
    // preset name.
    m_presetValid = false;
    m_preset = {};
    ResetAmpTexts();
    EnableControls(false);
    SetCpuLoad(0.0f);
    SetDeviceText(true, {});
    UpdatePresetSceneFields();
    UpdateSceneButtons();
    UpdateAmpInfo();
}

// ---------------------------------------------------------------- change messages

void ControlUnitContent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    // The null test also covers HandleDeviceStatus, which uses the device pointer unchecked.
    if (m_links.device != nullptr && source == m_links.device)
        HandleDeviceStatus();
}

// JUCE may merge several change messages into one call, so the status is read afresh here, and one
// that was quickly replaced may never be seen.
void ControlUnitContent::HandleDeviceStatus()
{
    switch (StatusActionFor(m_links.device->Operations().CurrentStatus(nullptr, nullptr)))
    {
        case BarStatusAction::None: break;
        case BarStatusAction::Disable: EnableControls(false); break;
        case BarStatusAction::DeviceIdentified:
            UpdateDeviceInfo();
            EnableControls(true);
            break;
        case BarStatusAction::DeviceNamed: SetDeviceText(false, {}); break;
        case BarStatusAction::InitializationDone:
        case BarStatusAction::Enable:
        case BarStatusAction::DefinitionsRead: EnableControls(true); break;
        case BarStatusAction::PresetSaved:
            ShowPresetSavedBubble();
            EnableControls(true);
            break;
        // The snapshot is written without a file chooser, so it runs at once, while the exports
        // below are put off until the heartbeat has ended.
        case BarStatusAction::SnapshotReady:
            EnableControls(true);
            SaveSnapshot();
            break;
        case BarStatusAction::SysexExportReady:
            EnableControls(true);
            OpenAfterThisHeartbeat([this] { ExportPresetFile(false); });
            break;
        case BarStatusAction::TemplateExportReady:
            EnableControls(true);
            OpenAfterThisHeartbeat([this] { ExportPresetFile(true); });
            break;
        case BarStatusAction::ScenesRearranged:
            ResetAmpTexts();
            EnableControls(true);
            break;
        case BarStatusAction::BundleExportReady:
            EnableControls(true);
            if (showBundleExport)
                OpenAfterThisHeartbeat([this] { showBundleExport(); });
            break;
    }
}

// The action is posted to the message queue and may come up after the bar is deleted. The callers'
// lambdas hold a bare this, so the SafePointer test is what keeps them from running on a deleted
// bar.
void ControlUnitContent::OpenAfterThisHeartbeat(std::function<void()> open)
{
    juce::MessageManager::callAsync([bar = SafePointer<ControlUnitContent>(this), open = std::move(open)] {
        if (bar != nullptr)
            open();
    });
}

void ControlUnitContent::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    // Relies on consecutive command ids: scene button 0 runs kChooseScene1 and button 2 runs
    // kChooseScene1 + 2. A negative index means the widget is not a scene button.
    if (const int scene = m_widgets.SceneButtonIndexOf(widget); scene >= 0)
        return RunCommand(app::cmd::kChooseScene1 + scene);

    const auto name = m_widgets.NameOf(widget);
    for (const auto& button : kBarCommandButtons)
        if (name == button.name)
            return RunCommand(button.commandId);
    // These three have no entry in the command table, so the bar handles them itself.
    if (name == "btnTap")
        OnTap();
    else if (name == "btnFcMasking")
        ApplyFcMasking();
    else if (name == "btnCpuInfo")
        ShowCpuInfo();
}

// The action is tested along with the name, because one widget can answer several gestures:
// btnSave opens its menu here, while its click runs a command through ParamValueChanged.
void ControlUnitContent::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    const auto name = m_widgets.NameOf(widget);
    if (name.isEmpty())
        return;
    if (action == ContextMenuRequested && name == "btnSave")
        ShowContextMenu(name);
    else if (action == Activated && name == "labelSnapshotArrow")
        ShowContextMenu(name);
    else if (action == Activated && name == "labelLogo")
        RunCommand(app::cmd::kAbout);
    else if (action == Activated && (name == "labelInfoAmp1" || name == "labelInfoAmp2") && toggleAmpInfo)
        toggleAmpInfo();
    else if (action == ValueTyped)
        TakeTypedEntry(widget, name);
}

void ControlUnitContent::TakeTypedEntry(LUMEffectParam& widget, const juce::String& name)
{
    // The text stays empty when the widget is not a KestrelReadout. The tempo branch does not use
    // it, as OnTempoEntered reads the readout again.
    auto* readout = dynamic_cast<KestrelReadout*>(&widget);
    const auto text = readout != nullptr ? readout->GetEnteredText() : juce::String();
    if (name == "editPresetNumber")
        OnPresetNumberEntered(text);
    else if (name == "editPresetName" && m_links.device != nullptr)
        m_links.device->SetPresetName(text);
    else if (name == "editSceneNumber")
        OnSceneNumberEntered(text);
    else if (name == "editSceneName" && m_links.device != nullptr)
        m_links.device->SetSceneName(m_links.device->CurrentPreset().Scene(), text);
    else if (name == "editTempo")
        OnTempoEntered();
}

void ControlUnitContent::buttonClicked(juce::Button* button)
{
    // Needed before the comparisons: FindWidget gives null for a name the skin lacks, and a null
    // button would match it and run that command.
    if (button == nullptr)
        return;
    if (button == FindWidget("btnPresetUp"))
        RunCommand(app::cmd::kNextPreset);
    else if (button == FindWidget("btnPresetDown"))
        RunCommand(app::cmd::kPreviousPreset);
    else if (button == FindWidget("btnLogo"))
        RunCommand(app::cmd::kAbout);
    else if (button == FindWidget("btnSceneUp"))
        ChangeSceneBy(true);
    else if (button == FindWidget("btnSceneDown"))
        ChangeSceneBy(false);
    else if (button == FindWidget("btnPresetPicker"))
        ShowPresetPicker();
    else if (button == FindWidget("btnScenePicker"))
        ShowContextMenu("btnScenePicker");
}

// ---------------------------------------------------------------- entries

void ControlUnitContent::ChangeSceneBy(bool up)
{
    // The next scene is worked out from m_preset.scene, so a valid preset is required. Clicks made
    // while a scene change is running are dropped and do not pile up.
    if (!m_presetValid || m_links.device == nullptr || IsOperationRunning(device::OP_CHANGE_SCENE))
        return;
    m_links.device->ChangeScene(static_cast<juce::uint32>(NextScene(static_cast<int>(m_preset.scene), up)));
}

void ControlUnitContent::OnPresetNumberEntered(const juce::String& text)
{
    // The offset lets PresetFromEntry read the number as the user sees it.
    if (m_links.device != nullptr)
        m_links.device->RequestPresetChange(PresetFromEntry(text, DisplayOffset()), true);
}

void ControlUnitContent::OnSceneNumberEntered(const juce::String& text)
{
    // A rejected entry sends nothing to the device and refreshes the fields instead.
    const auto scene = SceneFromEntry(text);
    if (!scene.has_value())
    {
        UpdatePresetSceneFields();
        return;
    }
    if (m_links.device != nullptr && !IsOperationRunning(device::OP_CHANGE_SCENE))
        m_links.device->ChangeScene(static_cast<juce::uint32>(*scene));
}

void ControlUnitContent::OnTempoEntered()
{
    auto* readout = Find<KestrelReadout>("editTempo");
    if (readout == nullptr)
        return;
    // getIntValue takes the leading whole number: "128.6" gives 128, and text that starts with no
    // digit gives 0. The 32 sent below equals kTempoParameter.
    const auto tempo = readout->GetEnteredText().trim().getIntValue();
    m_conversation.SetParameter({ 2, 32, 9, static_cast<float>(tempo) }, false, nullptr);
}

void ControlUnitContent::OnTap()
{
    // The tap is recorded before the other tests, so taps still count towards the tempo while an
    // earlier tempo change is running.
    const auto tempo = m_tapTempo.Tap(static_cast<double>(NowMs()));
    if (!tempo.has_value() || m_links.device == nullptr || IsOperationRunning(device::OP_SET_TEMPO))
        return;
    auto& op = m_links.device->Operations().Get(device::OP_SET_TEMPO);
    m_links.device->Operations().Start(&op);
    op.m_tempo = static_cast<float>(*tempo);
}

// ---------------------------------------------------------------- menus

void ControlUnitContent::ShowPresetPicker()
{
    auto* picker = FindWidget("btnPresetPicker");
    // The recent presets show only with the command modifier held (Ctrl outside macOS); a plain
    // click runs the preset list command, as does a missing device or picker.
    if (!juce::ModifierKeys::currentModifiers.isCommandDown() || m_links.device == nullptr || picker == nullptr)
        return RunCommand(app::cmd::kShowPresetList);

    juce::Array<device::PresetMenuItem> items;
    m_links.device->RecentPresets().Build(items, DisplayOffset());
    juce::PopupMenu menu;
    for (const auto& item : items)
    {
        // PopupMenu keeps 0 for "nothing chosen", so no real item can have that id and it is free
        // to mark a separator.
        if (item.id == 0)
            menu.addSeparator();
        else
            menu.addItem(item.id, item.text, item.enabled);
    }
    const int chosen = m_prompts.ShowMenu(menu, picker);
    auto* device = m_links.device;
    if (chosen == device::kClearRecentPresetsCommand)
        device->RecentPresets().List().entries.clear();
    else if ((chosen & 0xFFFF) == device::kRecentPresetCommand)
        device->RequestPresetChange(static_cast<juce::uint32>(chosen) >> 16, true);
}

void ControlUnitContent::ShowContextMenu(const juce::String& widgetName)
{
    auto* widget = FindWidget(widgetName);
    if (widget == nullptr)
        return;
    auto* target = dynamic_cast<commands::NexoCommandTarget*>(m_links.commandTarget);
    const auto filter = target != nullptr ? target->GetMenuFilter() : controls::MenuFilter();
    juce::PopupMenu menu;
    if (widgetName == "btnScenePicker")
        controls::BuildMenuFromTable(&menu, commands::SceneMenuTable, m_links.commandManager, filter);
    else if (widgetName == "btnSave")
        controls::BuildMenuFromTable(&menu, commands::SavePresetMenuTable, m_links.commandManager, filter);
    else
    {
        // Reached for any name but the two above; ParamActed uses it for labelSnapshotArrow.
        controls::BuildMenuFromTable(&menu, commands::SnapshotsMenuTable, m_links.commandManager, filter);
        if (m_links.snapshots != nullptr)
        {
            // The flags start at 0, so without a command target the entries show as enabled.
            juce::ApplicationCommandInfo info(2003);
            if (m_links.commandTarget != nullptr)
                m_links.commandTarget->getCommandInfo(2003, info);
            const bool enabled = (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
            juce::PopupMenu load;
            const auto& entries = m_links.snapshots->m_entries;
            // SaveSnapshot inserts at the front, so the newest entry gets the highest number: with
            // three entries the labels run 3, 2, 1. The id carries the list index k, not the
            // number shown; k = 2 gives 2003 + 131072 = 133075.
            for (int k = 0; k < entries.size(); ++k)
                load.addItem(2003 + (k << 16), juce::String(entries.size() - k) + ": " + entries[k].first, enabled);
            menu.addSubMenu("Load Snapshot", load);
        }
    }
    // Command items run through the command manager as the menu closes; only the list entries are ours.
    const int chosen = m_prompts.ShowMenu(menu, widget);
    // Masking leaves 2003 for every snapshot entry, and the whole id is passed on so that the
    // target still gets the index.
    if ((chosen & 0xFFFF) == 2003)
        RunCommand(chosen);
    if (widgetName == "btnScenePicker")
    {
        // Setting the same enabled state again has no effect in JUCE, so it is flipped and put
        // back. The change makes a button work out its over and down state anew and repaint once
        // the menu has closed.
        const bool enabled = widget->isEnabled();
        widget->setEnabled(!enabled);
        widget->setEnabled(enabled);
    }
}

// ---------------------------------------------------------------- masking

void ControlUnitContent::ApplyFcMasking()
{
    auto* button = Find<juce::Button>("btnFcMasking");
    if (button == nullptr)
        return;
    // The button's toggle state is the source of the mask; the readouts are brought into line with
    // it and repainted only where it differs.
    const bool mask = button->getToggleState();
    for (const char* name : { "editPresetName", "editSceneName" })
        if (auto* readout = Find<KestrelReadout>(name))
            if (readout->useCharMask != mask)
            {
                readout->useCharMask = mask;
                readout->repaint();
            }
    // Called even when both readouts already matched, so the other panels are told on each click.
    if (maskOtherNames)
        maskOtherNames(mask);
}

// ---------------------------------------------------------------- file drops

bool ControlUnitContent::isInterestedInFileDrag(const juce::StringArray& files)
{
    // Asked again on enter and drop, not just by JUCE, so the same three conditions hold at each
    // step: one file, a connected device and a handler to open it.
    return files.size() == 1 && m_dropsEnabled && m_links.openFile != nullptr;
}

void ControlUnitContent::fileDragEnter(const juce::StringArray& files, int, int)
{
    if (!isInterestedInFileDrag(files))
        return;
    // The area is measured on entry, so the outline follows where the skin has the two fields at
    // that moment.
    m_dropOutline = m_widgets.PanelArea({ "fieldPreset", "fieldScene" }).toNearestInt();
    m_dropOutlineShown = true;
    SetReadoutsEnabled(false);
    repaint();
}

void ControlUnitContent::fileDragExit(const juce::StringArray&)
{
    m_dropOutlineShown = false;
    SetReadoutsEnabled(true);
    repaint();
}

void ControlUnitContent::filesDropped(const juce::StringArray& files, int, int)
{
    if (!isInterestedInFileDrag(files))
        return;
    m_links.openFile(juce::File(files[0]));
    // JUCE ends a drop with this call and not with fileDragExit, so the outline and the readouts
    // have to be restored here too.
    m_dropOutlineShown = false;
    SetReadoutsEnabled(true);
    repaint();
}
}
