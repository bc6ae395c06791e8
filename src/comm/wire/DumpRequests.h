#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstdint>
#include <optional>

namespace comm
{
// A dump request: the message to send and, where the dump kind fixes it, the expectedReplies the
// transaction must start with (-1 for an open count). The owner assigns both to its transaction;
// an empty expectedReplies keeps the transaction's default.
struct DumpRequest
{
    juce::MidiMessage request;
    std::optional<int> expectedReplies;
};

// The number of replies a whole preset dump of the model takes before its header corrects it; -1 for
// models without an entry.
int PresetDumpReplyCount(uint8_t model);

// Request builders; they frame with the given model byte (the engine's, for the connected device) and mask each
// argument to 7 bits per group.
DumpRequest RequestPresetDump(uint8_t model, uint32_t arg0, uint32_t arg1, uint32_t arg2);
DumpRequest RequestCabDump(uint8_t model, uint32_t cabNumber);
DumpRequest RequestLumenIrDump(uint8_t model, uint32_t bank, uint32_t slot);
DumpRequest RequestBlockDump(uint8_t model, uint16_t blockId);
DumpRequest RequestIrCapture(uint8_t model, uint32_t mode, uint32_t second);
DumpRequest RequestNamModelDump(uint8_t model, uint32_t selector, uint32_t slot);
}
