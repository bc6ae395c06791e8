/*
 * Feeds small widget elements to the text editor builder and reads the finished juce::TextEditor
 * back. The cases cover a missing skin, the values used when attributes are absent, the attributes
 * themselves, and the indent that centres a single line of text.
 */
#include "controls/TextEditorBuilder.h"
#include <gtest/gtest.h>

namespace
{
std::unique_ptr<juce::TextEditor> BuildTextEditor(const char* xml)
{
    // One skin manager with nothing loaded serves every call, and being static it outlives the
    // editors handed out.
    static skin::SkinManager skin;
    const auto widget = juce::parseXML(juce::String(xml));
    return controls::BuildTextEditorFromWidget(&skin, widget.get(), "search");
}
}

TEST(TextEditorBuilder, NullArgumentsBuildNothing)
{
    const auto widget = juce::parseXML("<Widget/>");
    // The widget is valid here, so the null skin alone makes the builder return null.
    EXPECT_EQ(controls::BuildTextEditorFromWidget(nullptr, widget.get(), "x"), nullptr);
}

TEST(TextEditorBuilder, Defaults)
{
    const auto editor = BuildTextEditor(R"(<Widget bounds="1 2 120 24" emptyText="Type here"/>)");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getName(), "search");
    EXPECT_EQ(editor->getBounds(), juce::Rectangle<int>(1, 2, 120, 24));
    EXPECT_FALSE(editor->isMultiLine());
    EXPECT_FALSE(editor->isCaretVisible());
    EXPECT_FALSE(editor->isReadOnly());
    EXPECT_FALSE(editor->isTabKeyUsedAsCharacter());
    EXPECT_EQ(editor->getJustificationType().getFlags(), juce::Justification::topLeft);
    // emptyText is given but emptyTextColor is not, and the builder then drops the hint
    // altogether.
    EXPECT_TRUE(editor->getTextToShowWhenEmpty().isEmpty()) << "no hint without a hint colour";
    // findColour would fall back to the look and feel's colour, so isColourSpecified is what tells
    // whether the builder set one.
    EXPECT_FALSE(editor->isColourSpecified(juce::TextEditor::backgroundColourId));
}

TEST(TextEditorBuilder, ReadsTheElement)
{
    const auto editor = BuildTextEditor(R"(<Widget bounds="0 0 200 60" multiline="1" caretVisible="true"
        textJustify="centred" fontSize="16" emptyText="Notes" emptyTextColor="ff808080" toolTip="tip"
        colorBackground="ff101010" colorText="ffeeeeee" colorFocusOutline="ff00ccff"/>)");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isMultiLine());
    EXPECT_TRUE(editor->getReturnKeyStartsNewLine());
    EXPECT_TRUE(editor->isCaretVisible());
    EXPECT_FALSE(editor->isReadOnly());
    // "yes" counts as true here, like the "1" and "true" used above.
    EXPECT_TRUE(BuildTextEditor(R"(<Widget readOnly="yes"/>)")->isReadOnly());
    EXPECT_EQ(editor->getJustificationType().getFlags(), juce::Justification::centred);
    EXPECT_FLOAT_EQ(editor->getFont().getHeight(), 16.0f);
    EXPECT_EQ(editor->getTextToShowWhenEmpty(), "Notes");
    EXPECT_EQ(editor->getTooltip(), "tip");
    EXPECT_EQ(editor->findColour(juce::TextEditor::backgroundColourId), juce::Colour(0xff101010));
    // The element names no caret colour, so the caret takes colorText.
    EXPECT_EQ(editor->findColour(juce::CaretComponent::caretColourId), juce::Colour(0xffeeeeee))
        << "caret follows text";
    EXPECT_EQ(editor->findColour(juce::TextEditor::focusedOutlineColourId), juce::Colour(0xff00ccff));
    EXPECT_FALSE(editor->isColourSpecified(juce::TextEditor::shadowColourId));
}

TEST(TextEditorBuilder, SingleLineIsCentredVertically)
{
    // The top indent is half the spare height: (24 - 14) / 2 = 5. Text taller than its box gives a
    // negative indent, (10 - 14) / 2 = -2, which keeps it centred instead of pinned to the top.
    // The left indent is 4 in both cases.
    EXPECT_EQ(controls::SingleLineIndent(24, 14.0f), juce::Point<int>(4, 5));
    EXPECT_EQ(controls::SingleLineIndent(10, 14.0f), juce::Point<int>(4, -2));
    const auto editor = BuildTextEditor(R"(<Widget bounds="0 0 120 24" fontSize="14"/>)");
    EXPECT_EQ(editor->getTopIndent(), 5);
    EXPECT_EQ(editor->getLeftIndent(), 4);
}
