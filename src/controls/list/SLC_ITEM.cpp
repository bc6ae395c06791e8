/*
 * Copies list items in depth and measures the content of their columns. Items and columns own
 * their drawables through unique_ptr, which cannot be copied, so the assignments clone each one.
 * ColumnContentWidth builds on the other measures: one icon size for the column, then a span for
 * each icon, then the text.
 */
#include "controls/list/SLC_ITEM.h"
#include <cmath>

namespace
{
std::unique_ptr<juce::Drawable> CopyOf(const std::unique_ptr<juce::Drawable>& source)
{
    // Null stays null; otherwise the copy is a separate object, so no two items share a drawable.
    return source != nullptr ? source->createCopy() : nullptr;
}
}

SLC_COLUMN& SLC_COLUMN::operator=(const SLC_COLUMN& other)
{
    // Without this test, assigning a column to itself would clear the icons before they are
    // copied.
    if (this == &other)
        return *this;
    text = other.text;
    justification = other.justification;
    hasColour = other.hasColour;
    colour = other.colour;
    icons.clear();
    // Null icons are copied as null entries, which keeps every icon at the index its entry in
    // iconCounts uses.
    for (const auto& icon : other.icons)
        icons.push_back(CopyOf(icon));
    iconCounts = other.iconCounts;
    iconSize = other.iconSize;
    gap = other.gap;
    return *this;
}

SLC_ITEM& SLC_ITEM::operator=(const SLC_ITEM& other)
{
    if (this == &other)
        return *this;
    // Members are copied one by one, so a member added to SLC_ITEM needs a line here or copies
    // silently lose it.
    tooltip = other.tooltip;
    number = other.number;
    numberText = other.numberText;
    numberJustification = other.numberJustification;
    name = other.name;
    nameJustification = other.nameJustification;
    italic = other.italic;
    bold = other.bold;
    showImage = other.showImage;
    image = CopyOf(other.image);
    imageAreaWidth = other.imageAreaWidth;
    imageSize = other.imageSize;
    showBadge = other.showBadge;
    badgeText = other.badgeText;
    badgeColour = other.badgeColour;
    badgeDescription = other.badgeDescription;
    badgeValue = other.badgeValue;
    columns = other.columns;
    dragEnabled = other.dragEnabled;
    canSwap = other.canSwap;
    canCopy = other.canCopy;
    canMove = other.canMove;
    canInsert = other.canInsert;
    userFlag = other.userFlag;
    hasBackground = other.hasBackground;
    backgroundColour = other.backgroundColour;
    hasNumberBox = other.hasNumberBox;
    numberBoxColour = other.numberBoxColour;
    numberBoxCorner = other.numberBoxCorner;
    hasNameBox = other.hasNameBox;
    nameBoxColour = other.nameBoxColour;
    nameBoxCorner = other.nameBoxCorner;
    hasNumberColour = other.hasNumberColour;
    numberColour = other.numberColour;
    hasNameColour = other.hasNameColour;
    nameColour = other.nameColour;
    userValue = other.userValue;
    hasEditLimits = other.hasEditLimits;
    renamable = other.renamable;
    maxNameLength = other.maxNameLength;
    allowedNameCharacters = other.allowedNameCharacters;
    return *this;
}

namespace controls
{
int CeilTextWidth(const juce::Font& font, const juce::String& text)
{
    // Rounded up so that the text fits in whole pixels: 41.2 becomes 42.
    return text.isEmpty() ? 0 : (int) std::ceil(font.getStringWidthFloat(text));
}

int ColumnIconSize(const SLC_COLUMN& column, float fontHeight, int cellHeight)
{
    // A size of 0 or more is taken as set. A negative one follows the font height, limited by the
    // cell: font 16 in a cell of 12 gives 12, while a cell height below 1 sets no limit.
    if (column.iconSize >= 0)
        return column.iconSize;
    const auto size = juce::roundToInt(fontHeight);
    return (cellHeight >= 1 && cellHeight < size) ? cellHeight : size;
}

int ColumnIconSpan(const SLC_COLUMN& column, size_t i, int size)
{
    // An icon without an entry counts once. Three repeats at size 16 with gap 4 span 48 + 8 = 56.
    const auto k = i < column.iconCounts.size() ? column.iconCounts[i] : 1;
    return k * size + (k - 1) * column.gap;
}

int ColumnContentWidth(const SLC_COLUMN& column, const juce::Font& font, int cellHeight)
{
    const auto textWidth = CeilTextWidth(font, column.text);
    const auto count = (int) column.icons.size();
    if (count == 0)
        return textWidth;
    const auto size = ColumnIconSize(column, font.getHeight(), cellHeight);
    int width = 0;
    for (size_t i = 0; i < column.icons.size(); ++i)
        width += ColumnIconSpan(column, i, size);
    // The gaps between icons come on top of those inside each span. At size 16 and gap 4, icons
    // with counts 1 and 3 give 16 + 56 + 4 = 76, and a text of 30 adds 34, making 110.
    width += (count - 1) * column.gap;
    if (column.text.isNotEmpty())
        width += column.gap + textWidth;
    return width;
}
}
