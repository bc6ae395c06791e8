#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// The check box's look as a skin describes it.
struct CheckBoxProps
{
    juce::Rectangle<int> bounds;
    juce::String text;
    juce::String toolTip;
    juce::Font font;
    int fontSize = 10;
    int maxLines = 1;
    int textJustify = juce::Justification::centredLeft;
    juce::Colour focusedOutlineColor { 0xFFD3D3D3 };
    juce::Colour textColor { 0xFF000000 };
    juce::Colour buttonColor { 0xFFBBBBFF };
    juce::Colour tickColor { 0xFF000000 };
    juce::Colour tickDisabledColor { 0xFF555555 };
    bool squareTickBox = false;
    bool leftTickBox = true;
    float disabledOpacity = 0.5f;
};

void ReadCheckBoxProps(const skin::SkinManager* skin, const juce::XmlElement* widget, CheckBoxProps& props);
}
