#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

// One extra column of a list entry: icons (each spanning a number of icon widths) followed by a text.
struct SLC_COLUMN
{
    SLC_COLUMN() = default;
    SLC_COLUMN(const SLC_COLUMN& other) { *this = other; }
    SLC_COLUMN& operator=(const SLC_COLUMN& other);

    juce::String text;
    int justification = 33;
    bool hasColour = false;
    juce::Colour colour;
    std::vector<std::unique_ptr<juce::Drawable>> icons;
    std::vector<int> iconCounts;
    int iconSize = -1;
    int gap = 2;
};

// One entry of a scrollable cell list. Copies are deep: the image and column icons are duplicated.
struct SLC_ITEM
{
    SLC_ITEM() = default;
    SLC_ITEM(const SLC_ITEM& other) { *this = other; }
    SLC_ITEM& operator=(const SLC_ITEM& other);

    // Whether the item shows nothing (no number text and no name).
    bool IsBlank() const { return numberText.isEmpty() && name.isEmpty(); }

    juce::String tooltip;
    int number = 0;
    juce::String numberText;
    int numberJustification = 33;
    juce::String name;
    int nameJustification = 33;
    bool italic = false;
    bool bold = false;
    bool showImage = false;
    std::unique_ptr<juce::Drawable> image;
    int imageAreaWidth = -1;
    int imageSize = -1;
    bool showBadge = false;
    juce::String badgeText;
    juce::Colour badgeColour;
    juce::String badgeDescription;
    int badgeValue = -1;
    std::vector<SLC_COLUMN> columns;
    bool dragEnabled = true;
    bool canSwap = true;
    bool canCopy = true;
    bool canMove = true;
    bool canInsert = false;
    bool userFlag = true; // carried for the owners; the list does not read it
    bool hasBackground = false;
    juce::Colour backgroundColour;
    bool hasNumberBox = false;
    juce::Colour numberBoxColour;
    float numberBoxCorner = 4.0f;
    bool hasNameBox = false;
    juce::Colour nameBoxColour;
    float nameBoxCorner = 4.0f;
    bool hasNumberColour = false;
    juce::Colour numberColour;
    bool hasNameColour = false;
    juce::Colour nameColour;
    juce::uint32 userValue = 0; // likewise
    bool hasEditLimits = false;
    bool renamable = false;
    int maxNameLength = 0;
    juce::String allowedNameCharacters;
};

namespace controls
{
// The side of a column icon: the column's own size, else the font height rounded, limited by a cell height >= 1.
int ColumnIconSize(const SLC_COLUMN& column, float fontHeight, int cellHeight);

// The width of a column's icon i at the given side: its count of sides (1 when not given) with gaps between.
int ColumnIconSpan(const SLC_COLUMN& column, size_t i, int size);

// The width a column's icons and text take in the given font.
int ColumnContentWidth(const SLC_COLUMN& column, const juce::Font& font, int cellHeight);

// The width of a text in a font, rounded up; 0 for an empty text.
int CeilTextWidth(const juce::Font& font, const juce::String& text);
}
