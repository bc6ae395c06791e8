/*
 * Judges whether the raw SysEx bytes in a bundle have the shape of one preset dump and of single
 * NAM transfers. The bytes are first cut into messages, of which only the model and function bytes
 * are kept, and the preset and NAM checks then work on that list. The combined check takes the
 * preset first, then the NAM entries in list order, and stops at the first failure.
 */
#include "bundle/BundleContentCheck.h"
#include "nam/NamSysEx.h"
#include <memory>
#include <vector>

namespace bundle
{
namespace
{
constexpr juce::uint8 kPresetHeader = 0x77;
constexpr juce::uint8 kPresetData = 0x78;
constexpr juce::uint8 kPresetFooter = 0x79;
constexpr juce::uint8 kNamHeader = 0x54;
constexpr juce::uint8 kNamEnd = 0x56;
constexpr size_t kModelByte = 4;
constexpr size_t kFunctionByte = 5;

struct Message
{
    juce::uint8 model = 0;
    juce::uint8 function = 0;
};

// Splits bytes into messages of this maker (F0 00 6E 2B, model, function, 7-bit bytes, F7) that follow one
// another with nothing between them. False for anything else.
bool SplitMessages(const juce::MemoryBlock& data, std::vector<Message>& messages)
{
    const auto* bytes = static_cast<const juce::uint8*>(data.getData());
    const auto size = data.getSize();
    size_t at = 0;
    while (at < size)
    {
        // The shortest message has 7 bytes: F0, three maker bytes, model, function, F7. The length
        // test must come first, because it keeps the reads up to at + 3 inside the block.
        if (size - at < kFunctionByte + 2 || bytes[at] != 0xF0 || bytes[at + 1] != 0x00 || bytes[at + 2] != 0x6E
            || bytes[at + 3] != 0x2B)
            return false;
        // Stops at the first byte of 0x80 or more, which has to be F7 at offset 6 or later. An F7
        // at offset 4 or 5 would stand where the model or function belongs.
        size_t end = at + 1;
        while (end < size && bytes[end] < 0x80)
            ++end;
        if (end >= size || bytes[end] != 0xF7 || end < at + kFunctionByte + 1)
            return false;
        messages.push_back({ bytes[at + kModelByte], bytes[at + kFunctionByte] });
        at = end + 1;
    }
    return !messages.empty();
}

bool OneModel(const std::vector<Message>& messages)
{
    for (const auto& message : messages)
        if (message.model != messages.front().model)
            return false;
    return true;
}

}

bool IsOnePresetDump(const juce::MemoryBlock& data, juce::uint8& model)
{
    std::vector<Message> messages;
    if (!SplitMessages(data, messages) || messages.size() < 2 || !OneModel(messages))
        return false;
    if (messages.front().function != kPresetHeader || messages.back().function != kPresetFooter)
        return false;
    // Both ends are already checked, so a second header or footer in between fails here.
    for (size_t i = 1; i + 1 < messages.size(); ++i)
        if (messages[i].function != kPresetData)
            return false;
    model = messages.front().model;
    return true;
}

bool IsOneNamTransfer(const juce::MemoryBlock& data)
{
    std::vector<Message> messages;
    if (!SplitMessages(data, messages) || !OneModel(messages))
        return false;
    for (const auto& message : messages)
        if (message.function < kNamHeader || message.function > kNamEnd)
            return false;
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    return LUM_NAM::ParseNamModelSyx(data, *model, bank, slot);
}

juce::String CheckBundleContent(const BUNDLE_DATA& bundle, juce::uint8& presetModel)
{
    // presetModel is set once the preset passes, even when a NAM entry fails afterwards.
    if (!IsOnePresetDump(bundle.data, presetModel))
        return "The bundle's preset file is not one preset: " + bundle.file;
    for (const auto* nam : bundle.nams)
        if (!IsOneNamTransfer(nam->data))
            return "The bundle's NAM file is not one NAM model: " + nam->file;
    return {};
}
}
