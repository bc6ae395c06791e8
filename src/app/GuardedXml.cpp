#include "app/GuardedXml.h"
#include <cstring>

namespace app
{
namespace
{
bool StartsWith(const char* text, size_t size, size_t at, const char* prefix)
{
    const size_t length = std::strlen(prefix);
    return at + length <= size && std::memcmp(text + at, prefix, length) == 0;
}

// Offset of the first needle at or after from, or size when there is none.
size_t Find(const char* text, size_t size, size_t from, const char* needle)
{
    const size_t length = std::strlen(needle);
    while (from + length <= size)
    {
        const auto* first = static_cast<const char*>(std::memchr(text + from, needle[0], size - from));
        if (first == nullptr)
            break;
        from = (size_t) (first - text);
        if (from + length <= size && std::memcmp(first, needle, length) == 0)
            return from;
        ++from;
    }
    return size;
}

// Offset just past the first needle at or after from, or size when there is none.
size_t PastNext(const char* text, size_t size, size_t from, const char* needle)
{
    const size_t at = Find(text, size, from, needle);
    return at == size ? size : at + std::strlen(needle);
}

bool Contains(const char* text, size_t size, size_t from, const char* needle)
{
    return Find(text, size, from, needle) != size;
}

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? (char) (c - 'a' + 'A') : c;
}

// Like Contains from the start, with ASCII letters of any case; needle starts with "<" and is upper case.
bool ContainsIgnoringCase(const char* text, size_t size, const char* needle)
{
    const size_t length = std::strlen(needle);
    for (size_t i = Find(text, size, 0, "<"); i + length <= size; i = Find(text, size, i + 1, "<"))
    {
        size_t matched = 0;
        while (matched < length && AsciiUpper(text[i + matched]) == needle[matched])
            ++matched;
        if (matched == length)
            return true;
    }
    return false;
}

// Offset of the first "<" that opens an element (not "<?" or "<!"), or size when there is none.
size_t FirstElementStart(const char* text, size_t size)
{
    for (size_t i = 0; i + 1 < size; ++i)
        if (text[i] == '<' && text[i + 1] != '?' && text[i + 1] != '!')
            return i;
    return size;
}

// Offset just past the ">" closing the tag that starts at from, skipping quoted attribute values.
size_t PastTagEnd(const char* text, size_t size, size_t from, bool& selfClosing)
{
    char quote = 0;
    for (size_t i = from; i < size; ++i)
    {
        const char c = text[i];
        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
        {
            quote = c;
        }
        else if (c == '>')
        {
            selfClosing = text[i - 1] == '/';
            return i + 1;
        }
    }
    selfClosing = true;
    return size;
}

// True when no element nests deeper than kMaxXmlDepth; comments, CDATA and declarations are skipped.
bool NestingFits(const char* text, size_t size)
{
    int depth = 0;
    size_t i = 0;
    while (i < size)
    {
        if (text[i] != '<')
        {
            i = Find(text, size, i, "<");
        }
        else if (StartsWith(text, size, i, "<!--"))
        {
            i = PastNext(text, size, i + 4, "-->");
        }
        else if (StartsWith(text, size, i, "<![CDATA["))
        {
            i = PastNext(text, size, i + 9, "]]>");
        }
        else if (StartsWith(text, size, i, "<?"))
        {
            i = PastNext(text, size, i + 2, "?>");
        }
        else if (StartsWith(text, size, i, "<!") || StartsWith(text, size, i, "</"))
        {
            depth -= text[i + 1] == '/' ? 1 : 0;
            i = PastNext(text, size, i + 2, ">");
        }
        else
        {
            bool selfClosing = false;
            i = PastTagEnd(text, size, i + 1, selfClosing);
            if (!selfClosing && ++depth > kMaxXmlDepth)
                return false;
        }
    }
    return true;
}

// The characters an XML name may start with, and those it may go on with.
bool IsNameStart(juce::uint32 c)
{
    return c == ':' || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xD6)
           || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
           || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F)
           || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
           || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameBody(juce::uint32 c)
{
    return IsNameStart(c) || c == '-' || c == '.' || c == 0xB7 || (c >= '0' && c <= '9') || (c >= 0x300 && c <= 0x36F)
           || (c >= 0x203F && c <= 0x2040);
}

// The code point of the (valid, shortest-form) UTF-8 sequence at i, and its length.
juce::uint32 CodePointAt(const char* text, size_t size, size_t i, size_t& length)
{
    const auto* bytes = reinterpret_cast<const juce::uint8*>(text);
    const juce::uint32 lead = bytes[i];
    length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    if (length > size - i)
        length = size - i;
    juce::uint32 c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k)
        c = (c << 6) | (bytes[i + k] & 0x3F);
    return c;
}

