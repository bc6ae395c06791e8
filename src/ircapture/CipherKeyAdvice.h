#pragma once
#include <juce_core/juce_core.h>

namespace ircapture
{
// What the player reads when a capture cannot be read for want of the device's cipher key: what happened and
// how to add the key to the settings file (named by its path when known, else by its name and folder).
juce::String MissingCipherKeyAdvice(const juce::File& settingsFile);
}
