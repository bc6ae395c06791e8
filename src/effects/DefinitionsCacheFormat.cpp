/*
 * Reads and writes the binary layout of the definitions cache: firmware numbers, version, name
 * block, then definitions with nested parameter records. Parsing runs strictly in file order
 * through one ByteReader, and a failure at one level passes up until the whole file is refused.
 * Counts are checked against the bytes left before memory is reserved for them. The writer emits
 * just the current version, so WriteParam and ReadParam must keep the same field order.
 */
#include "effects/DefinitionsCacheFormat.h"

#include "effects/ByteReader.h"
#include "effects/DefinitionReply.h"

#include <cstring>

namespace effects
{
namespace
{
constexpr std::size_t kDefinitionHeaderBytes = 8; // block type, parameter count
constexpr std::size_t kTextLengthBytes = 4;
constexpr std::size_t kValueNumberBytes = 4;

// The smallest parameter record of a version: the fixed fields with empty lists.
std::size_t MinParamRecordBytes(std::uint16_t version)
{
    // Parameter id, type word, four floats and the text count make 26 bytes. Version 2 adds the
    // value word (28) and version 3 the number count (32).
    std::size_t bytes = 2 + 4 + 4 * 4 + 4;
    if (version >= 2)
        bytes += 2;
    if (version >= 3)
        bytes += 4;
    return bytes;
}

// A count read from the file, refused when negative items would not be read anyway (0) or when
// that many items of itemBytes each cannot fit in what is left.
bool CountFits(std::int32_t count, std::size_t itemBytes, const ByteReader& reader)
{
    // Dividing avoids the overflow that a product could have. With 100 bytes left and 32 per item,
    // a count of 3 passes and 4 fails. Items can be longer than their minimum, so passing does not
    // replace the checks on the later reads.
    return count <= 0 || static_cast<std::size_t>(count) <= reader.Remaining() / itemBytes;
}

bool ReadText(ByteReader& reader, juce::String& text)
{
    std::int32_t length = 0;
    // A negative length is refused, unlike a negative count, because the cast below would turn it
    // into a huge size.
    if (!reader.ReadI32(length) || length < 0)
        return false;
    const std::uint8_t* bytes = nullptr;
    if (!reader.ReadSpan(static_cast<std::size_t>(length), bytes))
        return false;
    const auto* utf8 = reinterpret_cast<const char*>(bytes);
    if (!juce::CharPointer_UTF8::isValidString(utf8, length))
        return false;
    text = juce::String::fromUTF8(utf8, length);
    // Loose encodings (overlong forms) are stored as read; re-encode them so that the text's bytes
    // and its UTF-8 length agree.
    if (text.getNumBytesAsUTF8() != std::strlen(text.toRawUTF8()))
        text = juce::String(text.toUTF32());
    return true;
}

// Reads one record in the layout of the given version, or returns null, which makes the caller
// give up on the whole file. Fields that an older version lacks keep their defaults.
std::shared_ptr<ParamDefinition> ReadParam(ByteReader& reader, std::uint16_t version)
{
    std::uint16_t paramId = 0;
    ParamInfo info;
    std::int32_t textCount = 0;
    // The tests run left to right, so their order is the byte order in the file. The usability
    // check comes last because it needs the four floats.
    if (!reader.ReadU16(paramId) || !reader.ReadU32(info.typeWord) || !reader.ReadFloat(info.minimum)
        || !reader.ReadFloat(info.maximum) || !reader.ReadFloat(info.third) || !reader.ReadFloat(info.fourth)
        || !reader.ReadI32(textCount) || !CountFits(textCount, kTextLengthBytes, reader) || !HasUsableNumbers(info))
        return nullptr;

    juce::StringArray texts;
    // CountFits has bounded the count by now, so a damaged file cannot ask for an enormous
    // allocation. A negative count reserves nothing and skips the loop.
    texts.ensureStorageAllocated(juce::jmax(0, textCount));
    for (std::int32_t i = 0; i < textCount; ++i)
    {
        juce::String text;
        if (!ReadText(reader, text))
            return nullptr;
        texts.add(text);
    }

    // The value word sits after the texts, not beside the other numbers, so it can be read only
    // once every text has been consumed.
    if (version >= 2 && !reader.ReadI16(info.valueWord))
        return nullptr;

    std::vector<std::uint32_t> numbers;
    if (version >= 3)
    {
        std::int32_t numberCount = 0;
        if (!reader.ReadI32(numberCount) || !CountFits(numberCount, kValueNumberBytes, reader))
            return nullptr;
        numbers.resize(static_cast<std::size_t>(juce::jmax(0, numberCount)));
        for (auto& number : numbers)
            reader.ReadU32(number); // fits: checked above
    }

    auto param = std::make_shared<ParamDefinition>(paramId);
    param->SetInfo(info);
    param->SetValueTexts(std::move(texts));
    param->SetValueNumbers(std::move(numbers));
    // Comes after the setters so that the record ends with a clear flag whatever they do to it.
    param->SetChanged(false);
    return param;
}

// On false the definition may be partly filled, and the caller must drop it.
bool ReadDefinition(ByteReader& reader, std::uint16_t version, EffectDefinition& definition)
{
    std::int32_t paramCount = 0;
    // The smallest record size depends on the version: with 60 bytes left, two records are
    // possible in version 1 (26 each) but only one in version 4 (32 each).
    if (!reader.ReadU32(definition.blockType) || !reader.ReadI32(paramCount)
        || !CountFits(paramCount, MinParamRecordBytes(version), reader))
        return false;
    definition.params.reserve(static_cast<std::size_t>(juce::jmax(0, paramCount)));
    for (std::int32_t i = 0; i < paramCount; ++i)
    {
        auto param = ReadParam(reader, version);
        if (param == nullptr)
            return false;
        definition.params.push_back(std::move(param));
    }
    return true;
}

void WriteText(juce::MemoryOutputStream& out, const juce::String& text)
{
    const char* utf8 = text.toRawUTF8();
    const size_t bytes = std::strlen(utf8);
    // The length counts UTF-8 bytes, not characters, and no terminator is written: a text of one
    // two-byte character is stored as 2 and those two bytes.
    out.writeInt(static_cast<int>(bytes));
    out.write(utf8, bytes);
}

void WriteParam(juce::MemoryOutputStream& out, const ParamDefinition& param)
{
    const ParamInfo info = param.GetInfo();
    const juce::StringArray texts = param.GetValueTexts();
    const std::vector<std::uint32_t> numbers = param.GetValueNumbers();

    // The cast keeps the 16 bits, so id 65535 is written as FF FF and ReadU16 returns 65535 again.
    out.writeShort(static_cast<short>(param.GetParamId()));
    out.writeInt(static_cast<int>(info.typeWord));
    out.writeFloat(info.minimum);
    out.writeFloat(info.maximum);
    out.writeFloat(info.third);
    out.writeFloat(info.fourth);
    out.writeInt(texts.size());
    for (const auto& text : texts)
        WriteText(out, text);
    // Written after the texts to match ReadParam; moving it next to the floats would make saved
    // files unreadable.
    out.writeShort(info.valueWord);
    out.writeInt(static_cast<int>(numbers.size()));
    for (std::uint32_t number : numbers)
        out.writeInt(static_cast<int>(number));
}
}

std::optional<DefinitionsCache> ParseDefinitionsCache(const void* data, std::size_t size)
{
    if (data == nullptr)
        return std::nullopt;
    ByteReader reader(data, size);
    DefinitionsCache cache;
    if (!reader.ReadU32(cache.firmwareMajor) || !reader.ReadU32(cache.firmwareMinor) || !reader.ReadU16(cache.version))
        return std::nullopt;
    if (cache.version < 1 || cache.version > kDefinitionsCacheVersion)
        return std::nullopt;
    // Only version 4 has the name block. Reading it for an older file would swallow the definition
    // count and what follows.
    if (cache.version == kDefinitionsCacheVersion)
    {
        const std::uint8_t* name = nullptr;
        if (!reader.ReadSpan(32, name))
            return std::nullopt;
        cache.firmwareName.emplace();
        std::copy(name, name + 32, cache.firmwareName->begin());
    }

    std::int32_t definitionCount = 0;
    // Eight bytes is the size of a definition without parameters, so this bounds the loop below.
    if (!reader.ReadI32(definitionCount) || !CountFits(definitionCount, kDefinitionHeaderBytes, reader))
        return std::nullopt;
    for (std::int32_t i = 0; i < definitionCount; ++i)
    {
        EffectDefinition definition;
        if (!ReadDefinition(reader, cache.version, definition))
            return std::nullopt;
        cache.definitions.AppendDefinition(std::move(definition));
    }
    // Bytes after the last definition are not looked at.
    return cache;
}

juce::MemoryBlock SerializeDefinitionsCache(const FirmwareStamp& firmware, const EffectDefinitionSet& definitions)
{
    juce::MemoryOutputStream out;
    // JUCE's stream writes these integers little-endian, which is the order ByteReader expects.
    out.writeInt(static_cast<int>(firmware.major));
    out.writeInt(static_cast<int>(firmware.minor));
    out.writeShort(static_cast<short>(kDefinitionsCacheVersion));
    out.write(firmware.name.data(), firmware.name.size());
    out.writeInt(definitions.GetDefinitionCount());
    for (const auto& definition : definitions.GetDefinitions())
    {
        out.writeInt(static_cast<int>(definition.blockType));
        out.writeInt(static_cast<int>(definition.params.size()));
        for (const auto& param : definition.params)
            WriteParam(out, *param);
    }
    return out.getMemoryBlock();
}
}
