#pragma once
#include "comm/wire/BlockTypeIds.h"
#include <juce_core/juce_core.h>
#include <array>
#include <vector>

namespace blockeditor::ampinfo
{
// The two amplifiers whose information the popup shows.
constexpr juce::uint16 kAmp1 = kestrel::kFirstEffectIdAmplifier;
constexpr juce::uint16 kAmp2 = kAmp1 + 1;
constexpr int kAmpChannels = 4;

// The four channel lines of one amp from its block dump: values channel after channel, stride values per
// channel, the amp type first. A channel without data reads "Not Used"; a type without a model name is empty.
std::array<juce::String, kAmpChannels> AmpInfoLines(const juce::String& title, int stride,
                                                    const std::vector<juce::uint32>& values,
                                                    const juce::StringArray& modelNames);
}
