#pragma once
#include "bundle/BundleRecords.h"
#include <utility>
#include <vector>

namespace bundletest
{
using Member = std::pair<juce::String, juce::MemoryBlock>;

juce::MemoryBlock Bytes(const juce::String& text);
juce::MemoryBlock Filled(size_t size, juce::uint8 value);

// A zip archive of the members, in order, as the writer builds them.
juce::MemoryBlock Zip(const std::vector<Member>& members);

// A bundle of one preset, two cab entries sharing one IR, a factory cab without data and one NAM model.
bundle::BUNDLE_DATA SampleBundle();
}
