/*
 * Checks the layout and the closing of a message dialog's content, and the read-only text
 * component used for longer texts. UpdateLayout stacks logo, message, link and button from the top
 * down, so each rectangle depends on the heights of those above it, and the content's own size
 * comes out of the same pass. The tests therefore change the inputs first, call UpdateLayout, and
 * only then read the rectangles. Closing goes through the window that holds the content, either
 * from a key or from a click on the button.
 */
#include "controls/dialog/GenericDialogContent.h"
#include "controls/dialog/LUMMultiLineLabelComponent.h"
#include "controls/LUMLabelComponent.h"
#include <gtest/gtest.h>

namespace
{
// Sets up a skinned content with simple sizes, so that the expected rectangles can be worked out
// by hand: font size 14, top offset 6, icon 32 wide, logo 100 by 30, button 80 by 24, content 300
// wide.
struct Content : ::testing::Test
{
    Content()
    {
        content.skinned = true;
        content.textFontSize = 14.0f;
        content.yOffsetImage = 6;
        content.icons[0] = juce::Image(juce::Image::ARGB, 32, 40, true);
        content.logoImage = juce::Image(juce::Image::ARGB, 100, 30, true);
        content.logoBounds = { 0, 0, 100, 30 };
        content.buttonComponent = std::make_unique<juce::Component>();
        content.buttonComponent->setSize(80, 24);
        // The height of 10 is only a starting value, since UpdateLayout sets the height from the
        // stacked parts.
        content.setSize(300, 10);
    }
    GenericDialogContent content;
};
}

TEST_F(Content, MessageRowsAndIconColumn)
{
    content.message = "one\ntwo\nthree";
    content.iconKind = 1;
    content.UpdateLayout();
    // The message starts right of the 32 pixel icon and leaves the same width free on the right:
    // 300 - 64 = 236. Its height is (3 + 2) * 14 = 70, so the button starts at 6 + 70 = 76,
    // centred at (300 - 80) / 2 = 110.
    EXPECT_EQ(content.textRect, juce::Rectangle<int>(32, 6, 300 - 64, 70)) << "three lines and two spare rows";
    EXPECT_EQ(content.buttonRect, juce::Rectangle<int>(110, 76, 80, 24)) << "the button follows the message";
    EXPECT_EQ(content.getHeight(), 76 + 24 + 6);

    content.message = {};
    content.UpdateLayout();
    EXPECT_EQ(content.textRect.getHeight(), 28) << "an empty message keeps two rows";
}

TEST_F(Content, LogoPutsTheMessageBelowAtTheLeft)
{
    content.message = "hello";
    content.iconKind = 1;
    content.showLogo = true;
    content.UpdateLayout();
    // The logo is centred at (300 - 100) / 2 = 100. The message then starts at 6 + 30 = 36 and
    // takes the full width, without an icon column although an icon kind is set. One line and two
    // spare rows make 42.
    EXPECT_EQ(content.logoRect, juce::Rectangle<int>(100, 6, 100, 30));
    EXPECT_EQ(content.textRect, juce::Rectangle<int>(0, 36, 300, 42));
}

TEST_F(Content, LinkTakesOneFontSizeOfSpace)
{
    content.message = "hello";
    content.linkComponent = std::make_unique<juce::Component>();
    content.linkComponent->setSize(60, 16);
    content.linkComponent->setVisible(true);
    content.UpdateLayout();
    // The message ends at 6 + 42 = 48, where the link starts, centred at (300 - 60) / 2 = 120.
    // After the link one font size stays free, so the button starts at 48 + 16 + 14 = 78.
    EXPECT_EQ(content.linkRect, juce::Rectangle<int>(120, 48, 60, 16));
    EXPECT_EQ(content.buttonRect.getY(), 48 + 14 + 16);

    // A link that exists but is hidden takes no space, and the button moves up to the end of the
    // message.
    content.linkComponent->setVisible(false);
    content.UpdateLayout();
    EXPECT_EQ(content.buttonRect.getY(), 48);
}

