#pragma once
#include <juce_graphics/juce_graphics.h>

namespace footctrl
{
// The LED-ring colours by their device number: 0 Default, 1 Red, 2 Orange, 3 Yellow, 4 Green, 5 Blue, 6 Cyan,
// 7 Purple, 8 White, 9 Pink, 10 Teal, 11 Yellow-Green, 12 Off. Default and Off draw as a dim ring; a number
// out of range draws none.
juce::Colour RingColourOf(int ringColour);
}
