/*
 * Maps a ring colour number to a drawing colour by table lookup.
 */
#include "footctrl/editor/RingPalette.h"

namespace footctrl
{
juce::Colour RingColourOf(int ringColour)
{
    // The position in the table is the device number, so the order must not change. Numbers
    // outside it, such as -1 or 13, give a transparent colour.
    static const juce::uint32 kColours[] = { 0xFF5A5A5A, 0xFFE0302A, 0xFFF08A1C, 0xFFF2D418, 0xFF3CC83C,
                                             0xFF2F6BEA, 0xFF2ED6E6, 0xFF9A4AE0, 0xFFF2F2F2, 0xFFF27AC8,
                                             0xFF1FA89A, 0xFFA8D62A, 0xFF303030 };
    if (ringColour < 0 || ringColour >= static_cast<int>(std::size(kColours)))
        return juce::Colours::transparentBlack;
    return juce::Colour(kColours[ringColour]);
}
}
