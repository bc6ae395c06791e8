#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <vector>

namespace mainwindow
{
// The turns in which the dialog operations visit the dialogs, whichever is built first.
enum class DialogTurn
{
    DevicePicker,
    Tuner,
    IrCaptureDialog,
    ModifierDialog,
    FcDevicesDlg,
    FcConfigDlg,
    FcCsMidiDlg,
    FcLayoutLinksDlg,
    SequencerDialog,
    BlockLibrarySaveDlg,
    SongSetListDlg,
    BundleImportDlg,
    BundleExportDlg,
    Manager,
    Preferences,
    SharedPicker
};

// The turns in which HidePopups visits the overlay panels.
enum class PopupTurn
{
    AmpInfoPopup,
    SceneManager,
    PerformPanel,
    QuickBuild,
    FcSwitchEditor,
    PPSwitchEditor
};

// The content's dialogs, overlay panels and undo holders in the orders the dialog operations visit them.
// Each panel registers itself with one line when the content builds it, at start-up or on its first use, and
// takes its fixed turn.
class ContentDialogList
{
public:
    // Which flag of CloseAll a dialog waits for; the others close always.
    enum class CloseRule
    {
        Always,
        OnlyWithPreferences,
        OnlyWithDevicePicker
    };

    // close ends the dialog its own way and returns false when the user kept it open.
    void AddDialog(juce::Component* dialog, DialogTurn turn, std::function<bool()> close,
                   CloseRule rule = CloseRule::Always);
    // An overlay panel hidden by HidePopups; onlyOnRequest marks the one hidden only on request.
    void AddPopup(juce::Component* popup, PopupTurn turn, std::function<void()> hide, bool onlyOnRequest = false);
    void AddUndoHolder(juce::Component* holder, juce::UndoManager* undo);

    // Closes every visible dialog in order; false when one refused to close.
    bool CloseAll(bool closePreferences, bool closeDevicePicker) const;
    // Whether any dialog's own visible flag is set, even under a hidden parent.
    bool IsAnyVisible() const;
    void HidePopups(bool includeRequestedOnes) const;
    // The undo history of the first holder that is showing and holds the keyboard focus; null when none.
    juce::UndoManager* ActiveUndoManager() const;

private:
    struct Dialog
    {
        juce::Component* component;
        DialogTurn turn;
        std::function<bool()> close;
        CloseRule rule;
    };
    struct Popup
    {
        juce::Component* component;
        PopupTurn turn;
        std::function<void()> hide;
        bool onlyOnRequest;
    };
    struct UndoHolder
    {
        juce::Component* component;
        juce::UndoManager* undo;
    };

    std::vector<Dialog> m_dialogs;
    std::vector<Popup> m_popups;
    std::vector<UndoHolder> m_undoHolders;
};

// Stops a component wanting keyboard focus, then hides it.
void HideComponent(juce::Component& component);
}
