#pragma once
#include <juce_core/juce_core.h>

namespace commands
{
// The archive member that holds the release notes.
constexpr const char* kReleaseNotesEntry = "Corvane-Release-Notes.txt";
// Largest release-notes text read.
constexpr size_t kMaxReleaseNotesBytes = 256u * 1024u;

// The release notes from a skin archive in memory (zip or prepared); empty when the archive does not open, has
// no such member, or the member is unreadable or too large.
juce::String ReadReleaseNotes(const void* archive, size_t size);
}
