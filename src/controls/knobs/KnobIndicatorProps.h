#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

// The style from which a knob builds its value readout.
struct KnobIndicatorProps
{
    juce::Rectangle<int> bounds;
    juce::Image backgroundImage;
    juce::Colour backgroundColour;
    juce::Font font;
    float fontHeight = 0.0f;
    juce::Colour textColour;
    int justification = 0;
    float minHorizontalScale = 1.0f;
    juce::Rectangle<int> textRect;
    bool editOnly = false;
};