TEST_F(Content, WideMessageWidensTheContent)
{
    content.textFont = juce::Font(14.0f);
    content.message = juce::String::repeatedString("W", 60);
    content.iconKind = 1;
    content.UpdateLayout();
    const int widest = (int) std::ceil(content.textFont.withHeight(14.0f).getStringWidthFloat(content.message));
    // The width grows to the widest line, plus 64 for the icon column and its counterpart on the
    // right, plus 10.
    EXPECT_EQ(content.getWidth(), widest + 64 + 10);
}

TEST_F(Content, UnskinnedLayoutComputesNothing)
{
    content.skinned = false;
    content.message = "plain";
    content.UpdateLayout();
    EXPECT_TRUE(content.textRect.isEmpty());
    EXPECT_EQ(content.getWidth(), 300);
}

TEST_F(Content, ClosingKeysAreUsedOthersPassedOn)
{
    struct Case
    {
        int key;
        bool used;
    };
    const Case cases[] = { { juce::KeyPress::returnKey, true },
                           { juce::KeyPress::spaceKey, true },
                           { juce::KeyPress::escapeKey, true },
                           { 'a', false },
                           { juce::KeyPress::tabKey, false } };
    // The content has no dialog around it in this fixture, so what is checked is only which keys
    // it reports as used.
    for (const auto& c : cases)
        EXPECT_EQ(content.keyPressed(juce::KeyPress(c.key)), c.used) << c.key;
}

TEST(MultiLineLabel, ReadOnlyWrappedAndClickless)
{
    LUMMultiLineLabelComponent label(4, 5, 200, 80);
    EXPECT_EQ(label.getBounds(), juce::Rectangle<int>(4, 5, 200, 80));
    EXPECT_TRUE(label.isMultiLine());
    EXPECT_TRUE(label.isReadOnly());
    EXPECT_FALSE(label.isCaretVisible());
    // With equal highlight and background colours a selection cannot be seen.
    EXPECT_EQ(label.findColour(juce::TextEditor::highlightColourId),
              label.findColour(juce::TextEditor::backgroundColourId));
    label.setText("some release notes");
    label.setCaretPosition(4);
    const auto now = juce::Time::getCurrentTime();
    // The click at 1, 1 is near the start of the text, where an ordinary text editor would move
    // the caret to.
    label.mouseDown({ juce::Desktop::getInstance().getMainMouseSource(),
                      { 1.0f, 1.0f },
                      {},
                      0.0f,
                      0.0f,
                      0.0f,
                      0.0f,
                      0.0f,
                      &label,
                      &label,
                      now,
                      { 1.0f, 1.0f },
                      now,
                      1,
                      false });
    EXPECT_EQ(label.getCaretPosition(), 4) << "a click places no caret";
}

TEST(DialogContentClosing, KeysAndTheButtonCloseTheDialog)
{
    // Closing only hides the window, so the test can look at the visibility and show the same
    // dialog again. The last constructor argument keeps it off the desktop.
    struct Dialog : juce::DialogWindow
    {
        Dialog() : juce::DialogWindow("Message", juce::Colours::grey, true, false) {}
        void closeButtonPressed() override { setVisible(false); }
    } dialog;
    auto* content = new GenericDialogContent();
    auto button = std::make_unique<LUMLabelComponent>();
    // The plain pointer stays usable after the move because the content keeps the button alive,
    // and the dialog in turn owns the content.
    auto* binding = button.get();
    content->buttonComponent = std::move(button);
    binding->BindListener(content);
    dialog.setContentOwned(content, false);

    dialog.setVisible(true);
    EXPECT_TRUE(content->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(dialog.isVisible());

    dialog.setVisible(true);
    binding->PostChangeOf(Activated, 0, true);
    EXPECT_TRUE(dialog.isVisible()) << "only a click closes";
    binding->PostChangeOf(ButtonClicked, 0, true);
    EXPECT_FALSE(dialog.isVisible());
}
