#pragma once
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>

// Holds the value a progress bar polls; a base of its own so that it exists before the bar reads it.
struct ProgressValue
{
    double progressValue = 0.0;
};

// A progress bar that polls its own progress value, takes part in the interface zoom and can show a text
// instead of the percentage. Owners set progressValue directly.
class LUMProgressBar : public ProgressValue, public juce::ProgressBar, public skin::LUMResizableComponent
{
public:
    LUMProgressBar() : juce::ProgressBar(progressValue) {}

    // Shows the text instead of the percentage from now on; an empty text leaves the bar without either.
    void SetText(const juce::String& text);
};
