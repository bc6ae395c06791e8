/*
 * Carries a label's look from the skin to the component: ReadLabelProps fills the record and
 * ApplyLabelProps copies it into a label. Flags such as useAlpha and groupLines tell whether the
 * values that belong to them count.
 */
#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// Everything a label takes from its skin element.
struct LabelProps
{
    // Set as the last step of reading; while it is false, ApplyLabelProps changes nothing.
    bool valid = false;
    juce::Rectangle<int> bounds;
    juce::String text;
    juce::String tooltip;
    juce::String accessibilityLabel;
    juce::Font font;
    // The reader has already put this size into font; it stays 0 when the skin gives none.
    float fontSize = 0.0f;
    juce::Colour fontColor;
    int justification = 0;
    double minHorzScale = 0.7;
    int maxLineCount = -1;
    int borderSize = -1;
    juce::Image backgroundImage;
    // Not owned, so the drawable must still exist when ApplyLabelProps copies it.
    const juce::Drawable* backgroundSvg = nullptr;
    // Serves the image and the SVG alike; a side of 0 takes the picture's own size.
    juce::Rectangle<int> backgroundPlacement;
    bool useBackgroundColor = false;
    juce::Colour backgroundColor;
    bool groupLines = false;
    int groupLinesStyle = 0;
    juce::Colour groupLinesColor;
    float groupLinesWidth = 0.0f;
    bool useStateColors = false;
    juce::Colour normalTextColor, normalBgColor;
    juce::Colour selectedTextColor, selectedBgColor;
    juce::Colour mouseOverTextColor, mouseOverBgColor;
    bool hasBgField = false;
    juce::Rectangle<int> bgField;
    float bgFieldRadius = 0.0f;
    bool useAlpha = false;
    float alpha = 1.0f;
    bool useCharMask = false;
    int charMaskIndex = 0;
    float charMaskAlpha = 1.0f;
    float emptyTextAlpha = 1.0f;
    juce::String emptyText;
    bool useDropshadow = false;
    juce::Colour dropshadowColor { 0xFF000000 };
    juce::Point<int> dropshadowOffset;
    int dropshadowRadius = 4;
};

void ReadLabelProps(const skin::SkinManager* skin, const juce::XmlElement* widget, LabelProps& props);

// "none" 2, "up" 1, "down" 0, otherwise the number.
int ReadGroupLinesStyle(const juce::String& text);
}
