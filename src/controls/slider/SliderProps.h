#pragma once
#include "controls/LabelProps.h"
#include "controls/style/OnOffStyle.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// The bar and text box of a skin slider.
struct SliderBarStyle
{
    juce::Rectangle<int> bounds;
    juce::Rectangle<int> boundsSlider;
    juce::Rectangle<int> boundsTextBox;
    juce::Colour backgroundColour, trackColour, borderColour;
    float borderLineThickness = 1.0f;
    juce::Colour textBackgroundColour, textColour, textOutlineColour;
    juce::Colour textEditBackgroundColour, textEditColour, textEditHighlightColour, textEditHighlightedTextColour,
        textEditOutlineColour;
    int textJustify = 36;
    juce::Font font;
    float fontSize = 10.0f;
};

// Everything a skin slider takes from its skin element.
struct SliderProps
{
    juce::Rectangle<int> bounds;
    LabelProps label;
    OnOffStyle modifierStyle;
    SliderBarStyle slider;
};

// Resets props, then reads the element and its "label", "modifier" and "slider" child widgets.
void ReadSliderProps(const skin::SkinManager* skin, const juce::XmlElement* widget, SliderProps& props);
}
