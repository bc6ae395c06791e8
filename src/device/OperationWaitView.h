#pragma once
#include <juce_core/juce_core.h>

namespace device
{
// Where a running operation shows that the user has to wait: the main window's progress bar and the
// wait cursor. Called on the message thread.
class OperationWaitView
{
public:
    virtual ~OperationWaitView() = default;

    virtual void ShowWait(double progress, const juce::String& text) = 0;
    virtual void HideWait() = 0;
    virtual void SetWaitCursor(bool busy) = 0;
};
}
