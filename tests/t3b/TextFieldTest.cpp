/*
 * Drives a text field in a real desktop window: clicks, keys and focus moves go in, and the tests
 * check the recorded callbacks, the editing state, the layout and the painted pixels. The fixture
 * owns the window, a second focusable button and the field, and logs submit, change and clear in
 * order. Focus and the editor's notifications arrive through the message loop, so the tests that
 * need them pump messages until a condition holds before they check it.
 */
#include "support/Display.h"
#include "support/QuietXErrors.h"
#include "support/t3k/Pump.h"
#include "t3b/TextField.h"
#include <gtest/gtest.h>

namespace t3b
{
namespace
{
using t3ktest::pumpUntil;

// The tests below work out positions from the insets 14 and 8 and compare painted pixels with
// these colours, so a change here has to be carried into their numbers.
TextField::Style FilterStyle(bool showClear)
{
    TextField::Style style;
    style.backgroundColour = juce::Colour(0xFF121417);
    style.outlineColour = juce::Colour(0xFF2A2E33);
    style.editingOutlineColour = juce::Colour(0xFFFF4A50);
    style.textColour = juce::Colour(0xFFE6E6E6);
    style.placeholderColour = juce::Colour(0xFF8B9196);
    style.fontHeight = 15.0f;
    style.cornerRadius = 8.0f;
    style.leftInset = 14;
    style.rightInset = 8;
    style.showClear = showClear;
    return style;
}

// Builds a single, undragged click with the component as both target and origin, so that a handler
// can be called directly without the system's mouse.
juce::MouseEvent MouseAt(juce::Component& component, juce::Point<float> at)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            &component, &component, now, at, now, 1, false);
}
}

// A field on the desktop, so that focus moves as it does in the window, with every callback recorded in order.
struct TextEntry : ::testing::Test
{
    // Declared before its children so that it is destroyed after them; each child then leaves a
    // parent that still exists.
    juce::Component window;
    juce::TextButton elsewhere { "Elsewhere" };
    TextField field { FilterStyle(true), "Type to find tags...", "Tags" };
    juce::StringArray calls;

    void SetUp() override
    {
        // Keyboard focus needs a native window, so without a display the test bodies are skipped
        // rather than failed.
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        testsupport::InstallQuietXErrorHandler();
        field.onSubmit = [this] { calls.add("submit"); };
        field.onChange = [this] { calls.add("change"); };
        field.onClear = [this] { calls.add("clear"); };
        window.setBounds(0, 0, 500, 100);
        field.setBounds(10, 10, 300, 38);
        elsewhere.setBounds(320, 10, 100, 38);
        window.addAndMakeVisible(field);
        window.addAndMakeVisible(elsewhere);
        window.addToDesktop(0);
        window.setVisible(true);
        window.toFront(false);
    }

    // Calls the handler directly, with x in the field's own coordinates; 19 is half of the field's
    // height of 38.
    void ClickAt(float x) { field.mouseDown(MouseAt(field, { x, 19.0f })); }

    // Paints the field afresh into an image at scale 1, so that a pixel matches a layout
    // coordinate and the result does not depend on what the screen shows.
    juce::Colour PixelAt(int x, int y)
    {
        return field.createComponentSnapshot(field.getLocalBounds(), true, 1.0f).getPixelAt(x, y);
    }
};

TEST_F(TextEntry, TheClearGlyphEmptiesTheFieldWithChangeThenClearAndStartsNoEditing)
{
    // Passing false sets the text without a change notice, so the log below holds just what the
    // click caused.
    field.GetEditor().setText("fuzz", false);
    const auto clear = field.ClearArea();
    // The glyph's area ends at the right inset: 300 - 8 - 24 = 268, so it covers x 268 to 292 over
    // the full height.
    EXPECT_EQ(clear, juce::Rectangle<int>(300 - 8 - 24, 0, 24, 38));
    ClickAt((float) clear.getCentreX());
    EXPECT_EQ(calls, juce::StringArray({ "change", "clear" }));
    EXPECT_TRUE(field.GetEditor().isEmpty());
    EXPECT_FALSE(field.IsEditing());
    EXPECT_TRUE(field.ClearArea().isEmpty());
    EXPECT_EQ(field.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::IBeamCursor));
}

// Without the glyph (no text, or a field that offers none) a click at the right end starts editing.
TEST_F(TextEntry, WithoutTheGlyphTheRightEndStartsEditing)
{
    const struct
    {
        const char* name;
        bool showClear;
        const char* text;
    } cases[] = { { "empty field", true, "" }, { "no glyph offered", false, "fuzz" } };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        TextField other(FilterStyle(row.showClear), "Tags...", "Tags");
        window.addAndMakeVisible(other);
        other.setBounds(10, 50, 300, 38);
        other.GetEditor().setText(row.text, false);
        EXPECT_TRUE(other.ClearArea().isEmpty());
        // 290 lies within 268 to 292, where the glyph would take the click if it were shown.
        other.mouseDown(MouseAt(other, { 290.0f, 19.0f }));
        EXPECT_TRUE(other.IsEditing());
        EXPECT_TRUE(other.GetEditor().isVisible());
        window.removeChildComponent(&other);
    }
}

