/*
 * Builds preset images for the translator tests and takes them apart again. MakeNexoImage
 * serialises a body, Huffman-codes it behind a 76-byte header and seals it with a checksum;
 * DecodeNexoImage goes the other way, so tests compare bodies and not coded bytes. EmptyBody and
 * MakeRecord supply the contents.
 */
#include "PresetTestImages.h"
#include "effects/presets/HuffmanCoding.h"
#include "effects/presets/ImageWords.h"
#include "effects/presets/PresetTranslatorNexo.h"
#include <gtest/gtest.h>

using namespace effects::presets;

namespace presettest
{
void LoadThroughDump(PresetTranslator& translator, const juce::MemoryBlock& image, uint8_t model)
{
    PresetTranslator writer;
    writer.SetResultImage(image, model);
    juce::MemoryBlock dump;
    // ASSERT_TRUE leaves only this helper, so after a failure the calling test goes on with a
    // translator that has not loaded the image.
    ASSERT_TRUE(writer.WriteSysEx(dump));
    ASSERT_TRUE(translator.LoadSysEx(dump, model));
}

juce::MemoryBlock MakeNexoImage(int model, uint16_t version, const char* name, const PresetBody& body)
{
    // An unknown model makes value() throw, which ends the test.
    const auto info = NexoModel(model).value();
    juce::MemoryBlock image(info.imageBytes, true);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(WritePresetBody(body, bytes, info.bodyCapacity));
    auto* data = static_cast<uint8_t*>(image.getData());
    const auto coded = HuffmanEncode(bytes.data(), bytes.size(), data + 76, info.imageBytes - 76);
    EXPECT_TRUE(coded.has_value());
    WriteWord(image, 0, version);
    WriteWord(image, 1, 0xAA55);
    WriteWord(image, 36, static_cast<uint16_t>(bytes.size()));
    WriteWord(image, 37, static_cast<uint16_t>(coded.value_or(0)));
    // Copies at most 31 characters to bytes 8 to 38. The image starts zeroed, so byte 39 still
    // ends a longer name.
    std::strncpy(reinterpret_cast<char*>(data + 8), name, 31);
    // Has to come last, since the checksum depends on what was written above.
    WriteWord(image, 2, PresetImageCrc(image, info.imageBytes, 0xAA55));
    return image;
}

PresetBody EmptyBody(size_t gridEntries)
{
    PresetBody body;
    body.value = 0x12345678;
    for (size_t i = 0; i < body.block.size(); ++i)
        body.block[i] = static_cast<uint8_t>(i);
    body.grid.assign(gridEntries, GridEntry {});
    return body;
}

PresetBlockRecord MakeRecord(uint16_t effectId, uint16_t params, uint16_t channels, uint16_t base)
{
    PresetBlockRecord record;
    record.effectId = effectId;
    for (size_t i = 0; i < record.header.size(); ++i)
        record.header[i] = static_cast<uint16_t>(0x100 + i);
    record.paramCount = params;
    record.channelCount = channels;
    // Channels follow one another, so word i of channel c is at c x params + i. With base 1,
    // channel 1 starts at 101, and values stay distinct across channels up to 100 words each.
    for (uint16_t c = 0; c < channels; ++c)
        for (uint16_t i = 0; i < params; ++i)
            record.params.push_back(static_cast<uint16_t>(base + 100 * c + i));
    return record;
}

PresetBody DecodeNexoImage(const juce::MemoryBlock& image, size_t gridEntries)
{
    // The decoded size comes from word 36. The checksum is not compared here, and gridEntries must
    // suit the model: 84 for model 16, 48 for model 17.
    const size_t decoded = ReadWord(image, 36);
    std::vector<uint8_t> bytes(decoded);
    const auto* data = static_cast<const uint8_t*>(image.getData());
    EXPECT_TRUE(HuffmanDecode(data + 76, image.getSize() - 76, bytes.data(), decoded));
    PresetBody body;
    EXPECT_TRUE(ParsePresetBody(bytes.data(), bytes.size(), gridEntries, body));
    return body;
}

juce::StringArray LogLines(const juce::File& logFile)
{
    juce::StringArray lines;
    for (const auto& line : juce::StringArray::fromLines(logFile.loadFileAsString()))
        if (line.startsWith("Translating ") || line.startsWith("- "))
            lines.add(line);
    return lines;
}
}
