/*
 * Re-packs a parsed cab for a target device and tells full-resolution files from standard ones.
 * The target's model and firmware are looked at first, then the source's own format, to pick
 * between the two packers. Both functions recognise a dump by its maker header and judge other
 * files by the count stored after the name.
 */
#include "ir/CabSysex.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"
#include <cstring>

namespace ir
{
namespace
{
constexpr size_t kIrCountOffset = 64;
constexpr uint32_t kFullResolutionCount = 0x10000;

bool HoldsFullResolutionCount(const uint8_t* data, size_t size)
{
    if (size < kIrCountOffset + 4)
        return false;
    uint32_t count = 0;
    // Copied rather than cast, since the bytes may be unaligned; the stored count is
    // little-endian.
    std::memcpy(&count, data + kIrCountOffset, sizeof count);
    return juce::ByteOrder::swapIfBigEndian(count) == kFullResolutionCount;
}
}

bool ConvertCabSysexForModel(const juce::MemoryBlock& blob, int kind, uint16_t location,
                             const comm::FirmwareVersionInfo& firmware, const uint16_t* info, juce::MemoryBlock& out)
{
    const auto* data = static_cast<const uint8_t*>(blob.getData());
    const size_t size = blob.getSize();
    juce::MemoryBlock words;
    if (!ParseCabSysex(data, size, words))
        return false;
    const auto* image = static_cast<const uint32_t*>(words.getData());

    if (firmware.model == comm::MODEL_KESTREL && FirmwareMajor(firmware) >= 22)
    {
        uint8_t bank = 5;
        uint16_t slot = location;
        if (kind == 2)
            bank = 2;
        else if (kind == 3)
        {
            // The location packs the bank above a ten-bit slot: 0x0C05 gives bank 3, slot 5.
            bank = static_cast<uint8_t>(location >> 10);
            slot = location & 0x3FF;
        }
        return PackCabSysexHeader(image, words.getSize(), comm::MODEL_KESTREL, bank, slot, out);
    }

    // Guards the read of data[5], the function byte, below.
    if (size < 6)
        return false;
    const bool dump = comm::HasMakerHeader(data, size);
    if ((dump && data[5] == comm::FN_LUMEN_IR_HEADER) || (!dump && HoldsFullResolutionCount(data, size)))
        return PackCabSysexHeader(image, words.getSize(), firmware.model, static_cast<uint8_t>(location >> 10),
                                  location & 0x3FF, out);
    if (!dump && size < 17)
        return false;
    return PackCabSysexData(image, words.getSize(), kind, location, firmware, info, out);
}

bool IsCabIrFile(const uint8_t* data, size_t size, bool* fullResolution)
{
    if (data == nullptr || size < 6)
        return false;
    if (comm::HasMakerHeader(data, size))
    {
        if (fullResolution != nullptr && data[5] == comm::FN_CAB_HEADER)
            *fullResolution = false;
        else if (fullResolution != nullptr && data[5] == comm::FN_LUMEN_IR_HEADER)
            *fullResolution = true;
        return true;
    }
    if (size < 17)
        return false;
    // A null fullResolution is allowed; the return value then rests on the size and header alone.
    if (fullResolution != nullptr)
        *fullResolution = HoldsFullResolutionCount(data, size);
    return true;
}
}
