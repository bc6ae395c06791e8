#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace driver
{
// One property of a component as the driver's "get" reads it (see DriverRequests.h); false for a property
// the driver does not know. Message thread only.
bool ReadProperty(juce::Component& component, const juce::String& property, juce::String& value);
}
