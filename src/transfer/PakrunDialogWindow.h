#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
class PakrunDialog;

// The transfer tool's window around its dialog. Its close button and Escape close it at once while nothing runs;
// in the middle of a send or a backup they ask first, since a transfer cut off can leave a slot of the device
// half-written. Message thread only.
class PakrunDialogWindow final : public juce::DialogWindow
{
public:
    PakrunDialogWindow(PakrunDialog& dialog, juce::Component* centreAround);
    ~PakrunDialogWindow() override;

    void closeButtonPressed() override;
    bool escapeKeyPressed() override;

private:
    PakrunDialog& m_dialog;
};
}
