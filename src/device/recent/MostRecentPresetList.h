#pragma once
#include <juce_core/juce_core.h>

namespace device
{
// The numbers of the presets most recently loaded on the device, most recent first, each once.
class MostRecentPresetList
{
public:
    static constexpr int kDefaultMaximum = 10;

    void Add(juce::uint32 preset);
    // "12,5,7," for 12, 5, 7; empty for an empty list.
    juce::String ToSetting() const;
    // Replaces the list by the numbers of a stored setting, in order, cut to the maximum length. Anything
    // that is not a decimal number is skipped, and so is a repeat.
    void FromSetting(const juce::String& setting);

    juce::Array<juce::uint32> entries;
    int maximumLength = kDefaultMaximum;
};
}
