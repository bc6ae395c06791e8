#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace manager
{
// The colours and list geometry of the skin section "Tulvar-Manage-Dialog"; the defaults stand for missing keys.
struct ManagerSkinValues
{
    juce::Colour overlayColor { 0x7F000000 };
    juce::Colour titleBarColor { 0xFFCCCCCC };
    juce::Colour viewportColor { 0xFFF5F5F5 };
    juce::Colour namesColor { 0xFF000000 };
    juce::Colour namesColorSelected { 0x00000000 };
    juce::Colour nameSearchMatchColor { 0xFF0000FF };
    juce::Colour numbersColor { 0xFF808080 };
    juce::Colour stripeColor { 0xFFD3D3D3 };
    // FC Banks outlines each bank in this colour when it is given; without it the banks are striped.
    juce::Colour bankOutlineColor;
    float bankOutlineRadius = 4.0f;
    juce::Colour emptyNameColor { 0xFF666666 };
    juce::Colour pendingColor { 0xFFFF0000 };
    // Without "pendingColor" the cells mark a pending slot with the red-dot picture, and a saved one with nothing.
    bool hasPendingColor = false;
    juce::Image redDot;
    juce::Colour savedColor { 0xFF008000 };
    float numbersFontSize = 16.0f;
    float namesFontSize = 16.0f;
    // The skin's typefaces; a key left out keeps the default font.
    juce::Font fontNumber, fontPresetName, fontBold, fontItalic, fontItalicBold;
    // Cab resolution badges show only when the skin gives "fontBadge"; 12 high unless "badgeFontSize" says.
    bool hasBadgeFont = false;
    juce::Font fontBadge;
    float badgeFontSize = 0.0f;
    int badgeAreaWidth = 0;
    int cellWidth = 232;
    int cellHeight = 26;
    int columnWidthSpacer = 20;
    int cellFillInset = 0;
    float cellFillRadius = 0.0f;
    int cellRightPadding = 0;
    juce::Colour mouseOverColor { 0x14FFFFFF };
    juce::Colour selectionColor { 0xFF0A2A32 };
    juce::Colour overlappingColor { 0x7F00CCFF };
    juce::Colour selectionAccentColor { 0xFF00FFFF };
    int selectionAccentWidth = 0;
    bool hoverOverlay = false;
    // A transparent colour keeps the focused selection colour while the list lacks the keys.
    juce::Colour selectionColorUnfocused;
    juce::Colour columnDividerColor;
    int columnDividerWidth = 1;
    // Renaming edits the name only; the number stays in view.
    bool inplaceEditNameOnly = false;
    // The words SAVE and CLOSE of the empty browser's help; transparent leaves them as the rest.
    juce::Colour hintHighlightColor;
};

// The section's values; fonts and pictures come from the skin, which may be null (they then keep their defaults).
ManagerSkinValues ReadManagerSkinValues(const skin::SkinManager* skin, const juce::XmlElement& section);
}
