#pragma once
#include <juce_core/juce_core.h>
#include <string>

namespace testsupport
{
// The archive with every stored copy of a member name (its local header's and its directory entry's) replaced by
// raw bytes of the same length: a zip writer takes names as text, so a name that is not text is written as a
// stand-in first. The stand-in must not occur elsewhere in the archive.
inline juce::MemoryBlock WithRawMemberName(const juce::MemoryBlock& archive, const std::string& standIn,
                                           const std::string& raw)
{
    jassert(standIn.size() == raw.size());
    std::string bytes(static_cast<const char*>(archive.getData()), archive.getSize());
    for (auto at = bytes.find(standIn); at != std::string::npos; at = bytes.find(standIn, at + raw.size()))
        bytes.replace(at, standIn.size(), raw);
    return { bytes.data(), bytes.size() };
}
}
