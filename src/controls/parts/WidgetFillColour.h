#pragma once
#include <juce_graphics/juce_graphics.h>

// A slider that fills its travel with a colour the page chooses.
class WidgetFillColour
{
public:
    virtual void ShowFillColour(juce::Colour colour) = 0;

protected:
    ~WidgetFillColour() = default;
};
