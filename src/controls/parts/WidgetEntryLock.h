#pragma once
#include <juce_core/juce_core.h>

// A widget with a typed value field that the page can close, with a tooltip telling the player why.
class WidgetEntryLock
{
public:
    virtual void LockValueField(const juce::String& tooltip) = 0;

protected:
    ~WidgetEntryLock() = default;
};
