#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace driver
{
// One property of a component as the driver's "get" reads it (see DriverRequests.h); false for a property
// the driver does not know. Message thread only.
bool ReadProperty(juce::Component& component, const juce::String& property, juce::String& value);

// The pixels of the component's picture, drawn with its children, within area (its own pixels) whose red, green and
// blue each lie between those of low and high: "count x y w h", the count and the bounds they fill ("0 0 0 0 0" for
// none). Message thread only.
juce::String PixelsOf(juce::Component& component, juce::Colour low, juce::Colour high, juce::Rectangle<int> area);
}
