#pragma once
#include <juce_core/juce_core.h>

namespace managerjobs
{
// The name every block of a preset saved to the library starts with, and the folder it goes in: the shown preset
// number in four digits, "_" and the device's preset name, made a legal file name (the name comes from the
// device and must not lead out of the library folder).
juce::String PresetBlockPrefix(int shownNumber, const juce::String& presetName);
}
