#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// The small "modifier" dot that painted controls draw: an ellipse in an on or an off look.
struct OnOffStyle
{
    juce::Colour onColor;
    bool onFill = false;
    float onLineThickness = 0.0f;
    juce::Colour offColor;
    bool offFill = false;
    float offLineThickness = 0.0f;
    juce::Rectangle<float> bounds;
};

// Fills style from a skin Widget element; a null element leaves it unchanged, and an absent or empty
// "bounds" keeps the previous bounds.
void ReadOnOffStyle(const juce::XmlElement* widget, OnOffStyle& style);

// Paints the ellipse; changes only the context's colour.
void PaintOnOffStyle(juce::Graphics& g, const OnOffStyle& style, bool on);
}
