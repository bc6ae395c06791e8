#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// A straight solid or dashed line from the skin.
struct LineProps
{
    juce::Rectangle<int> bounds;
    juce::Point<float> ptStart, ptStop;
    juce::Array<float> dashLengths;
    juce::Colour color { 0xFF000000 };
    float lineThickness = 1.0f;
};

void ReadLineProps(const skin::SkinManager* skin, const juce::XmlElement* widget, LineProps& props);

// Comma, semicolon and space separated decimals; two separators in a row give a 0.
juce::Array<float> ParseDashLengths(const juce::String& text);

// The dash list made safe to draw: negative lengths become 0; a list that never advances is drawn solid (empty).
juce::Array<float> DrawableDashLengths(const juce::Array<float>& dashes);
}
