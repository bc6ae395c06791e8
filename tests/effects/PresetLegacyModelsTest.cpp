/*
 * Checks how PresetTranslator treats models 3 to 10: creating empty presets, copying between
 * models that share an image, folding 8192 bytes into 4096 and expanding 4096 into 8192. Source
 * images enter through LoadThroughDump, so a conversion test also passes through the dump writer
 * and reader before TranslateToModel runs. The outcome is read from the result image and model, or
 * from the last error. Model 3 is the awkward one, since the part after its 68 header bytes may be
 * plain or Huffman-coded, and word 1 tells which.
 */
#include <gtest/gtest.h>
#include "PresetTestImages.h"
#include "effects/presets/HuffmanCoding.h"
#include "effects/presets/ImageWords.h"
#include "effects/presets/PresetTranslator.h"

using namespace effects::presets;

namespace
{

// Byte i is seed + 13 i modulo 256, so seed 9 starts 9, 22, 35. As 13 is odd, a run of 256 bytes
// holds each value once.
juce::MemoryBlock Pattern(size_t bytes, uint8_t seed)
{
    juce::MemoryBlock image(bytes);
    for (size_t i = 0; i < bytes; ++i)
        image[i] = static_cast<char>(seed + i * 13);
    return image;
}

// A model-3 image whose body (8124 bytes) is coded after its 68 header bytes.
juce::MemoryBlock CodedModel3(const std::vector<uint8_t>& body)
{
    juce::MemoryBlock image = Pattern(4096, 5);
    std::vector<uint8_t> stream(4096 - 68, 0);
    // The limit of 1980 bytes keeps the coded body within the first 2048 bytes. The second half of
    // the image therefore keeps its pattern, which the expansion test compares.
    const auto coded = HuffmanEncode(body.data(), body.size(), stream.data(), 2048 - 68);
    EXPECT_TRUE(coded.has_value());
    image.copyFrom(stream.data(), 68, coded.value_or(0));
    // Word 1 is the coded length in bytes. A failed encode would leave 0 here, which marks a body
    // that is not coded.
    WriteWord(image, 1, static_cast<uint16_t>(coded.value_or(0)));
    return image;
}
}

TEST(PresetLegacyModels, EmptyPresets)
{
    struct Case
    {
        int model;
        // Differs from the model asked for with 6 and 7, whose empty preset is a model-3 image.
        uint8_t storedModel;
        size_t bytes;
        uint16_t word0;
    };
    for (const Case& c : { Case { 3, 3, 4096, 0x020B }, Case { 6, 3, 4096, 0x020B }, Case { 7, 3, 4096, 0x020B },
                           Case { 5, 5, 4096, 0x0100 }, Case { 10, 10, 4096, 0x0100 }, Case { 8, 8, 8192, 0xFFFF } })
    {
        PresetTranslator translator;
        ASSERT_TRUE(translator.CreateEmpty(c.model)) << c.model;
        EXPECT_EQ(translator.GetSourceModel(), c.storedModel);
        EXPECT_EQ(translator.GetSourceImage().getSize(), c.bytes);
        EXPECT_EQ(ReadWord(translator.GetSourceImage(), 0), c.word0);
        if (c.model != 8)
        {
            EXPECT_EQ(ReadWord(translator.GetSourceImage(), 2), 0x0020);
            EXPECT_EQ(ReadWord(translator.GetSourceImage(), 33), 0x0020);
        }
    }
    PresetTranslator translator;
    EXPECT_FALSE(translator.CreateEmpty(4));
    EXPECT_EQ(translator.GetLastError().code, 4u);
}

TEST(PresetLegacyModels, CopiesAndRefusals)
{
    struct Case
    {
        uint8_t source;
        int target;
        bool ok;
        PresetError error;
    };
    // Models 5 and 10 copy into each other unchanged. Target 12 fails with no error set, so the
    // return value decides success, not GetLastError.
    const Case cases[] = {
        { 3, 3, true, errors::None },
        { 5, 10, true, errors::None },
        { 10, 5, true, errors::None },
        { 8, 8, true, errors::None },
        { 5, 3, false, errors::UnsupportedConversion },
        { 8, 7, false, errors::UnsupportedConversion },
        { 3, 8, false, errors::UnsupportedConversion },
        { 3, 12, false, errors::None },
    };
    for (const auto& c : cases)
    {
        PresetTranslator translator;
        // 4096 bytes are used even for model 8, whose empty image has 8192, so a plain copy takes
        // the image at whatever size it has.
        presettest::LoadThroughDump(translator, Pattern(4096, 1), c.source);
        EXPECT_EQ(translator.TranslateToModel(c.target), c.ok) << int(c.source) << " -> " << c.target;
        EXPECT_EQ(translator.GetLastError(), c.error) << int(c.source) << " -> " << c.target;
        if (c.ok)
        {
            EXPECT_TRUE(translator.GetResultImage() == translator.GetSourceImage());
            EXPECT_EQ(translator.GetResultModel(), c.target);
        }
    }
}

