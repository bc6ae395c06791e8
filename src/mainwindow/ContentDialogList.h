#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <vector>

namespace mainwindow
{
// The content's dialogs, overlay panels and undo holders in the orders the dialog operations visit them.
// Each panel registers itself with one line when the content builds it.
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
    void AddDialog(juce::Component* dialog, std::function<bool()> close, CloseRule rule = CloseRule::Always);
    // An overlay panel hidden by HidePopups; withPerformPanel marks the one hidden only on request.
    void AddPopup(juce::Component* popup, std::function<void()> hide, bool onlyOnRequest = false);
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
        std::function<bool()> close;
        CloseRule rule;
    };
    struct Popup
    {
        juce::Component* component;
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
