/*
 * Decodes the device's binary records into strings, words and grid cells, and writes a NAM name
 * back into its metadata. The two read helpers do no bounds checks, so each caller has to make
 * sure of the size first.
 */
#include "device/DeviceRecords.h"
#include <cstring>

namespace device
{
namespace
{
uint32_t ReadWord(const uint8_t* data, size_t offset)
{
    // Lowest byte first. Each byte is widened before the shift, since a top byte of 0x80 or more
    // would not fit a signed int.
    return (uint32_t) data[offset] | ((uint32_t) data[offset + 1] << 8) | ((uint32_t) data[offset + 2] << 16)
           | ((uint32_t) data[offset + 3] << 24);
}

juce::String ReadName(const uint8_t* data, size_t offset, size_t limit = 32)
{
    juce::String name;
    for (size_t i = 0; i < limit && data[offset + i] != 0; ++i)
        name += juce::String::charToString((juce::juce_wchar) data[offset + i]);
    return name;
}
}

juce::String BlockStateRecord::ShortName() const
{
    return ReadName(bytes.data(), 64, 8);
}

juce::String NamModelInfo::Name() const
{
    return ReadName(metadata.data(), 0).trim();
}

void NamModelInfo::SetName(const juce::String& name)
{
    const auto bytes = name.toStdString();
    metadata.fill(0);
    // Copies at most 255 of the 256 bytes, so the last zero from the fill always ends the name.
    std::memcpy(metadata.data(), bytes.data(), juce::jmin(bytes.size(), metadata.size() - 1));
}

bool NamModelInfo::Parse(const uint8_t* data, size_t size)
{
    if (data == nullptr || size != kRecordSize)
        return false;
    std::memcpy(metadata.data(), data, kMetadataSize);
    // Copied as raw bytes, so the floats are taken in the host's byte order, unlike the words read
    // by ReadWord.
    std::memcpy(values.data(), data + kMetadataSize, sizeof(float) * values.size());
    return true;
}

bool PresetStateBlock::Parse(const uint8_t* data, size_t size, PresetStateBlock& block)
{
    if (data == nullptr || size < kSize)
        return false;
    PresetStateBlock parsed;
    parsed.presetNumber = ReadWord(data, 0);
    parsed.edited = ReadWord(data, 4);
    parsed.scene = ReadWord(data, 8);
    parsed.opaque = ReadWord(data, 12);
    parsed.presetName = ReadName(data, 16);
    // The eight names of 32 bytes fill offsets 48 to 303; the 84 cells of 4 bytes follow from 304
    // and end exactly at kSize, 640.
    for (size_t scene = 0; scene < (size_t) kSceneCount; ++scene)
        parsed.sceneNames[scene] = ReadName(data, 48 + 32 * scene);
    for (size_t cell = 0; cell < (size_t) kGridCellCount; ++cell)
    {
        const auto word = ReadWord(data, 304 + 4 * cell);
        // The low half is the effect, the high half the cable mask: 0x00020025 gives effect 37
        // with a cable from row 1.
        parsed.cells[cell] = { (uint16_t) (word & 0xFFFF), (uint16_t) (word >> 16) };
    }
    block = parsed;
    return true;
}
}
