#pragma once
#include "comm/wire/DumpRecords.h"
#include <juce_core/juce_core.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace comm
{
enum SysExFileKind
{
    SYX_NONE = 0,
    SYX_CAB = 1,
    SYX_CAB_BANK = 2,
    SYX_PRESET = 3,
    SYX_PRESET_BANK = 4,
    SYX_SYSTEM = 5,
    SYX_PREFIXED_PRESET = 6,
    SYX_PREFIXED_PRESET_BANK = 7,
    SYX_FIRMWARE = 8,
    SYX_NAM_MODEL = 9,
    SYX_NAM_BANK = 10,
};

// What a .syx file holds, from its bytes alone, counting the messages of the first message's model.
// Anything it cannot place is SYX_NONE.
SysExFileKind ClassifySysExFile(const uint8_t* bytes, size_t length);

// Splits a preset or cabinet bank of the given model into one block per item (header, data messages,
// footer), in file order, and reads the file's preset prefix message, if any, into prefix. Returns
// true only when the whole file splits into complete items; otherwise blocks is left empty.
bool SplitSysExBank(const uint8_t* bytes, size_t length, uint8_t model, PresetPrefix& prefix,
                    std::vector<juce::MemoryBlock>& blocks);
}
