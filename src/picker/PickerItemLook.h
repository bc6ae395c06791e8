#pragma once
#include "controls/list/SLC_ITEM.h"

// How the picker's marks sit on a list item: an assigned colour is the number box, its number colour the item's
// number colour, a search highlight the name box and a foot-controller bank stripe the cell background.
namespace picker
{
inline bool HasAssignedColour(const SLC_ITEM& item)
{
    return item.hasNumberBox;
}
inline juce::uint32 AssignedColour(const SLC_ITEM& item)
{
    return item.numberBoxColour.getARGB();
}

// Assigned colour and, with a colour, the assigned-number colour.
inline void SetAssignedColour(SLC_ITEM& item, bool show, juce::uint32 colour, juce::Colour numberColour)
{
    item.hasNumberBox = show;
    item.numberBoxColour = juce::Colour(colour);
    item.hasNumberColour = show && colour != 0;
    if (item.hasNumberColour)
        item.numberColour = numberColour;
}

inline void SetHighlight(SLC_ITEM& item, juce::Colour colour)
{
    item.hasNameBox = true;
    item.nameBoxColour = colour;
}

inline void SetStripe(SLC_ITEM& item, juce::Colour colour)
{
    item.hasBackground = true;
    item.backgroundColour = colour;
}

// The status line's third text.
inline juce::String DescriptionOf(const SLC_ITEM& item)
{
    return item.showBadge ? item.badgeDescription : juce::String();
}
}