// Whether c is taken into a name by the parser: the ASCII letters, digits and "_-:." and any other character,
// which the name rules then judge.
bool IsNameRunCharacter(juce::uint32 c)
{
    return c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
           || c == '-' || c == ':' || c == '.';
}

// Every name of an element's start tag, its own and its attributes', is an XML name. JUCE's parser takes names by
// a looser rule and then asserts on those that are not, building the element all the same.
bool TagNamesAreValid(const char* text, size_t size, size_t from)
{
    char quote = 0;
    for (size_t i = from; i < size;)
    {
        const char c = text[i];
        if (quote != 0)
        {
            quote = c == quote ? 0 : quote;
            ++i;
            continue;
        }
        if (c == '"' || c == '\'')
            quote = c;
        if (c == '>')
            return true;
        size_t length = 1;
        if (!IsNameRunCharacter(CodePointAt(text, size, i, length)))
        {
            i += length;
            continue;
        }
        for (bool first = true; i < size; first = false)
        {
            const auto code = CodePointAt(text, size, i, length);
            if (!IsNameRunCharacter(code))
                break;
            if (!(first ? IsNameStart(code) : IsNameBody(code)))
                return false;
            i += length;
        }
    }
    return true;
}

// A comment, CDATA section or processing instruction is passed over up to its end. One without an end is not:
// the parser may have met its opening inside a start tag, gone on after it and built the elements that follow.
size_t EndOfConstruct(const char* text, size_t size, size_t at, const char* opening, const char* closing)
{
    const auto end = Find(text, size, at + std::strlen(opening), closing);
    return end < size ? end : at;
}

bool NamesAreValid(const char* text, size_t size)
{
    for (size_t i = Find(text, size, 0, "<"); i < size; i = Find(text, size, i + 1, "<"))
    {
        if (StartsWith(text, size, i, "<!--"))
            i = EndOfConstruct(text, size, i, "<!--", "-->");
        else if (StartsWith(text, size, i, "<![CDATA["))
            i = EndOfConstruct(text, size, i, "<![CDATA[", "]]>");
        else if (StartsWith(text, size, i, "<?"))
            i = EndOfConstruct(text, size, i, "<?", "?>");
        else if (!StartsWith(text, size, i, "<!") && !StartsWith(text, size, i, "</")
                 && !TagNamesAreValid(text, size, i + 1))
            return false;
    }
    return true;
}

// Shortest-form UTF-8 of code points up to U+10FFFF, without surrogates. JUCE's own check lets overlong
// forms through, which its writer then turns into text it cannot read back.
bool IsStrictUtf8(const char* text, size_t size)
{
    const auto* bytes = reinterpret_cast<const juce::uint8*>(text);
    size_t i = 0;
    while (i < size)
    {
        const juce::uint32 lead = bytes[i];
        size_t length = 1;
        juce::uint32 codePoint = lead, lowest = 0;
        if (lead >= 0x80)
        {
            if ((lead & 0xE0) == 0xC0)
                length = 2, codePoint = lead & 0x1F, lowest = 0x80;
            else if ((lead & 0xF0) == 0xE0)
                length = 3, codePoint = lead & 0x0F, lowest = 0x800;
            else if ((lead & 0xF8) == 0xF0)
                length = 4, codePoint = lead & 0x07, lowest = 0x10000;
            else
                return false;
            if (length > size - i)
                return false;
            for (size_t k = 1; k < length; ++k)
            {
                if ((bytes[i + k] & 0xC0) != 0x80)
                    return false;
                codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
            }
            if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
                return false;
        }
        i += length;
    }
    return true;
}

// The length up to the first zero byte, where JUCE's strings end.
size_t TextLength(const char* text, size_t size)
{
    const auto* zero = static_cast<const char*>(std::memchr(text, 0, size));
    return zero != nullptr ? (size_t) (zero - text) : size;
}

bool StartsWithIgnoringCase(const char* text, size_t size, size_t at, const char* prefix)
{
    const size_t length = std::strlen(prefix);
    if (at + length > size)
        return false;
    for (size_t i = 0; i < length; ++i)
        if (AsciiUpper(text[at + i]) != AsciiUpper(prefix[i]))
            return false;
    return true;
}

