#pragma once
#include <juce_core/juce_core.h>

// A widget that shows a text the page gives it: a label, a readout, a knob's value field, a drop-down's face.
class WidgetText
{
public:
    virtual void ShowText(const juce::String& text) = 0;

protected:
    ~WidgetText() = default;
};
