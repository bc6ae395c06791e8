/*
 * Searches bytes in linear time by never stepping back in the text.
 */
#include "comm/wire/BytePattern.h"
#include <vector>

namespace comm
{
std::ptrdiff_t FindBytePattern(const uint8_t* text, std::ptrdiff_t textLength, const uint8_t* pattern,
                               std::ptrdiff_t patternLength)
{
    if (text == nullptr || pattern == nullptr || textLength <= 0 || patternLength <= 0 || patternLength > textLength)
        return -1;

    // prefix[i]: length of the longest proper prefix of pattern[0..i] that is also its suffix.
    std::vector<std::ptrdiff_t> prefix(static_cast<size_t>(patternLength), 0);
    for (std::ptrdiff_t i = 1, k = 0; i < patternLength; ++i)
    {
        while (k > 0 && pattern[i] != pattern[k])
            k = prefix[static_cast<size_t>(k - 1)];
        if (pattern[i] == pattern[k])
            ++k;
        prefix[static_cast<size_t>(i)] = k;
    }

    for (std::ptrdiff_t i = 0, matched = 0; i < textLength; ++i)
    {
        // On a mismatch the longest prefix that still fits is kept. For pattern AAB, prefix is 0,
        // 1, 0; in text AAAB the third A drops matched from 2 to 1 and raises it to 2 again, then
        // B completes the match and 1 is returned.
        while (matched > 0 && text[i] != pattern[matched])
            matched = prefix[static_cast<size_t>(matched - 1)];
        if (text[i] == pattern[matched])
            ++matched;
        if (matched == patternLength)
            return i - patternLength + 1;
    }
    return -1;
}
}
