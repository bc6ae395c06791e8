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

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? (char) (c - 'a' + 'A') : c;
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

// Reads the text as strict, well-formed XML: before the root element only white space, comments and processing
// instructions; one root element; after it white space, comments and text, but no other markup. Elements hold text, elements, comments and
// CDATA sections, nested at most kMaxXmlDepth deep; every name is an XML name, every attribute value is quoted and
// holds no "<", and every end tag closes the element it ends. JUCE's parser reads such text as it is written. On
// anything else it recovers in ways of its own, and may build elements with names it then asserts on (a closing tag
// holding "<![CDATA[", a quoted value holding "<!--"), so the door refuses it.
class StrictXmlScan
{
public:
    StrictXmlScan(const char* text, size_t size) : m_text(text), m_size(size) {}

    bool Document()
    {
        if (Starts("\xEF\xBB\xBF"))
            m_at += 3;
        if (!Misc(true) || !Element() || !Misc(false))
            return false;
        // The parser stops after the root element: text after it is left unread, markup is refused.
        return Find(m_text, m_size, m_at, "<") == m_size;
    }

private:
    bool Starts(const char* prefix) const { return StartsWith(m_text, m_size, m_at, prefix); }

    bool SkipPast(const char* closing)
    {
        const auto end = Find(m_text, m_size, m_at, closing);
        if (end == m_size)
            return false;
        m_at = end + std::strlen(closing);
        return true;
    }

    void SkipSpace()
    {
        while (m_at < m_size
               && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\r' || m_text[m_at] == '\n'))
            ++m_at;
    }

    // White space, comments and, before the root, processing instructions.
    bool Misc(bool instructions)
    {
        for (;;)
        {
            SkipSpace();
            if (Starts("<!--"))
            {
                m_at += 4;
                if (!SkipPast("-->"))
                    return false;
            }
            else if (instructions && Starts("<?"))
            {
                m_at += 2;
                if (!SkipPast("?>"))
                    return false;
            }
            else
                return true;
        }
    }

    // An XML name at the current offset; false when there is none.
    bool Name()
    {
        const auto start = m_at;
        while (m_at < m_size)
        {
            size_t length = 1;
            const auto code = CodePointAt(m_text, m_size, m_at, length);
            if (!(m_at == start ? IsNameStart(code) : IsNameBody(code)))
                break;
            m_at += length;
        }
        return m_at > start;
    }

    // A quoted attribute value holding no "<".
    bool Value()
    {
        if (m_at >= m_size || (m_text[m_at] != '"' && m_text[m_at] != '\''))
            return false;
        const char quote = m_text[m_at++];
        while (m_at < m_size && m_text[m_at] != quote)
            if (m_text[m_at++] == '<')
                return false;
        return m_at++ < m_size;
    }

    // A start tag from its "<": the end of its name, and whether "/>" ends it.
    bool StartTag(size_t& nameEnd, bool& empty)
    {
        ++m_at;
        if (!Name())
            return false;
        nameEnd = m_at;
        for (;;)
        {
            const auto beforeSpace = m_at;
            SkipSpace();
            if (Starts("/>") || Starts(">"))
            {
                empty = Starts("/>");
                m_at += empty ? 2 : 1;
                return true;
            }
            if (m_at == beforeSpace || !Name())
                return false;
            SkipSpace();
            if (!Starts("="))
                return false;
            ++m_at;
            SkipSpace();
            if (!Value())
                return false;
        }
    }

    // The root element and everything in it, with a stack of the open elements' names (offset and length).
    bool Element()
    {
        if (!Starts("<") || Starts("</") || Starts("<!") || Starts("<?"))
            return false;
        std::vector<std::pair<size_t, size_t>> open;
        do
        {
            if (Starts("</"))
            {
                m_at += 2;
                const auto name = m_at;
                if (open.empty() || !Name() || m_at - name != open.back().second
                    || std::memcmp(m_text + name, m_text + open.back().first, m_at - name) != 0)
                    return false;
                SkipSpace();
                if (!Starts(">"))
                    return false;
                ++m_at;
                open.pop_back();
            }
            else if (Starts("<!--"))
            {
                m_at += 4;
                if (!SkipPast("-->"))
                    return false;
            }
            else if (Starts("<![CDATA["))
            {
                m_at += 9;
                if (open.empty() || !SkipPast("]]>"))
                    return false;
            }
            else if (Starts("<"))
            {
                const auto name = m_at + 1;
                size_t nameEnd = 0;
                bool empty = false;
                if (!StartTag(nameEnd, empty))
                    return false;
                if (!empty)
                {
                    if ((int) open.size() >= kMaxXmlDepth)
                        return false;
                    open.emplace_back(name, nameEnd - name);
                }
            }
            else if (open.empty())
                return false;
            else
                m_at = Find(m_text, m_size, m_at, "<");
        } while (!open.empty() && m_at < m_size);
        return open.empty();
    }

    const char* const m_text;
    const size_t m_size;
    size_t m_at = 0;
};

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

// A character a reference may name: one UTF-8 can encode, but zero. JUCE's parser turns a reference to any other (a
// surrogate, a value past U+10FFFF) into a string that is not UTF-8, which its string functions then read past the
// end of. Control characters stay: JUCE's writer writes them as references.
bool IsReferableCharacter(juce::uint32 c)
{
    return c >= 1 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// A character reference after "&#" at from, naming a character it may name, ended by ';'.
bool IsCharacterReference(const char* text, size_t size, size_t from)
{
    const bool hex = from < size && (text[from] == 'x' || text[from] == 'X');
    const size_t digits = hex ? from + 1 : from;
    size_t end = digits;
    juce::uint32 code = 0;
    for (; end < size; ++end)
    {
        const int digit = hex ? juce::CharacterFunctions::getHexDigitValue((juce::juce_wchar)(unsigned char) text[end])
                              : (text[end] >= '0' && text[end] <= '9' ? text[end] - '0' : -1);
        if (digit < 0)
            break;
        // Past the last code point the value stays out of range, however many digits follow.
        code = juce::jmin<juce::uint32>(0x110000u, code * (hex ? 16u : 10u) + (juce::uint32) digit);
    }
    return end > digits && end < size && text[end] == ';' && IsReferableCharacter(code);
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
    return ReferencesAreWellFormed(text, size) && StrictXmlScan(text, size).Document();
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
