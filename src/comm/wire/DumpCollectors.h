#pragma once
#include "comm/wire/DumpRecords.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace comm
{
// What a collector needs of a completed transaction: its request, its expectedReplies and its replies
// in order of arrival.
struct CompletedDump
{
    juce::MidiMessage request;
    int expectedReplies = 1;
    std::vector<juce::MidiMessage> replies;
};

// Collectors assemble a completed dump into one image. Each returns true only for a complete,
// consistent dump: the request's function fits, the reply count equals expectedReplies, there is a
// header and a footer, every message parses, and the XOR of the data words matches the footer's
// checksum (a dump without a whole data word is consistent only with checksum 0). On false the image
// may be partly filled; use it only after success.
bool ParsePresetDump(const CompletedDump& dump, PresetDumpImage& image); // request 0x03; 0x77-0x79 only
bool ParseCabDump(const CompletedDump& dump, CabDumpImage& image); // request 0x19 or 0x40; 0x64 skipped
bool ParseLumenIrDump(const CompletedDump& dump, LumenIrDumpImage& image); // request 0x1A or 0x40; 0x64 skipped

// Request 0x1F: a header, data messages and a footer; true when the header's value count equals the
// number of values collected.
bool ParseBlockDump(const CompletedDump& dump, BlockDumpImage& image);
// The same for a block dump stored as bytes (a block library entry), any model of this maker.
bool ParseBlockFile(const uint8_t* bytes, size_t length, BlockDumpImage& image);
}
