#include "app/GuardedJson.h"
#include "app/Utf8Text.h"
#include <cstring>
#include <vector>

namespace app
{
namespace
{
bool StartsExponent(juce::juce_wchar before, juce::juce_wchar beforeThat)
{
    return before == 'e' || before == 'E'
           || ((before == '+' || before == '-') && (beforeThat == 'e' || beforeThat == 'E'));
}

// The longest digit run allowed for a run that follows before and beforeThat; 0 after a decimal point, where
// the parser reads only as many digits as a double holds.
int DigitLimit(juce::juce_wchar before, juce::juce_wchar beforeThat)
{
    if (before == '.')
        return 0;
    return StartsExponent(before, beforeThat) ? kMaxJsonExponentDigits : kMaxJsonIntegerDigits;
}
}

bool IsSafeJsonText(const juce::String& text)
{
    int depth = 0;
    int digits = 0;
    int digitLimit = 0;
    bool inString = false;
    // Which containers are objects, innermost last, and whether the next string names a property: JUCE's parser
    // asserts on an empty property name before it refuses the document.
    std::vector<bool> inObject;
    bool nameExpected = false;
    bool inName = false;
    int nameLength = 0;
    juce::juce_wchar quote = 0;
    juce::juce_wchar before = 0;
    juce::juce_wchar beforeThat = 0;
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        const bool wasInString = inString;
        if (inString)
        {
            if (c == quote)
            {
                inString = false;
                if (inName && nameLength == 0)
                    return false;
            }
            ++nameLength;
            if (c == '\\')
            {
                if (p.isEmpty())
                    break;
                p.getAndAdvance();
            }
        }
        else if (c >= '0' && c <= '9')
        {
            if (before < '0' || before > '9')
            {
                digits = 0;
                digitLimit = DigitLimit(before, beforeThat);
            }
            if (digitLimit > 0 && ++digits > digitLimit)
                return false;
        }
        else if (c == '"' || c == '\'')
        {
            inString = true;
            inName = nameExpected && c == '"';
            nameLength = 0;
            quote = c;
        }
        // JUCE's number reader takes the character after a minus as a digit without looking: at the end of
        // the text it reads past it.
        else if (c == '-' && !p.isDigit())
            return false;
        else if (c == '{' || c == '[')
        {
            if (++depth > kMaxJsonDepth)
                return false;
            inObject.push_back(c == '{');
        }
        else if (c == '}' || c == ']')
        {
            --depth;
            if (!inObject.empty())
                inObject.pop_back();
        }
        if (!wasInString && !juce::CharacterFunctions::isWhitespace(c))
            nameExpected = (c == '{' || c == ',') && !inObject.empty() && inObject.back();
        beforeThat = before;
        before = c;
    }
    return true;
}

juce::var ParseJson(const void* data, size_t size)
{
    if (data == nullptr || size > kMaxJsonBytes)
        return {};
    const auto text = TextFromUtf8(data, size);
    juce::var document;
    if (!IsSafeJsonText(text) || juce::JSON::parse(text, document).failed())
        return {};
    return document;
}

juce::var ParseJson(const juce::MemoryBlock& bytes)
{
    return ParseJson(bytes.getData(), bytes.getSize());
}

juce::var ParseJson(const juce::String& text)
{
    // The stored bytes up to the terminating zero pass the door again: a juce::String may hold raw bytes.
    const char* raw = text.toRawUTF8();
    return ParseJson(raw, std::strlen(raw));
}
}
