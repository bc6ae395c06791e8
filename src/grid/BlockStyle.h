#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
class SkinManager;
}

namespace grid
{
// One look of a block button (empty cells or cells with a block), from a skin "BlockProperty".
struct BlockStyle
{
    int borderWidth = 0;
    juce::Colour borderColor;
    int borderWidthOver = 0;
    juce::Colour borderColorOver;
    int borderWidthDown = 0;
    juce::Colour borderColorDown;
    int borderWidthBypassed = 0;
    juce::Colour borderColorBypassed;
    float borderRadius = 0.0f;
    juce::Colour fillColor;
    bool hasFont = false;
    juce::Font font;
    int fontSize = 0;
    juce::Colour fontColor;
};

// Nothing without a skin or an element; otherwise every key, a missing one read as empty.
void ReadBlockStyle(const skin::SkinManager* skin, const juce::XmlElement* element, BlockStyle& style);
}
