#include "appui/ClipboardText.h"
#include "support/Display.h"
#include <gtest/gtest.h>
#include <cstring>

namespace
{
// Bytes as another program may leave them on the clipboard: JUCE's X clipboard reader keeps them as they are.
juce::String RawText(const char* bytes)
{
    return juce::String(juce::CharPointer_UTF8(bytes), juce::CharPointer_UTF8(bytes + std::strlen(bytes)));
}
}

TEST(ClipboardText, PastedBytesPassTheTextDoorBeforeTheEditorsLimits)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "the system clipboard needs a display";
    struct Case
    {
        const char* clip;
        int maxLength;
        const char* allowed;
        const char* expected;
    };
    const Case cases[] = {
        { "ab\xF0", 0, "", "ab\xEF\xBF\xBD" }, // cut off at the end
        { "\xC3(x", 0, "", "\xEF\xBF\xBD(x" }, // a lead byte without its continuation
        { "\xED\xA0\x80z", 0, "", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz" }, // a surrogate
        { "ab\xF0"
          "cdef",
          4, "",
          "ab\xEF\xBF\xBD"
          "c" }, // the length limit counts the replacement as one character
        { "a\xFF"
          "b\xE2\x82",
          0, "ab", "ab" }, // the character limit drops what was replaced
        { "caf\xC3\xA9", 0, "", "caf\xC3\xA9" }, // valid text stays as it is
    };
    for (const auto& c : cases)
    {
        juce::SystemClipboard::copyTextToClipboard(RawText(c.clip));
        juce::TextEditor editor;
        appui::GuardTextInput(editor, c.maxLength, juce::String::fromUTF8(c.allowed));
        editor.paste();
        EXPECT_EQ(editor.getText().toStdString(), std::string(c.expected)) << "clipboard of " << c.clip;
    }
}

TEST(ClipboardText, CopiedTextIsValidUtf8)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "the system clipboard needs a display";
    appui::CopyTextToClipboard(RawText("https://example.org/\xE2\x82"));
    EXPECT_EQ(juce::SystemClipboard::getTextFromClipboard().toStdString(), "https://example.org/\xEF\xBF\xBD");
}
