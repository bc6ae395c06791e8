#pragma once
#include "effects/library/BlockFileCodes.h"
#include "effects/library/BlockRecord.h"

namespace effects
{
constexpr int kBlockFileLatestVersion = 5;

// The ".blk" image of a record: version 1 for the older device models, else version 5; ends with its checksum.
juce::MemoryBlock SerializeBlockFile(const BlockRecord& record);

// Fills record from a whole file image: checksum, version and body checks. Returns a BlockLoadCode (0, 2, 3 or 4).
// Every read is bounded by size; on failure the record may be partly filled and must be discarded.
juce::int32 ParseBlockFile(const juce::uint8* data, size_t size, BlockRecord& record);

// Reads and parses the file at path (codes 1 to 4 on failure). The record's file path is set first.
juce::int32 ReadBlockFile(const juce::String& path, BlockRecord& record);
}
