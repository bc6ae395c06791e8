#pragma once
#include <juce_core/juce_core.h>

namespace skin
{
// Largest archive member (and largest unpacked typeface) the skin loader reads.
constexpr size_t kMaxSkinMemberBytes = 16u * 1024u * 1024u;

// Reads the stream to its end; false when it holds more than maxBytes. sizeHint is the expected length, if known.
bool ReadStreamCapped(juce::InputStream& stream, juce::MemoryBlock& out, size_t maxBytes = kMaxSkinMemberBytes,
                      size_t sizeHint = 0);

// Reads one archive member whole; false when it cannot be opened or holds more than maxBytes.
bool ReadArchiveMember(juce::ZipFile& zip, int index, juce::MemoryBlock& out, size_t maxBytes = kMaxSkinMemberBytes);
}
