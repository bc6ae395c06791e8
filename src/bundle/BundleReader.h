#pragma once
#include "bundle/BundleRecords.h"

namespace bundle
{
// Largest member of each kind a bundle may hold, and the largest archive read at all.
constexpr int kMaxMapBytes = 1024 * 1024;
constexpr int kMaxPresetBytes = 64 * 1024;
constexpr int kMaxCabBytes = 1024 * 1024;
constexpr int kMaxNamBytes = 512 * 1024;
constexpr juce::int64 kMaxBundleFileBytes = 128 * 1024 * 1024;
// A preset holds at most 4 Cabinet blocks of 4 channels with 4 IR slots, 4 IR Players of 4 channels with 2 slots
// and 4 NAM Players of 4 channels.
constexpr int kMaxCabEntries = 96;
constexpr int kMaxNamEntries = 16;

// Reads a .lumBundle file. Returns the first failure's text, empty on success. bundle changes only on success.
juce::String ReadBundleFile(const juce::File& file, BUNDLE_DATA& bundle);

// The same rules over an archive already in memory.
juce::String ReadBundleArchive(const void* data, size_t size, BUNDLE_DATA& bundle);
}
