#include "effects/presets/ImageWords.h"
#include <array>

namespace effects::presets
{
namespace
{
// The register's change for each value of its top byte XORed with the next byte: a byte's eight steps at once.
constexpr std::array<uint16_t, 256> MakeCrc16Steps()
{
    std::array<uint16_t, 256> steps {};
    for (size_t top = 0; top < steps.size(); ++top)
    {
        auto crc = static_cast<uint16_t>(top << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
        steps[top] = crc;
    }
    return steps;
}
constexpr auto kCrc16Steps = MakeCrc16Steps();
}

uint32_t XorChecksum16(const juce::MemoryBlock& image)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < WordCount(image); ++i)
        sum ^= ReadWord(image, i);
    return sum;
}

uint16_t PresetImageCrc(const juce::MemoryBlock& image, size_t byteCount, uint16_t initial)
{
    constexpr size_t kChecksumByte = 4;
    const auto* bytes = static_cast<const uint8_t*>(image.getData());
    const size_t size = std::min(byteCount, image.getSize());
    uint16_t crc = initial;
    for (size_t i = 0; i < size; ++i)
    {
        const uint8_t byte = (i == kChecksumByte || i == kChecksumByte + 1) ? 0 : bytes[i];
        crc = static_cast<uint16_t>((crc << 8) ^ kCrc16Steps[static_cast<uint8_t>((crc >> 8) ^ byte)]);
    }
    return crc;
}
}