TEST(PresetLegacyModels, Model6or7ToModel3TakesTheFirstHalfOfEachHalf)
{
    const auto source = Pattern(8192, 9);
    PresetTranslator translator;
    presettest::LoadThroughDump(translator, source, 7);
    ASSERT_TRUE(translator.TranslateToModel(3));
    const auto& result = translator.GetResultImage();
    ASSERT_EQ(result.getSize(), 4096u);
    // The result joins source bytes 0 to 2047 and 4096 to 6143; the second half of each 4096-byte
    // half has no place in it.
    EXPECT_EQ(std::memcmp(result.getData(), source.getData(), 2048), 0);
    EXPECT_EQ(std::memcmp(static_cast<const char*>(result.getData()) + 2048,
                          static_cast<const char*>(source.getData()) + 4096, 2048),
              0);

    PresetTranslator wrongSize;
    presettest::LoadThroughDump(wrongSize, Pattern(6000, 9), 6);
    EXPECT_FALSE(wrongSize.TranslateToModel(3));
    EXPECT_EQ(wrongSize.GetLastError(), errors::WrongImageSize);
}

TEST(PresetLegacyModels, UncodedModel3Expands)
{
    auto source = Pattern(4096, 3);
    // Zero marks the body as not coded. Without this line the pattern would leave 29 and 42 in
    // bytes 2 and 3, which would read as a coded length.
    WriteWord(source, 1, 0);
    PresetTranslator translator;
    presettest::LoadThroughDump(translator, source, 3);
    ASSERT_TRUE(translator.TranslateToModel(6));
    EXPECT_EQ(translator.GetResultModel(), 6);
    const auto* result = static_cast<const uint8_t*>(translator.GetResultImage().getData());
    const auto* src = static_cast<const uint8_t*>(source.getData());
    ASSERT_EQ(translator.GetResultImage().getSize(), 8192u);
    // The whole source comes first, then its second half again at 4096, then 2048 zero bytes.
    EXPECT_EQ(std::memcmp(result, src, 4096), 0);
    EXPECT_EQ(std::memcmp(result + 4096, src + 2048, 2048), 0);
    EXPECT_TRUE(std::all_of(result + 6144, result + 8192, [](uint8_t b) { return b == 0; }));
}

TEST(PresetLegacyModels, CodedModel3Expands)
{
    std::vector<uint8_t> body(8124);
    // Six bytes in seven are zero and the rest are 1, 2 or 3, so the codes are short: about 1258
    // bytes before the tree, well under the 1980 that CodedModel3 allows.
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<uint8_t>(i % 7 == 0 ? i % 3 + 1 : 0);
    const auto source = CodedModel3(body);
    PresetTranslator translator;
    presettest::LoadThroughDump(translator, source, 3);
    ASSERT_TRUE(translator.TranslateToModel(7));
    EXPECT_EQ(translator.GetResultModel(), 7);
    const auto* result = static_cast<const uint8_t*>(translator.GetResultImage().getData());
    const auto* src = static_cast<const uint8_t*>(source.getData());
    EXPECT_EQ(std::memcmp(result, src, 68), 0);
    EXPECT_EQ(std::memcmp(result + 68, body.data(), 4096 - 68), 0);
    // The 8124 decoded bytes would fill 68 to 8191, but 4096 to 6143 come from the source's second
    // half, so body bytes 4028 to 6075 do not appear in the result.
    EXPECT_EQ(std::memcmp(result + 4096, src + 2048, 2048), 0);
    EXPECT_EQ(std::memcmp(result + 6144, body.data() + 6144 - 68, 2048), 0);
}

TEST(PresetLegacyModels, DamagedModel3BodiesFail)
{
    struct Case
    {
        const char* name;
        // 4028 is all the room after the header (4096 - 68) and is still refused, so the limit
        // lies below what the image could hold.
        uint16_t codedLength;
        PresetError error;
    };
    // A stream that holds only a tree of inner nodes, or codes for fewer than 8124 symbols.
    for (const Case& c : { Case { "too long", 4028, errors::CodedBodyTooLong },
                           Case { "stream runs out", 20, errors::CodedBodyMalformed } })
    {
        auto source = Pattern(4096, 0);
        // Word 34 is byte 68, the first of the stream, so the clearing has to come before the tree
        // word is written.
        std::memset(static_cast<uint8_t*>(source.getData()) + 68, 0, 4096 - 68);
        WriteWord(source, 34, 0xFF7F); // tree: inner, leaf 0xFF, leaf ...
        WriteWord(source, 1, c.codedLength);
        PresetTranslator translator;
        presettest::LoadThroughDump(translator, source, 3);
        EXPECT_FALSE(translator.TranslateToModel(6)) << c.name;
        EXPECT_EQ(translator.GetLastError(), c.error) << c.name;
    }
    // Calls the expansion directly, which shows that it checks the image size itself.
    PresetTranslator wrongSize;
    presettest::LoadThroughDump(wrongSize, Pattern(4000, 0), 3);
    EXPECT_FALSE(wrongSize.ConvertToModel6or7(false));
    EXPECT_EQ(wrongSize.GetLastError(), errors::WrongImageSize);
}
