#include "emulator/PresetImage.h"

namespace emulator
{
namespace
{
constexpr uint16_t kParameterSetVersion = 0x0102;
constexpr size_t kNameWord = 4;
constexpr size_t kGridWord = 40;

void Crc16Byte(uint16_t& crc, uint8_t byte)
{
    crc ^= static_cast<uint16_t>(byte << 8);
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 0x8000) != 0 ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
}
}

uint16_t PresetImageChecksum(const std::vector<uint16_t>& words)
{
    uint16_t crc = words.size() > 1 ? words[1] : 0;
    for (size_t i = 0; i < words.size(); ++i)
    {
        const uint16_t word = i == 2 ? 0 : words[i];
        Crc16Byte(crc, static_cast<uint8_t>(word & 0xFF));
        Crc16Byte(crc, static_cast<uint8_t>(word >> 8));
    }
    return crc;
}

std::vector<uint16_t> BuildPresetImage(const PresetContent& preset)
{
    std::vector<uint16_t> words(kPresetImageWords, 0);
    words[0] = kParameterSetVersion;
    words[1] = kStoredPresetMarker;
    const auto name = NameField(preset.name);
    for (size_t i = 0; i < name.size(); i += 2)
        words[kNameWord + i / 2] = static_cast<uint16_t>(name[i] | (name[i + 1] << 8));
    for (size_t cell = 0; cell < preset.grid.size(); ++cell)
    {
        words[kGridWord + 2 * cell] = preset.grid[cell].effectId;
        words[kGridWord + 2 * cell + 1] = preset.grid[cell].inputMask;
    }
    words[2] = PresetImageChecksum(words);
    return words;
}

bool TakeGridFromImage(const std::vector<uint16_t>& words, PresetContent& preset)
{
    if (words.size() < kGridWord + 2 * preset.grid.size() || words[1] != kStoredPresetMarker)
        return false;
    for (size_t cell = 0; cell < preset.grid.size(); ++cell)
    {
        auto& gridCell = preset.grid[cell];
        gridCell.effectId = words[kGridWord + 2 * cell];
        gridCell.inputMask = words[kGridWord + 2 * cell + 1];
        if (gridCell.effectId != 0)
            preset.blocks[gridCell.effectId];
    }
    return true;
}

juce::String PresetNameFromImage(const std::vector<uint16_t>& words)
{
    if (words.size() < kNameWord + kNameLength / 2 || words[1] != kStoredPresetMarker)
        return {};
    Bytes name;
    for (size_t i = 0; i < kNameLength / 2; ++i)
    {
        name.push_back(static_cast<uint8_t>(words[kNameWord + i] & 0xFF));
        name.push_back(static_cast<uint8_t>(words[kNameWord + i] >> 8));
    }
    return NameFromField(name.data(), name.size() - 1);
}
}
