#pragma once
#include "bundle/BundleRecords.h"

namespace bundle
{
constexpr const char* kBundleExtension = ".lumBundle";

// Marks an entry with data shared when an earlier entry of its list with data has the same member and the same
// bytes. An entry that names an earlier entry's member but holds other bytes, or whose member name could climb
// out of its folder, gets a fresh member name instead, so no IR or model is lost.
void SettleMemberNames(BUNDLE_DATA& bundle);

// Sets the version (1 without NAM entries, else 2), settles the member names and builds the archive: the map, the
// preset (also when empty), then each unshared cab and NAM entry with data, deflated at level 9.
juce::MemoryBlock BuildBundleArchive(BUNDLE_DATA& bundle);

// The chosen file with ".lumBundle" appended unless it already ends so (compared without regard to case).
juce::File BundleFileFor(const juce::File& chosen);

// The name of the first preset, IR or model larger than a reader accepts; empty when every one fits.
juce::String OversizedMember(const BUNDLE_DATA& bundle);

// Refuses a bundle with an oversized member (a file that could not be read back), else builds the archive and
// writes it to BundleFileFor(chosen) through a temporary file that then replaces the
// target, creating the folder when missing. Returns the error text, empty on success; a failure leaves any old
// file untouched.
juce::String WriteBundleFile(BUNDLE_DATA& bundle, const juce::File& chosen);
}