// A character reference after "&#" at from, ended by ';'.
bool IsCharacterReference(const char* text, size_t size, size_t from)
{
    const bool hex = from < size && (text[from] == 'x' || text[from] == 'X');
    const size_t digits = hex ? from + 1 : from;
    size_t end = digits;
    while (end < size
           && (hex ? juce::CharacterFunctions::getHexDigitValue((juce::juce_wchar)(unsigned char) text[end]) >= 0
                   : text[end] >= '0' && text[end] <= '9'))
        ++end;
    return end > digits && end < size && text[end] == ';';
}

// Every '&' starts one of the five predefined entities or a character reference ended by ';'. Without a
// document type nothing else is defined, and JUCE's parser re-reads an unknown entity's name as XML and steps
// past the end of the text on an unfinished hexadecimal reference.
bool ReferencesAreWellFormed(const char* text, size_t size)
{
    static const char* const kPredefined[] = { "amp;", "lt;", "gt;", "quot;", "apos;" };
    for (size_t at = Find(text, size, 0, "&"); at < size; at = Find(text, size, at + 1, "&"))
    {
        bool known = at + 1 < size && text[at + 1] == '#' && IsCharacterReference(text, size, at + 2);
        for (const auto* name : kPredefined)
            known = known || StartsWithIgnoringCase(text, size, at + 1, name);
        if (!known)
            return false;
    }
    return true;
}
}

bool IsSafeXmlText(const void* data, size_t size)
{
    const auto* text = static_cast<const char*>(data);
    if (text == nullptr || size > kMaxXmlBytes)
        return false;
    size = TextLength(text, size);
    if (!IsStrictUtf8(text, size))
        return false;
    return !Contains(text, size, FirstElementStart(text, size), "<?") && !ContainsIgnoringCase(text, size, "<!DOCTYPE")
           && !ContainsIgnoringCase(text, size, "<!ENTITY") && ReferencesAreWellFormed(text, size)
           && NestingFits(text, size) && NamesAreValid(text, size);
}

std::unique_ptr<juce::XmlElement> ParseXml(const void* data, size_t size)
{
    if (!IsSafeXmlText(data, size))
        return nullptr;
    const auto* text = static_cast<const char*>(data);
    return juce::XmlDocument::parse(juce::String::fromUTF8(text, (int) TextLength(text, size)));
}

std::unique_ptr<juce::XmlElement> ParseXml(const juce::MemoryBlock& bytes)
{
    return ParseXml(bytes.getData(), bytes.getSize());
}

std::unique_ptr<juce::XmlElement> ParseXml(const juce::String& text)
{
    // The stored bytes up to the terminating zero: getNumBytesAsUTF8 stops at a broken sequence.
    if (!IsSafeXmlText(text.toRawUTF8(), std::strlen(text.toRawUTF8())))
        return nullptr;
    return juce::XmlDocument::parse(text);
}

std::unique_ptr<juce::XmlElement> ParseXmlFile(const juce::File& file)
{
    if (!file.existsAsFile() || file.getSize() > (juce::int64) kMaxXmlBytes)
        return nullptr;
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData(bytes))
        return nullptr;
    return ParseXml(bytes);
}

bool HasTag(const juce::XmlElement& element, juce::StringRef name, TagCase letterCase)
{
    if (element.isTextElement())
        return false;
    const auto& tag = element.getTagName();
    return letterCase == TagCase::exact ? tag == name : tag.equalsIgnoreCase(name);
}

const juce::XmlElement* ChildByTag(const juce::XmlElement& parent, juce::StringRef name, TagCase letterCase)
{
    for (const auto* child : parent.getChildIterator())
        if (HasTag(*child, name, letterCase))
            return child;
    return nullptr;
}

juce::XmlElement* ChildByTag(juce::XmlElement& parent, juce::StringRef name, TagCase letterCase)
{
    for (auto* child : parent.getChildIterator())
        if (HasTag(*child, name, letterCase))
            return child;
    return nullptr;
}

std::vector<const juce::XmlElement*> ChildrenByTag(const juce::XmlElement& parent, juce::StringRef name,
                                                   TagCase letterCase)
{
    std::vector<const juce::XmlElement*> children;
    for (const auto* child : parent.getChildIterator())
        if (HasTag(*child, name, letterCase))
            children.push_back(child);
    return children;
}

std::vector<juce::XmlElement*> ChildrenByTag(juce::XmlElement& parent, juce::StringRef name, TagCase letterCase)
{
    std::vector<juce::XmlElement*> children;
    for (auto* child : parent.getChildIterator())
        if (HasTag(*child, name, letterCase))
            children.push_back(child);
    return children;
}
}
