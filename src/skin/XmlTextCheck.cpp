/*
 * Screens raw XML bytes before parsing by scanning them as plain text, so a forbidden sequence is
 * refused even inside a comment.
 */
#include "skin/XmlTextCheck.h"
#include <cstring>
#include <limits>

namespace skin
{
namespace
{
bool IsWellFormedUtf8(const char* text, size_t size)
{
    // The validator takes an int length, so larger sizes are refused before the cast.
    return size <= (size_t) std::numeric_limits<int>::max() && juce::CharPointer_UTF8::isValidString(text, (int) size);
}

// Offset of the first "<" that opens an element (not "<?" or "<!"), or size when there is none.
size_t FirstElementStart(const char* text, size_t size)
{
    for (size_t i = 0; i + 1 < size; ++i)
        if (text[i] == '<' && text[i + 1] != '?' && text[i + 1] != '!')
            return i;
    return size;
}

bool Contains(const char* text, size_t from, size_t size, const char* needle)
{
    const size_t length = std::strlen(needle);
    for (size_t i = from; i + length <= size; ++i)
        if (std::memcmp(text + i, needle, length) == 0)
            return true;
    return false;
}
}

bool IsSafeXmlText(const juce::MemoryBlock& bytes)
{
    const auto* text = static_cast<const char*>(bytes.getData());
    const size_t size = bytes.getSize();
    if (text == nullptr || !IsWellFormedUtf8(text, size))
        return false;
    // The "<?" search skips the prolog, where "<?xml" is allowed; entity declarations stand before
    // the root element, so that search starts at 0.
    return !Contains(text, FirstElementStart(text, size), size, "<?") && !Contains(text, 0, size, "<!ENTITY");
}
}
