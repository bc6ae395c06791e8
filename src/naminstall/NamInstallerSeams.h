#pragma once
#include <juce_events/juce_events.h>
#include <vector>

namespace LUM_NAM
{
// What the installer shows: alerts, the overwrite question and its progress panel. The window layer
// implements it with the program's dialogs; tests record it.
class NamInstallerUi
{
public:
    virtual ~NamInstallerUi() = default;
    virtual void ShowAlert(bool warning, const juce::String& title, const juce::String& message) = 0;
    virtual bool AskOkCancel(const juce::String& title, const juce::String& message) = 0;
    // Shows the panel with text and an indeterminate bar; an empty text removes the panel.
    virtual void ShowProgress(const juce::String& text) = 0;
    virtual void SetProgress(double progress) = 0;
};

// One row of the slot choice.
struct NamSlotEntry
{
    juce::String number; // zero-padded, followed by a space
    juce::String name; // "<EMPTY>" for a free slot
    bool empty = false;
    juce::String gearType;
};

// The choice of target slots: the shared picker in the window layer. It broadcasts a change when it closes.
class NamSlotPicker : public juce::ChangeBroadcaster
{
public:
    enum Result
    {
        Open = 0,
        Cancelled = 1,
        Accepted = 2
    };

    // One click selects blockSize consecutive slots.
    // The listener hears the picker's change messages on the message thread.
    virtual void Show(const std::vector<NamSlotEntry>& slots, int blockSize, const juce::String& prompt,
                      juce::ChangeListener& listener) = 0;
    virtual void Close() = 0;
    // The picker's result and the selected slot indices.
    virtual int GetSelectedItems(juce::Array<int>& items) const = 0;
};
}
