/*
 * Identifies SysEx data by its header, decides whether a connected model takes it, and cuts it
 * into presets. The header check guards the byte reads in the other functions.
 */
#include "commands/SysExImport.h"
#include "comm/wire/SysExStreamSplitter.h"
#include "comm/wire/SysExFunction.h"

namespace commands
{
namespace
{
constexpr juce::uint8 kPresetHeaderFunction = comm::FN_PRESET_HEADER;

}

bool HasDeviceHeader(const juce::MemoryBlock& blob)
{
    const auto* bytes = static_cast<const juce::uint8*>(blob.getData());
    // The size is tested first, so short or empty blobs are never indexed. Asking for 6 bytes also
    // lets callers read the model at index 4 and the function at index 5.
    return blob.getSize() >= 6 && bytes[0] == 0xF0 && bytes[1] == 0x00 && bytes[2] == 0x6E && bytes[3] == 0x2B;
}

juce::uint8 SysExModelId(const juce::MemoryBlock& blob)
{
    return HasDeviceHeader(blob) ? static_cast<const juce::uint8*>(blob.getData())[4] : juce::uint8(0);
}

bool IsCompatibleModel(juce::uint8 connected, juce::uint8 data)
{
    if (connected == data)
        return true;
    // The relation is not symmetric: models 6 and 7 accept data from 3, but a connected 3 accepts
    // only its own.
    switch (connected)
    {
        case 5: return data == 10;
        case 10: return data == 5;
        case 6: return data == 3 || data == 7;
        case 7: return data == 3 || data == 6;
        case 16: return data == 17 || data == 18;
        case 17: return data == 16 || data == 18;
        case 18: return data == 16 || data == 17;
        default: return false;
    }
}

std::vector<juce::MemoryBlock> SplitPresetChunks(const juce::MemoryBlock& blob, juce::uint8 model)
{
    std::vector<juce::MemoryBlock> pieces;
    comm::SplitSysExStream(static_cast<const uint8_t*>(blob.getData()), blob.getSize(), kPresetHeaderFunction, model,
                           pieces);
    std::vector<juce::MemoryBlock> chunks;
    for (auto& piece : pieces)
    {
        const auto* bytes = static_cast<const juce::uint8*>(piece.getData());
        // Pieces that do not open with a preset header of this model are dropped, and the rest are
        // moved rather than copied.
        if (HasDeviceHeader(piece) && bytes[4] == model && bytes[5] == kPresetHeaderFunction)
            chunks.push_back(std::move(piece));
    }
    return chunks;
}
}
