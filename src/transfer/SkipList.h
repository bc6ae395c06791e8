#pragma once
#include <juce_core/juce_core.h>
#include <vector>

namespace transfer
{
// One firmware version the user chose not to be offered again, for one device model.
struct SkipEntry
{
    int model = 0;
    int major = 0;
    int revision = 0;

    bool operator==(const SkipEntry& other) const
    {
        return model == other.model && major == other.major && revision == other.revision;
    }
};

// The "SKIP_FW" setting: "[model,major,revision];" per entry, the last one's ";" optional, brackets ignored
// wherever they stand. Each number is read by its leading digits (none read as 0) and the model taken as a byte.
// An entry without exactly three parts, or for model 0, is skipped; duplicates stay.
std::vector<SkipEntry> ParseSkipList(const juce::String& text);
juce::String FormatSkipList(const std::vector<SkipEntry>& entries);
// Removes every entry of the model; true when one was there.
bool RemoveSkipEntriesOf(std::vector<SkipEntry>& entries, int model);
}
