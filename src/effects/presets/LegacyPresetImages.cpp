#include "effects/presets/LegacyPresetImages.h"
#include "effects/presets/HuffmanCoding.h"
#include "effects/presets/ImageWords.h"
#include <vector>

namespace effects::presets
{
namespace
{
constexpr size_t kHeaderBytes = 68; // words 0-33, kept as they are
constexpr size_t kFirstCodedWord = 34;
constexpr size_t kCodedWordLimit = 2014; // the coded stream must stay inside the first 2048 words
constexpr size_t kDecodedSymbols = 8124; // words 34-4095 of the expanded body
constexpr size_t kSecondHalfSource = 2048;
constexpr size_t kSecondHalfTarget = 4096;
constexpr size_t kSecondHalfBytes = 2048;

// The default block data that follows the name in both templates is all zero.
juce::MemoryBlock BlankImage(uint16_t formatVersion)
{
    juce::MemoryBlock image(kModel3ImageBytes, true);
    WriteWord(image, 0, formatVersion);
    for (size_t w = 2; w <= 33; ++w)
        WriteWord(image, w, 0x0020);
    return image;
}
}

juce::MemoryBlock BlankModel3Image()
{
    return BlankImage(0x020B);
}

juce::MemoryBlock BlankModel5Image()
{
    return BlankImage(0x0100);
}

PresetError ExpandModel3Image(const juce::MemoryBlock& source, juce::MemoryBlock& result)
{
    if (source.getSize() != kModel3ImageBytes)
        return errors::WrongImageSize;

    const auto* src = static_cast<const uint8_t*>(source.getData());
    std::vector<uint8_t> body(kModel6or7ImageBytes, 0);
    const size_t codedBytes = ReadWord(source, 1);
    if (codedBytes != 0)
    {
        const size_t m = codedBytes / 2;
        if (m >= kCodedWordLimit)
            return errors::CodedBodyTooLong;
        // Words 34 to 34 + m hold the coded stream, low byte first.
        const uint8_t* stream = src + 2 * kFirstCodedWord;
        const size_t streamBytes = 2 * (m + 1);
        std::memcpy(body.data(), src, kHeaderBytes);
        if (!HuffmanDecode(stream, streamBytes, body.data() + kHeaderBytes, kDecodedSymbols))
            return errors::CodedBodyMalformed;
    }
    else
    {
        std::memcpy(body.data(), src, kModel3ImageBytes);
    }

    result.setSize(kModel6or7ImageBytes);
    result.fillWith(0);
    result.copyFrom(body.data(), 0, kModel6or7ImageBytes);
    result.copyFrom(src + kSecondHalfSource, kSecondHalfTarget, kSecondHalfBytes);
    return errors::None;
}
}
