/*
 * Formats one amp's flat block dump as four display lines, one value looked up per channel.
 */
#include "blockeditor/ampinfo/AmpInfoLines.h"

namespace blockeditor::ampinfo
{
std::array<juce::String, kAmpChannels> AmpInfoLines(const juce::String& title, int stride,
                                                    const std::vector<juce::uint32>& values,
                                                    const juce::StringArray& modelNames)
{
    std::array<juce::String, kAmpChannels> lines;
    for (int c = 0; c < kAmpChannels; ++c)
    {
        auto& line = lines[static_cast<size_t>(c)];
        // With a stride of 150, channel C (c = 2) reads values[300]. A negative stride is clamped
        // to 0 first, because the cast to size_t would turn it into a huge number.
        const auto at = static_cast<size_t>(c) * static_cast<size_t>(juce::jmax(0, stride));
        if (stride < 1 || at >= values.size())
        {
            line = title + ": Not Used";
            continue;
        }
        const auto type = values[at];
        if (type < static_cast<juce::uint32>(modelNames.size()))
            line = title + juce::String::formatted(": (%c) ", static_cast<char>('A' + c))
                   + modelNames[static_cast<int>(type)];
    }
    return lines;
}
}