TEST_F(TextEntry, TypingReportsEachChangeReturnOnlySubmitsAndEscapeKeepsTheText)
{
    // 40 is right of the left inset and far from the glyph, so the click starts editing. Focus is
    // granted later by the window system, hence the wait.
    ClickAt(40.0f);
    ASSERT_TRUE(pumpUntil([&] { return field.GetEditor().hasKeyboardFocus(false); }, 60000));
    // The top row at x 100 is clear of the rounded corners of radius 8, so the pixel shows the
    // plain outline colour.
    EXPECT_EQ(PixelAt(100, 0), juce::Colour(0xFFFF4A50)) << "the editing outline";
    // The editor reports its changes and keys through messages.
    field.GetEditor().insertTextAtCaret("a");
    field.GetEditor().insertTextAtCaret("b");
    EXPECT_TRUE(pumpUntil([&] { return calls.size() >= 2; }, 60000));
    field.GetEditor().keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    EXPECT_TRUE(pumpUntil([&] { return calls.size() >= 3; }, 60000));
    // The waits accept more calls than expected, but this compares the exact list, so an extra
    // call logged by now fails.
    EXPECT_EQ(calls, juce::StringArray({ "change", "change", "submit" }));
    EXPECT_TRUE(field.IsEditing());
    field.GetEditor().keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
    EXPECT_TRUE(pumpUntil([&] { return !field.IsEditing(); }, 60000));
    EXPECT_EQ(calls.size(), 3) << "Escape calls nothing";
    EXPECT_EQ(field.GetEditor().getText(), "ab");
    EXPECT_FALSE(field.GetEditor().isVisible());
    EXPECT_TRUE(field.getWantsKeyboardFocus());
    EXPECT_EQ(PixelAt(100, 0), juce::Colour(0xFF2A2E33)) << "the resting outline";
}

TEST_F(TextEntry, TabbingInStartsEditingWithTheCaretAtTheEnd)
{
    field.GetEditor().setText("marshall", false);
    // Focus has to rest on the button first, because the move to the next component starts there.
    // The field then passes the focus on to its editor, which is why the wait asks for both.
    elsewhere.grabKeyboardFocus();
    ASSERT_TRUE(pumpUntil([&] { return elsewhere.hasKeyboardFocus(false); }, 60000));
    elsewhere.moveKeyboardFocusToSibling(true);
    ASSERT_TRUE(pumpUntil([&] { return field.IsEditing() && field.GetEditor().hasKeyboardFocus(false); }, 60000));
    // "marshall" has 8 characters, so the caret is behind the last one. With nothing selected,
    // typing adds to the text instead of replacing it.
    EXPECT_EQ(field.GetEditor().getCaretPosition(), 8);
    EXPECT_TRUE(field.GetEditor().getHighlightedRegion().isEmpty());
    elsewhere.grabKeyboardFocus();
    EXPECT_TRUE(pumpUntil([&] { return !field.IsEditing(); }, 60000)) << "focus leaving ends editing";
}

// The text area: the insets and the glyph's 24 pixels come off the width, never below 0.
TEST_F(TextEntry, TheTextAreaShrinksToNothingInANarrowField)
{
    // A field 40 wide with the glyph has 40 - 14 - 8 - 24 = -6 left, and one 20 wide without it
    // has 20 - 14 - 8 = -2; both become 0.
    const struct
    {
        bool showClear;
        int width;
        int textWidth;
    } cases[] = { { true, 300, 300 - 14 - 8 - 24 },
                  { false, 300, 300 - 14 - 8 },
                  { true, 40, 0 },
                  { false, 20, 0 },
                  { false, 10, 0 },
                  { true, 10, 0 } };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(juce::String(row.width) + (row.showClear ? " with the glyph" : ""));
        TextField narrow(FilterStyle(row.showClear), "Tags...", "Tags");
        narrow.GetEditor().setText("text", false);
        narrow.setSize(row.width, 38);
        EXPECT_EQ(narrow.TextWidth(), row.textWidth);
        EXPECT_EQ(narrow.GetEditor().getWidth(), row.textWidth);
        // The left inset holds even at width 10, where the empty editor starts beyond the field's
        // right edge.
        EXPECT_EQ(narrow.GetEditor().getX(), 14);
    }
}

// Resting, the field paints its placeholder or its text itself; the clear glyph shows only with text.
TEST_F(TextEntry, RestingPaintShowsPlaceholderTextAndGlyph)
{
    // Returns the brightest pixel of an area. Glyph edges blend into the dark body, so the maximum
    // is what comes close to the full drawing colour. The right and bottom bounds are exclusive.
    const auto brightestIn = [&](juce::Rectangle<int> area) {
        const auto picture = field.createComponentSnapshot(field.getLocalBounds(), true, 1.0f);
        float best = 0.0f;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                best = juce::jmax(best, picture.getPixelAt(x, y).getBrightness());
        return best;
    };
    // The middle of the glyph's area: 5 + 14 + 5 fills its 24 pixels across and 12 + 14 + 12 the
    // height of 38.
    const juce::Rectangle<int> glyph(300 - 8 - 24 + 5, 12, 14, 14);
    const juce::Rectangle<int> text(14, 4, 60, 30);
    EXPECT_NEAR(brightestIn(text), juce::Colour(0xFF8B9196).getBrightness(), 0.05f) << "placeholder";
    // The body's brightness is about 0.09 and the glyph's about 0.59, so 0.2 separates the two
    // clearly.
    EXPECT_LT(brightestIn(glyph), 0.2f) << "no glyph while empty";
    field.GetEditor().setText("WWWW", false);
    EXPECT_NEAR(brightestIn(text), juce::Colour(0xFFE6E6E6).getBrightness(), 0.05f) << "text";
    EXPECT_NEAR(brightestIn(glyph), juce::Colour(0xFF8B9196).getBrightness(), 0.05f) << "glyph";
    // x 150 is right of the short text and left of the glyph's area at 268, so nothing is drawn
    // over the body there.
    EXPECT_EQ(PixelAt(150, 19), juce::Colour(0xFF121417)) << "body";
}
}
