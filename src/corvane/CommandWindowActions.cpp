/*
 * Builds the table of callbacks through which the command target reaches the main window, its
 * content and the panels inside. The callbacks that need a panel hold only the window pointer and
 * look up the content, block editor or readout when they run, so nothing is cached that could go
 * stale. Where a part is absent, an action usually does nothing and a query gives a neutral
 * answer. The helpers above the builder do the lookups that several callbacks share. The window
 * must outlive the table, or the table must be replaced before the window goes.
 */
#include "corvane/CommandWindowActions.h"
#include "app/AppCommandIds.h"
#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/library/EditorLibrary.h"
#include "controls/readout/KestrelReadout.h"
#include "grid/GridUnitContent.h"
#include "mainwindow/MainAppWindow.h"
#include "mainwindow/MainContentComponent.h"
#include "mainwindow/controlbar/KvControlUnitContent.h"

namespace corvane
{
namespace
{
// Null both when the window has no content and when the content has no block editor, so callers
// need a single check. Callers ask again on each run and do not keep the pointer.
blockeditor::EffectEditorContent* BlockEditorOf(mainwindow::MainAppWindow& window)
{
    auto* content = window.GetContent();
    return content != nullptr ? content->GetBlockEditor() : nullptr;
}

// Setup and Controllers: the pop-ups hide, the grid lets go of its block and the editor shows the fixed block.
void ShowFixedBlock(mainwindow::MainAppWindow& window, juce::uint16 effectId)
{
    // Without content there is neither a grid nor an editor to change, so the command ends here.
    auto* content = window.GetContent();
    if (content == nullptr)
        return;
    content->HidePopups(false);
    if (auto* grid = content->GetGrid())
        grid->ClearSelection();
    // Read after the grid has dropped its selection, so the comparison below sees the block the
    // editor shows at that point.
    auto* editor = content->GetBlockEditor();
    // An editor already on this block is left as it is, so repeating the command does not select
    // the block a second time.
    if (editor != nullptr && editor->GetEffectId() != effectId)
        editor->SelectBlock(effectId, true);
}

// The control bar's readout a rename or change command edits in place.
const char* ReadoutOfCommand(int commandId)
{
    // The strings are widget names that ReadoutOf looks up in the control bar, so they must match
    // the names used there. kRenameScene, for example, gives "editSceneName", while a command
    // without a readout gives null.
    switch (commandId)
    {
        case app::cmd::kClickToChangePreset: return "editPresetNumber";
        case app::cmd::kRenamePreset: return "editPresetName";
        case app::cmd::kClickToChangeScene: return "editSceneNumber";
        case app::cmd::kRenameScene: return "editSceneName";
        default: return nullptr;
    }
}

// Follows window, content, control bar and widget in turn, and gives null as soon as one of them
// is absent. A null name is accepted, so the result of ReadoutOfCommand can be passed straight in.
KestrelReadout* ReadoutOf(mainwindow::MainAppWindow& window, const char* name)
{
    auto* content = window.GetContent();
    auto* bar = content != nullptr ? content->GetControlBar() : nullptr;
    if (bar == nullptr || name == nullptr)
        return nullptr;
    // The cast also gives null when the bar has a widget of that name which is not a readout.
    return dynamic_cast<KestrelReadout*>(bar->FindWidget(name));
}

// Turns the command into a readout name and the name into a widget, then opens its editor. A
// command unknown to ReadoutOfCommand yields a null name, then a null readout, and nothing
// happens.
void EditReadout(mainwindow::MainAppWindow& window, int commandId)
{
    // A readout that is not on screen is skipped, because an editor opened in it could not be
    // seen.
    if (auto* readout = ReadoutOf(window, ReadoutOfCommand(commandId)); readout != nullptr && readout->isShowing())
        readout->ShowEditor();
}
}

commands::WindowActions MakeCommandWindowActions(mainwindow::MainAppWindow& window,
                                                 std::function<void()> updateTooltips)
{
    // The lambdas copy this pointer. Capturing the local variable by reference would leave them
    // dangling once the function returns.
    auto* w = &window;
    commands::WindowActions actions;
    actions.showDevicePicker = [w] { w->ShowAvailableDevices(); };
    actions.fullScreen = [w] { w->SetSizeConstrained(); };
    actions.normalSize = [w] { w->SetBoundsConstrained(); };
    actions.togglePause = [w] { w->RequestPauseToggle(); };
    actions.showAbout = [w] { w->ShowAboutBox(); };
    actions.requestUpdateCheck = [w](int kind) { w->RequestUpdateCheck(kind); };
    // The content is fetched inside the lambda, not here, so the action follows whatever content
    // the window has when the command is carried out.
    actions.openTransferTool = [w] {
        if (auto* content = w->GetContent())
            content->TransferTool().OpenTransferTool();
    };
    actions.openTransferToolWithFile = [w](const juce::String& path) {
        if (auto* content = w->GetContent())
            content->TransferTool().OpenTransferToolWithFile(path);
    };
    actions.showPreferences = [w] {
        if (auto* content = w->GetContent())
            content->ShowPreferences();
    };
    actions.showTuner = [w] {
        if (auto* content = w->GetContent())
            content->ShowTuner();
    };
    actions.toggleMeters = [w] {
        if (auto* content = w->GetContent())
            content->ToolWindows().ToggleMeters();
    };
    actions.showTone3000 = [w] {
        if (auto* content = w->GetContent())
            content->Online().ShowTone3000();
    };
    actions.showExchange = [w] {
        if (auto* content = w->GetContent())
            content->Online().ShowExchange();
    };
    actions.toggleLeveling = [w] {
        if (auto* content = w->GetContent())
            content->ToolWindows().ToggleLeveling();
    };
    actions.showIrCapture = [w] {
        if (auto* content = w->GetContent())
            content->ShowIrCapture();
    };
    // Open dialogs are closed before the import is shown, so that it does not come up among them.
    // Without content the bundle is dropped.
    actions.openBundleImport = [w](const bundle::BUNDLE_DATA& bundle) {
        auto* content = w->GetContent();
        if (content == nullptr)
            return;
        if (mainwindow::MainContentComponent::IsAnyDialogVisible(content))
            content->CloseAllDialogs(true, true);
        content->ShowBundleImport(bundle);
    };
    actions.openMidiInput = [w] { w->OpenMidiInputPort(); };
    actions.openMidiOutput = [w] { w->OpenMidiOutputPort(); };
    actions.updateTooltips = std::move(updateTooltips);
    // With no content there is nothing to close and the answer is true, so a caller that waits for
    // the dialogs to close is not held up. Otherwise the content's own answer is passed on.
    actions.closeAllDialogs = [w] {
        return w->GetContent() == nullptr || w->GetContent()->CloseAllDialogs(true, true);
    };
    // While the player types a new preset name, "Save Preset" (ctrl + S) waits for the name to be entered.
    actions.isPresetNameEditing = [w] {
        // The rename command's id serves as the key to the "editPresetName" readout, so this query
        // and the command that opens the editor look at the same widget.
        auto* readout = ReadoutOf(*w, ReadoutOfCommand(app::cmd::kRenamePreset));
        return readout != nullptr && readout->IsEditing();
    };
    // The name comes back through the reference argument. It stays empty when there is no editor
    // or when the editor shows no block, which is effect id 0.
    actions.channelTypeName = [w](int channel) {
        juce::String type;
        if (auto* editor = BlockEditorOf(*w); editor != nullptr && editor->GetEffectId() != 0)
            editor->GetChannelTypeName(editor->GetEffectId(), channel, type);
        return type;
    };
    actions.isDialogShown = [w] { return mainwindow::MainContentComponent::IsAnyDialogVisible(w->GetContent()); };
    // The undo manager is chosen by the content at each call, so it can differ from one undo to
    // the next. Null means there is nothing to undo in.
    actions.focusedUndoManager = [w]() -> juce::UndoManager* {
        auto* content = w->GetContent();
        return content != nullptr ? content->GetActiveUndoManager() : nullptr;
    };
    // A parameter script's sets go to the device through the block editor's request queue, undoable there.
    actions.setParameter = [w](const commands::ScriptParameterSet& set) {
        // The undo manager passed here is the block editor's own, not the one focusedUndoManager
        // would pick.
        if (auto* editor = BlockEditorOf(*w))
            editor->SetParameter({ set.effectId, set.paramId, set.command, set.value }, false,
                                 &editor->GetUndoManager());
    };
    // The block library commands act on the block editor's library.
    auto editorLibrary = [w]() -> blockeditor::library::EditorLibrary* {
        // The callbacks below capture this helper by value, since the local one ends with this
        // function.
        auto* editor = BlockEditorOf(*w);
        return editor != nullptr ? editor->GetLibrary() : nullptr;
    };
    actions.blockLibrary = [editorLibrary](int id) {
        if (auto* library = editorLibrary())
            library->PerformCommand(id);
    };
    // False covers three cases: no editor, an editor without a library, and a library without a
    // block.
    actions.editorHasLibraryBlock = [editorLibrary] {
        auto* library = editorLibrary();
        return library != nullptr && library->HasLibraryBlock();
    };
    actions.stepPage = [w](bool next) {
        if (auto* editor = BlockEditorOf(*w))
            editor->StepPage(next);
    };
    actions.showFixedBlock = [w](juce::uint16 effectId) { ShowFixedBlock(*w, effectId); };
    actions.editReadout = [w](int commandId) { EditReadout(*w, commandId); };
    actions.showSongsAndSetlists = [w] {
        if (auto* content = w->GetContent())
            content->Setlists().ShowSongsAndSetlists();
    };
    actions.showSceneManager = [w] {
        if (auto* content = w->GetContent())
            content->Setlists().ShowSceneManager();
    };
    actions.togglePerformPanel = [w] {
        if (auto* content = w->GetContent())
            content->Setlists().TogglePerformPanel();
    };
    actions.toggleQuickBuild = [w] {
        if (auto* content = w->GetContent())
            content->Setlists().ToggleQuickBuild();
    };
    actions.assignToPerformSlot = [w](std::uint32_t slot, bool global) {
        if (auto* editor = BlockEditorOf(*w))
            editor->GetPerformAssign().AssignToSlot(slot, global, -1, -1);
    };
    // The hide and shown queries from here on answer false when there is no content, so a caller
    // reads that as nothing having been open.
    actions.isPerformPanelShown = [w] {
        return w->GetContent() != nullptr && w->GetContent()->Setlists().IsPerformPanelShown();
    };
    actions.hideSceneManager = [w] {
        return w->GetContent() != nullptr && w->GetContent()->Setlists().HideSceneManager();
    };
    actions.showFcSwitchEditor = [w] {
        if (auto* content = w->GetContent())
            content->FootController().ShowFcSwitchEditor();
    };
    actions.hideFcSwitchEditor = [w] {
        return w->GetContent() != nullptr && w->GetContent()->FootController().HideFcSwitchEditor();
    };
    actions.showPPSwitchEditor = [w] {
        if (auto* content = w->GetContent())
            content->FootController().ShowPPSwitchEditor();
    };
    actions.hidePPSwitchEditor = [w] {
        return w->GetContent() != nullptr && w->GetContent()->FootController().HidePPSwitchEditor();
    };
    return actions;
}
}
