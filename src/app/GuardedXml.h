#pragma once
#include <juce_core/juce_core.h>
#include <memory>
#include <vector>

namespace app
{
// Largest XML text the program parses, in bytes.
constexpr size_t kMaxXmlBytes = 16u * 1024u * 1024u;

// Deepest element nesting the program parses (JUCE's parser recurses once per level).
constexpr int kMaxXmlDepth = 256;

// True when the text can be handed to JUCE's XML parser safely: at most kMaxXmlBytes, well-formed shortest-form
// UTF-8 up to the first zero byte (the parser steps over multi-byte sequences without bounds checks), no '&' but the
// five predefined entities and character references ended by ';' (the parser re-reads an unknown entity's name as XML
// and reads past an unfinished hexadecimal reference), and strictly well-formed: XML names, quoted attribute values
// without '<', end tags that close their elements, processing instructions only before the root element (one
// followed by text inside an element makes the parser loop forever), no document type declaration (the parser
// expands entities recursively without a limit) and no nesting deeper than kMaxXmlDepth. The parser reads anything
// else by recovery rules of its own, building elements it then asserts on.
bool IsSafeXmlText(const void* data, size_t size);

// The one door for XML into the program: the document element, or null when the text is unsafe
// (see IsSafeXmlText) or not well-formed.
std::unique_ptr<juce::XmlElement> ParseXml(const void* data, size_t size);
std::unique_ptr<juce::XmlElement> ParseXml(const juce::MemoryBlock& bytes);
std::unique_ptr<juce::XmlElement> ParseXml(const juce::String& text);

// Reads and parses a file; null when it is missing, larger than kMaxXmlBytes, unsafe or not well-formed.
std::unique_ptr<juce::XmlElement> ParseXmlFile(const juce::File& file);

// How a tag is compared: exactly, as XML names are, or ignoring letter case where a file format asks for it.
enum class TagCase
{
    exact,
    ignored
};

// True when the element is one (not text) whose tag is name, compared as letterCase says. JUCE's hasTagName and
// getChildByName ignore case and assert when only the case differs, which an outside file may well hold.
bool HasTag(const juce::XmlElement& element, juce::StringRef name, TagCase letterCase = TagCase::exact);

// The first child element whose tag is name (see HasTag), or null.
const juce::XmlElement* ChildByTag(const juce::XmlElement& parent, juce::StringRef name,
                                   TagCase letterCase = TagCase::exact);
juce::XmlElement* ChildByTag(juce::XmlElement& parent, juce::StringRef name, TagCase letterCase = TagCase::exact);

// Every child element whose tag is name (see HasTag), in document order.
std::vector<const juce::XmlElement*> ChildrenByTag(const juce::XmlElement& parent, juce::StringRef name,
                                                   TagCase letterCase = TagCase::exact);
std::vector<juce::XmlElement*> ChildrenByTag(juce::XmlElement& parent, juce::StringRef name,
                                             TagCase letterCase = TagCase::exact);
}
