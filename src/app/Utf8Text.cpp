#include "app/Utf8Text.h"
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace app
{
namespace
{
const char kReplacement[] = "\xEF\xBF\xBD";

struct Utf8Step
{
    size_t length; // bytes taken
    bool valid; // false: the bytes taken are the longest start of a sequence that never completes
};

// The sequence at bytes[0], with the byte ranges of the Unicode standard's table of well-formed UTF-8. An
// invalid sequence takes its lead byte and every following byte that could still have continued it, so that
// one U+FFFD replaces it.
Utf8Step NextSequence(const juce::uint8* bytes, size_t available)
{
    const juce::uint8 lead = bytes[0];
    if (lead < 0x80)
        return { 1, true };
    size_t length = 0;
    juce::uint8 low = 0x80, high = 0xBF; // bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return { 1, false };
    for (size_t k = 1; k < length; ++k)
    {
        if (k >= available)
            return { k, false };
        const bool fits = k == 1 ? bytes[k] >= low && bytes[k] <= high : (bytes[k] & 0xC0) == 0x80;
        if (!fits)
            return { k, false };
    }
    return { length, true };
}
}

juce::String TextFromUtf8(const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return {};
    const auto* bytes = static_cast<const juce::uint8*>(data);
    if (const auto* zero = std::memchr(bytes, 0, size))
        size = static_cast<size_t>(static_cast<const juce::uint8*>(zero) - bytes);
    std::string text;
    text.reserve(size);
    for (size_t at = 0; at < size;)
    {
        // Runs of ASCII, most of any text, are taken whole.
        size_t ascii = at;
        while (ascii < size && bytes[ascii] < 0x80)
            ++ascii;
        text.append(reinterpret_cast<const char*>(bytes + at), ascii - at);
        if ((at = ascii) == size)
            break;
        const auto step = NextSequence(bytes + at, size - at);
        if (step.valid)
            text.append(reinterpret_cast<const char*>(bytes + at), step.length);
        else
            text.append(kReplacement);
        at += step.length;
    }
    if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return {};
    return juce::String::fromUTF8(text.data(), static_cast<int>(text.size()));
}

bool PassesTextDoorUnchanged(const void* data, size_t size)
{
    const auto* bytes = static_cast<const juce::uint8*>(data);
    for (size_t at = 0; at < size;)
    {
        // Sixteen, then eight bytes at a time while all are ASCII and none is zero: a zero byte is the only one
        // that its word's byte-wise "minus one" turns from a clear top bit to a set one.
        constexpr std::uint64_t kOnes = 0x0101010101010101u, kTopBits = 0x8080808080808080u;
        const auto marks = [bytes](size_t offset) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + offset, sizeof(word));
            return (word | ((word - kOnes) & ~word)) & kTopBits;
        };
        for (; size - at >= 16; at += 16)
            if ((marks(at) | marks(at + 8)) != 0)
                break;
        for (; size - at >= 8; at += 8)
            if (marks(at) != 0)
                break;
        if (at == size)
            break;
        if (bytes[at] == 0)
            return false;
        if (bytes[at] < 0x80)
        {
            ++at;
            continue;
        }
        const auto step = NextSequence(bytes + at, size - at);
        if (!step.valid)
            return false;
        at += step.length;
    }
    return true;
}

juce::String ValidText(const juce::String& text)
{
    const char* bytes = text.toRawUTF8();
    return TextFromUtf8(bytes, std::strlen(bytes));
}
}
