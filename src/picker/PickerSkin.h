#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace picker
{
// The title strip's height at the top of the dialog.
constexpr int kTitleStripHeight = 57;

// A picker section's own attributes, with the values used when one is missing.
struct PickerSkinValues
{
    juce::Rectangle<int> dlgBounds, viewportBounds;
    juce::Colour overlayColor, titleBarColor, viewportColor;
    juce::Colour dialogOutlineColor { 0xFF000000 };
    juce::Colour barEdgeColor;
    int viewportPaddingY = 0;
    float numbersFontSize = 0.0f, namesFontSize = 0.0f;
    juce::Font fontNumber, fontPresetName, fontBold, fontItalic, fontItalicBold;
    int cellHeight = 0, cellWidth = 0, columnWidthSpacer = 0;
    juce::Colour columnDividerColor;
    juce::Colour assignedNumberColor { 0xFF888888 };
    juce::Colour stripeColor { 0xFFD3D3D3 };
    juce::Colour bankOutlineColor;
    float bankOutlineRadius = 4.0f;
    juce::String cellIcon;
    juce::Colour mouseOverColor, selectionColor, overlappingColor;
    juce::Colour numbersColor;
    juce::Colour namesColor { 0xFF000000 };
    juce::Colour namesColorSelected;
    bool hoverOverlay = false;
    juce::Colour selectionColorUnfocused;
    juce::Colour selectionAccentColor;
    int selectionAccentWidth = 0;
    int cellFillInset = 0;
    float cellFillRadius = 0.0f;
    int cellRightPadding = 0;
    bool boldCurrentItem = true, underlineCurrentItem = true;
    int badgeAreaWidth = 0;
    float badgeFontSize = 0.0f;
    bool hasBadgeFont = false;
    juce::Font fontBadge;
};

// "x,y,w,h"; missing or short parts are 0.
juce::Rectangle<int> ReadSkinRect(const juce::String& text);

PickerSkinValues ReadPickerSkinValues(const skin::SkinManager* skin, const juce::XmlElement& section);

// The status line's left edge and width: past the visible footer toggles, never a negative width.
juce::Rectangle<int> PlaceStatusLine(juce::Rectangle<int> skinBounds, const juce::Component* sortAlpha,
                                     const juce::Component* fcBanks);
}
