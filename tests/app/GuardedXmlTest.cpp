/*
 * Checks which texts app::ParseXml passes on to JUCE's XML parser and which it refuses with a null
 * pointer. A large table sets the accepted forms against the refused ones, and two builders make
 * documents that lie exactly at the depth and size limits or one step past them. Further tests
 * send the same kinds of text in as strings and files, and check that the lookup helpers tell tags
 * apart by letter case unless told to ignore it.
 */
#include <gtest/gtest.h>
#include "support/TempFolder.h"
#include "app/GuardedXml.h"
#include <string>

namespace
{
// Each start tag has a ">" inside its quoted value, which a depth count must not take for the end
// of the tag.
std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a x=\"1>2\">";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

// A well-formed document of exactly the given size.
std::string Padded(size_t size)
{
    std::string text = "<a>";
    text.append(size - 7, ' ');
    return text + "</a>";
}

// One row of the table: name appears when the row fails, and parsed tells whether a document is
// expected.
struct XmlCase
{
    const char* name;
    std::string text;
    bool parsed;
};
}

TEST(GuardedXml, ParsesOnlyTextJucesParserSurvives)
{
    // The border is what JUCE's parser can handle, not what the XML standard allows. A processing
    // instruction inside or after the root is well formed yet refused, while "&LT;", "&#24;" and
    // loose text after the root are accepted. The overlong form C1 89 would decode to 0x49, the
    // letter I, and so make a valid name if it were let through. In rows with zero bytes the
    // explicit length carries them into the text; the 12 of the cut-off reference even counts the
    // literal's own closing zero.
    const XmlCase cases[] = {
        { "plain document", "<a><b c=\"d\"/></a>", true },
        { "declaration, comment and instruction before the root", "<?xml version=\"1.0\"?><!-- c --><?pi x?><a/>",
          true },
        { "comment and CDATA inside", "<a><!-- <b> --><![CDATA[<c>]]>text</a>", true },
        { "UTF-8 text", "<a n=\"\xC3\xA9\">\xE2\x82\xAC</a>", true },
        { "text after a zero byte is ignored", std::string("<a/>\0\xC4", 6), true },
        { "cut-off UTF-8 in an attribute", "<a name=\"x\xC4", false },
        { "cut-off UTF-8 at the end of an element", "<a>\xE2\x82", false },
        { "lone continuation byte", "<a>\x80</a>", false },
        { "overlong form", "<\xC1\x89/>", false },
        { "surrogate", "<a>\xED\xA0\x80</a>", false },
        { "four-byte form", "<a>\xF0\x9F\x8E\xB8</a>", true },
        { "processing instruction then text inside an element", "<a><?pi x?>text</a>", false },
        { "processing instruction after the root", "<a/><?pi x?>", false },
        { "entity declaration", "<!DOCTYPE a [<!ENTITY e \"&e;\">]><a>&e;</a>", false },
        { "entity declaration in mixed case", "<!doctype a [<!ENTiTY e \"&(e;\">]><a>&e;</a>", false },
        { "document type declaration", "<!DOCTYPE a SYSTEM \"a.dtd\"><a/>", false },
        { "nesting at the limit", Nested(app::kMaxXmlDepth), true },
        { "nesting past the limit", Nested(app::kMaxXmlDepth + 1), false },
        { "hexadecimal reference", "<a>&#x41;&#X42;</a>", true },
        { "hexadecimal reference cut off at the end", "<a>&#x4", false },
        { "hexadecimal reference cut off by a zero byte", std::string("<T><PP&#X\0\0", 12), false },
        { "decimal reference cut off at the end", "<a>&#65", false },
        { "predefined entities in any letter case", "<a b=\"&quot;&Apos;\">&amp;&LT;&gt;</a>", true },
        { "unknown entity, whose name the parser would read as XML", "<a>&<b>&#x4;</a>", false },
        { "bare ampersand", "<a>fish & chips</a>", false },
        { "reference without digits", "<a>&#x;</a>", false },
        { "reference past the last code point", "<a b='&#XBBBBBBBBBBBBBBB;'/>", false },
        { "reference to a surrogate", "<a>&#xD800;</a>", false },
        { "reference to a zero", "<a>&#0;</a>", false },
        { "references to the last code point, a tab and a control character, as JUCE writes one",
          "<a>&#x10FFFF;&#9;&#24;</a>", true },
        { "not XML", "plain text", false },
        { "names with colons, dots, hyphens and digits after their first character", "<a:b c.d-e1=\"1\"/>", true },
        { "quoted values and text are no names", "<a b=\"1 -2 .3\">-1 .2</a>", true },
        { "element name starting with a digit", "<1a/>", false },
        { "inner element name starting with a hyphen", "<a><-b/></a>", false },
        { "attribute name starting with a dot", "<a .b=\"1\"/>", false },
        { "attribute name holding a character no name may hold", "<a b\xC3\x97=\"1\"/>", false },
        { "unfinished CDATA opened inside a start tag, then a name starting with a digit",
          "<a><b c<![CDATA[d><e><1f/></e></a>", false },
        { "unfinished comment, then a name starting with a digit", "<a><!-- <2b/></a>", false },
        { "closing tag holding a CDATA opening, which the parser ends at its first \">\", then a name starting "
          "with a dot",
          "<r><a></b<![CDATA[x>]]--><.+/>]]></r>", false },
        { "quoted value holding a comment's opening, which the parser reads past", "<a b='<!--'><-->'/></a>", false },
        { "end tag closing another element", "<a><b></a></b>", false },
        { "unquoted attribute value", "<a b=1/>", false },
        { "text after the root element, which the parser leaves unread", "<a/>text>", true },
        { "an element after the root element", "<a/><b/>", false },
        { "comments and white space around the root element", "<!-- c -->\n<a/>\n<!-- d -->\n", true },
    };
    // The size is passed along, so the check sees the bytes behind a zero byte as well.
    for (const auto& c : cases)
        EXPECT_EQ(app::ParseXml(c.text.data(), c.text.size()) != nullptr, c.parsed) << c.name;
}

