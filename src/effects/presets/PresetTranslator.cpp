/*
 * Holds one preset as a source image and a result image, and moves it between dump messages and
 * the formats of the older models. LoadSysEx or CreateEmpty fills the source, TranslateToModel
 * derives the result from it, and WriteSysEx sends the result. The dump location read from a
 * header is kept and used again when writing, unless SetDumpLocation replaces it. Failures are
 * recorded through Fail, and derived translators build on the same images and error.
 */
#include "effects/presets/PresetTranslator.h"
#include "effects/presets/ImageWords.h"
#include "effects/presets/LegacyPresetImages.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExBodyWriter.h"
#include "comm/wire/SysExFrame.h"

namespace effects::presets
{
namespace
{
constexpr uint16_t kStoredPresetMarker = 0xAA55;
constexpr size_t kLegacyNameFirstWord = 2;
constexpr size_t kLegacyNameWords = 32;

juce::String TrimmedOrEmpty(const juce::String& text)
{
    return text.isEmpty() ? juce::String("EMPTY") : text.trim();
}
}

// Returns false so that a check can record its error and leave in one statement. A later success
// does not clear the error; LoadSysEx does so when it starts.
bool PresetTranslator::Fail(PresetError error)
{
    m_lastError = error;
    return false;
}

bool PresetTranslator::LoadSysEx(const juce::MemoryBlock& input, uint8_t model)
{
    m_sourceImage.reset();
    m_resultImage.reset();
    m_expectedWordCount = 0;
    m_dataMessageCount = 0;
    m_lastError = errors::None;
    m_sourceModel = model;

    if (input.getSize() == 0)
        return Fail(errors::EmptyInput);

    PresetDumpScanner scanner(input.getData(), input.getSize(), model);
    bool sawHeader = false, sawFooter = false;
    ByteSpan message;
    while (scanner.Next(message))
        if (!ReadMessage(message, model, sawHeader, sawFooter))
            return false;

    // Reached also when the scanner found no message at all for this model, hence the shared error
    // code.
    if (m_sourceImage.getSize() == 0)
        return Fail(errors::NoDataOrWrongModel);
    return true;
}

bool PresetTranslator::ReadMessage(const ByteSpan& message, uint8_t model, bool& sawHeader, bool& sawFooter)
{
    // Bytes 4 (model) and 5 (function) are read below, so a message needs at least 6 bytes.
    if (message.size < 6)
        return Fail(errors::BadMessage);
    if (!comm::HasValidChecksum(message.data, message.size))
        return Fail(errors::MessageChecksum);
    if (message.data[4] != model)
        return Fail(errors::NoDataOrWrongModel);

    switch (message.data[5])
    {
        case comm::FN_PRESET_HEADER:
        {
            if (sawHeader)
                return Fail(errors::SecondHeader);
            PresetDumpHeader header;
            if (!ParsePresetDumpHeader(message, header))
                return Fail(errors::BadHeader);
            sawHeader = true;
            m_location0 = header.field0;
            m_location1 = header.field1;
            m_expectedWordCount = header.wordCount;
            return true;
        }
        case comm::FN_PRESET_DATA:
            if (!ParsePresetDumpData(message, m_sourceImage))
                return Fail(errors::BadData);
            ++m_dataMessageCount;
            return true;
        case comm::FN_PRESET_FOOTER:
        {
            if (sawFooter)
                return Fail(errors::SecondFooter);
            uint32_t checksum = 0;
            if (!ParsePresetDumpFooter(message, checksum))
                return Fail(errors::BadFooter);
            sawFooter = true;
            // The footer closes the preset: the header's count and the data words must have
            // arrived before it, since both comparisons run here. Without a header the expected
            // count is 0, so data followed by a footer fails.
            if (WordCount(m_sourceImage) != m_expectedWordCount)
                return Fail(errors::WordCountMismatch);
            if (XorChecksum16(m_sourceImage) != checksum)
                return Fail(errors::ImageChecksum);
            return true;
        }
        default: return Fail(errors::BadMessage);
    }
}

void PresetTranslator::ReadPresetName(juce::String& name) const
{
    const auto* bytes = static_cast<const uint8_t*>(m_sourceImage.getData());
    if (comm::IsCurrentModel(m_sourceModel))
    {
        juce::String text;
        // Without the marker in word 1 there is no stored name to read. An image filled with 0xFF
        // has 0xFFFF there and so yields "EMPTY". The size test keeps the byte loop inside the
        // image.
        if (ReadWord(m_sourceImage, 1) == kStoredPresetMarker
            && m_sourceImage.getSize() >= kPresetNameOffset + kPresetNameBytes)
        {
            // The 32nd byte always ends the name.
            for (size_t i = 0; i + 1 < kPresetNameBytes && bytes[kPresetNameOffset + i] != 0; ++i)
                text += juce::String::charToString(static_cast<juce::juce_wchar>(bytes[kPresetNameOffset + i]));
        }
        name = TrimmedOrEmpty(text);
        return;
    }

    if (WordCount(m_sourceImage) >= kLegacyNameFirstWord + kLegacyNameWords)
    {
        juce::String text;
        for (size_t w = 0; w < kLegacyNameWords; ++w)
        {
            // Older images hold one character per word, in its low byte. Bytes 0 and 0xFF are
            // skipped rather than ending the name, so a blank area of either value adds nothing.
            const auto c = static_cast<uint8_t>(ReadWord(m_sourceImage, kLegacyNameFirstWord + w) & 0xFF);
            if (c != 0 && c != 0xFF)
                text += juce::String::charToString(static_cast<juce::juce_wchar>(c));
        }
        name = text;
    }
    name = TrimmedOrEmpty(name);
}

bool PresetTranslator::TranslateToModel(int target)
{
    const int source = m_sourceModel;
    auto copySource = [this, target] {
        m_resultImage = m_sourceImage;
        // The image is taken over as it is and just the model number changes, which is enough
        // between models that share a format, such as 5 and 10.
        m_resultModel = static_cast<uint8_t>(target);
        return true;
    };

    switch (target)
    {
        case 3:
            if (source == 3)
                return copySource();
            if (source == 6 || source == 7)
            {
                // The exact size is required because the second copy reads from byte 4096 up to
                // byte 6143.
                if (m_sourceImage.getSize() != kModel6or7ImageBytes)
                    return Fail(errors::WrongImageSize);
                // The first 2048 bytes of each half of the model 6/7 image.
                juce::MemoryBlock result(kModel3ImageBytes);
                result.copyFrom(m_sourceImage.getData(), 0, 2048);
                // The second half moves down to follow the first: byte 4100 of the source becomes
                // byte 2052 of the result.
                result.copyFrom(static_cast<const uint8_t*>(m_sourceImage.getData()) + 4096, 2048, 2048);
                m_resultImage = result;
                m_resultModel = 3;
                return true;
            }
            return Fail(errors::UnsupportedConversion);
        case 5:
        case 10: return (source == 5 || source == 10) ? copySource() : Fail(errors::UnsupportedConversion);
        case 6:
        case 7: return ConvertToModel6or7(target == 7);
        case 8: return source == 8 ? copySource() : Fail(errors::UnsupportedConversion);
        default: return false;
    }
}

bool PresetTranslator::ConvertToModel6or7(bool toModel7)
{
    const uint8_t target = toModel7 ? 7 : 6;
    if (m_sourceModel == 6 || m_sourceModel == 7)
    {
        // Models 6 and 7 share one image format, so a source of either is copied and relabelled.
        m_resultImage = m_sourceImage;
        m_resultModel = target;
        return true;
    }
    if (m_sourceModel != 3)
        return Fail(errors::UnsupportedConversion);

    // Expanded into a local block, so that a failure leaves the earlier result image and model in
    // place.
    juce::MemoryBlock result;
    const PresetError error = ExpandModel3Image(m_sourceImage, result);
    if (error != errors::None)
        return Fail(error);
    m_resultImage = result;
    m_resultModel = target;
    return true;
}

bool PresetTranslator::CreateEmpty(int model)
{
    switch (model)
    {
        case 3:
        case 6:
        case 7:
            // A blank for 6 or 7 is a model-3 image too, and the source model says so;
            // TranslateToModel expands it when the result is wanted.
            m_sourceImage = BlankModel3Image();
            m_sourceModel = 3;
            return true;
        case 5:
        case 10:
            m_sourceImage = BlankModel5Image();
            m_sourceModel = static_cast<uint8_t>(model);
            return true;
        case 8:
            m_sourceImage.setSize(8192);
            // The bytes 0xFF are skipped by ReadPresetName, so this blank preset is named "EMPTY".
            m_sourceImage.fillWith(0xFF);
            m_sourceModel = 8;
            return true;
        default: m_lastError.code = errors::UnsupportedConversion.code; return false;
    }
}

bool PresetTranslator::CollectBlockRefs(std::vector<GridEntry>&)
{
    return false;
}

void PresetTranslator::SetResultImage(const juce::MemoryBlock& image, uint8_t model)
{
    m_resultImage = image;
    m_resultModel = model;
}

void PresetTranslator::SetDumpLocation(uint16_t field0, uint16_t field1)
{
    // WriteSysEx sends each field as one 7-bit group, so both values must lie in 0 to 127.
    m_location0 = field0;
    m_location1 = field1;
}

bool PresetTranslator::WriteSysEx(juce::MemoryBlock& out)
{
    const size_t words = WordCount(m_resultImage);
    if (words == 0)
        return true;

    const uint8_t model = m_resultModel;
    const auto countGroups = static_cast<int>(comm::PresetHeaderCountGroups(model));
    const uint32_t headerCount = static_cast<uint32_t>(words % 65536);
    // The count must fit its 7-bit groups: two groups hold up to 16383, so 16384 words need a
    // third. This is tested before the first frame is appended, so a failure leaves the output
    // untouched.
    if (headerCount >= (1u << (7 * countGroups)))
        return Fail(errors::BadHeader);

    comm::SysExBodyWriter body;
    body.Septets(m_location0, 1).Septets(m_location1, 1).Septets(headerCount, countGroups);
    body.AppendFrame(out, comm::FN_PRESET_HEADER, model);

    // Every data message carries room for a full chunk; a short last chunk is padded with zero words.
    const size_t perMessage = comm::MaxPresetWordsPerMessage(model);
    uint32_t checksum = 0;
    for (size_t first = 0; first < words; first += perMessage)
    {
        const size_t count = std::min(perMessage, words - first);
        body.Clear();
        // The real word count goes first, which lets ParsePresetDumpData ignore the padding of a
        // short chunk.
        body.Septets(static_cast<uint32_t>(count), 2);
        for (size_t i = 0; i < perMessage; ++i)
        {
            const uint16_t word = i < count ? ReadWord(m_resultImage, first + i) : 0;
            // A padding word is 0 and leaves the XOR unchanged, so the sum equals the one taken
            // over the image words alone.
            checksum ^= word;
            body.Word16(word);
        }
        body.AppendFrame(out, comm::FN_PRESET_DATA, model);
    }

    body.Clear();
    // The XOR of 16-bit words stays within 16 bits, and three groups carry 21.
    body.Septets(checksum, 3);
    body.AppendFrame(out, comm::FN_PRESET_FOOTER, model);
    return true;
}
}