TEST(GuardedXml, OversizedInputIsRefused)
{
    // The limit itself is still allowed. Both texts are well formed and differ only in length, so
    // nothing but the size can cause the refusal.
    const auto atLimit = Padded(app::kMaxXmlBytes);
    EXPECT_TRUE(app::IsSafeXmlText(atLimit.data(), atLimit.size()));
    const auto oversized = Padded(app::kMaxXmlBytes + 1);
    EXPECT_FALSE(app::IsSafeXmlText(oversized.data(), oversized.size()));
    EXPECT_EQ(app::ParseXml(oversized.data(), oversized.size()), nullptr);
}

TEST(GuardedXml, StringsAndFilesTakeTheSameDoor)
{
    EXPECT_NE(app::ParseXml(juce::String("<a/>")), nullptr);
    EXPECT_EQ(app::ParseXml(juce::String("<a><?pi x?>text</a>")), nullptr);
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // unsplit, the "c" would become part of the escape. E0 announces a three-byte sequence, but a
    // plain letter comes next.
    const char brokenInside[] = "<a>\xE0"
                                "c</a>";
    EXPECT_EQ(app::ParseXml(juce::String::fromUTF8(brokenInside, sizeof(brokenInside) - 1)), nullptr)
        << "a string holding a broken sequence is checked in full";

    testsupport::TempFolder temp;
    const auto file = temp.child("doc.xml");
    // A file that does not exist gives the same null result as one with bad content, so a caller
    // cannot tell the two apart by the return value.
    EXPECT_EQ(app::ParseXmlFile(file), nullptr) << "missing";
    // The text stops after two of the three bytes of a character, and the size leaves out the
    // literal's closing zero, so the file really ends there.
    const char cut[] = "<a>\xE2\x82";
    ASSERT_TRUE(file.replaceWithData(cut, sizeof(cut) - 1));
    EXPECT_EQ(app::ParseXmlFile(file), nullptr);
    ASSERT_TRUE(file.replaceWithText("<a b=\"c\"/>"));
    const auto document = app::ParseXmlFile(file);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getStringAttribute("b"), "c");
}

// Children are found by their exact tag, letter case included, so an outside file whose tags differ only in case
// is read as holding other elements (JUCE's own lookups match such a tag and assert).
TEST(GuardedXml, ChildrenAreFoundByTheirExactTag)
{
    // Three spellings of one tag, numbered in document order, with VERSION twice and a text node
    // at the end. The numbers show which element a lookup chose.
    const auto root = app::ParseXml(juce::String("<FEED><version n=\"1\"/><VERSION n=\"2\"/><Version n=\"3\"/>"
                                                 "<VERSION n=\"4\"/>text</FEED>"));
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(app::HasTag(*root, "FEED"));
    EXPECT_FALSE(app::HasTag(*root, "feed"));

    // The element numbered 1 comes earlier but is spelled in small letters, so the exact lookup
    // must pass it over and give 2.
    const auto* first = app::ChildByTag(*root, "VERSION");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getStringAttribute("n"), "2");
    EXPECT_EQ(app::ChildByTag(*root, "VERSIONS"), nullptr);
    // JUCE keeps text as an element with an empty tag name, so without a rule of its own an empty
    // tag would match the text at the end.
    EXPECT_EQ(app::ChildByTag(*root, ""), nullptr);

    juce::StringArray found;
    // The matches come in document order, and a tag that is not there gives an empty list.
    for (const auto* child : app::ChildrenByTag(*root, "VERSION"))
        found.add(child->getStringAttribute("n"));
    EXPECT_EQ(found.joinIntoString(","), "2,4");
    EXPECT_TRUE(app::ChildrenByTag(*root, "Feed").empty());

    // Where a format asks for it, case is ignored; the first match is taken and text is never a match.
    EXPECT_TRUE(app::HasTag(*root, "feed", app::TagCase::ignored));
    // The spelling asked for is that of number 3, but with case ignored number 1 matches first; an
    // exact match gets no preference.
    const auto* anyCase = app::ChildByTag(*root, "Version", app::TagCase::ignored);
    ASSERT_NE(anyCase, nullptr);
    EXPECT_EQ(anyCase->getStringAttribute("n"), "1");
    EXPECT_EQ(app::ChildByTag(*root, "", app::TagCase::ignored), nullptr);
}
