/*
 * Drives a toggle button with mouse and key events and checks two results separately: its on state
 * and the codes it posts. A recorder attached to the toggle collects the codes, and Flush delivers
 * what is pending before they are compared. Values coming from the device take another path, which
 * changes the state but posts nothing.
 */
#include "ButtonTestEvents.h"
#include "support/ParamPostRecorder.h"
#include "controls/buttons/LUMToggleButton.h"
#include <gtest/gtest.h>

using buttontest::MouseAt;

namespace
{
struct ToggleFixture : ::testing::Test
{
    ToggleFixture()
    {
        // The image area covers the left 40 of 100 pixels, so a press at (10, 10) hits it and one
        // at (80, 10) misses.
        toggle.setBounds(0, 0, 100, 40);
        toggle.imageArea = { 0, 0, 40, 40 };
    }
    LUMToggleButton toggle;
};
}

TEST_F(ToggleFixture, ClickAndDoubleClick)
{
    testsupport::ParamPostRecorder rec(toggle, ButtonClicked);
    toggle.mouseDown(MouseAt(toggle, { 10, 10 }));
    rec.Flush();
    EXPECT_TRUE(toggle.on);
    toggle.mouseUp(MouseAt(toggle, { 10, 10 }));
    toggle.mouseDown(MouseAt(toggle, { 10, 10 }, juce::ModifierKeys::leftButtonModifier, 2));
    rec.Flush();
    EXPECT_TRUE(toggle.on) << "the second click of a double click does not flip again";
    toggle.mouseDown(MouseAt(toggle, { 80, 10 }));
    rec.Flush();
    EXPECT_TRUE(toggle.pressed) << "outside both areas only the look changes";
    EXPECT_TRUE(toggle.on);
    // Flush returns the codes gathered since the recorder was made, not just the newest. The list
    // therefore covers all three presses, and the one outside the areas added nothing.
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ ButtonClicked, DoubleClick }));
}

TEST_F(ToggleFixture, RightClicksAndButtonFilter)
{
    testsupport::ParamPostRecorder rec(toggle, ButtonClicked);
    toggle.mouseDown(MouseAt(toggle, { 10, 10 }, buttontest::kRight));
    rec.Flush();
    EXPECT_FALSE(toggle.on) << "a right click never flips";
    toggle.modifierAssignable = 1;
    toggle.mouseDown(MouseAt(toggle, { 10, 10 }, buttontest::kRight));
    rec.Flush();
    toggle.acceptsRight = false;
    toggle.mouseDown(MouseAt(toggle, { 10, 10 }, buttontest::kRight));
    rec.Flush();
    // Of the three right presses one posts: the one made with a modifier assignable and right
    // clicks accepted.
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ ModifierRequested }));
}

TEST_F(ToggleFixture, Keys)
{
    // Up means on and down means off, so a key that would change nothing is reported as unhandled:
    // up while already on returns false. Space and return flip whatever the state is.
    struct
    {
        int key;
        juce::juce_wchar ch;
        bool startOn;
        bool handled;
        bool onAfter;
    } cases[] = {
        { juce::KeyPress::upKey, 0, false, true, true },
        { juce::KeyPress::upKey, 0, true, false, true },
        { juce::KeyPress::downKey, 0, true, true, false },
        { juce::KeyPress::downKey, 0, false, false, false },
        { juce::KeyPress::spaceKey, ' ', true, true, false },
        { juce::KeyPress::returnKey, 0, false, true, true },
        { 'x', 'x', false, false, false },
    };
    for (const auto& c : cases)
    {
        // Set directly, so that no row depends on the one before it.
        toggle.on = c.startOn;
        EXPECT_EQ(toggle.keyPressed(juce::KeyPress(c.key, 0, c.ch)), c.handled) << c.key;
        EXPECT_EQ(toggle.on, c.onAfter) << c.key;
    }
    toggle.spaceKey = false;
    EXPECT_FALSE(toggle.keyPressed(juce::KeyPress(juce::KeyPress::spaceKey, 0, ' ')));
    toggle.active = false;
    EXPECT_FALSE(toggle.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
}

TEST_F(ToggleFixture, InvertedValueAndStateColours)
{
    toggle.inverted = true;
    // With inverted set, the raw value is the opposite of the state: off reads as 1, and a raw 0
    // from SetValue turns the toggle on.
    EXPECT_EQ(toggle.GetRawValue(), 1);
    testsupport::ParamPostRecorder rec(toggle, ButtonClicked);
    toggle.SetValue(0, 0, {});
    EXPECT_TRUE(toggle.on);
    EXPECT_TRUE(rec.Flush().empty()) << "device updates post nothing";

    ToggleTextItem item;
    item.useStateColours = true;
    item.normalColour = juce::Colour(0xff000001);
    item.overColour = juce::Colour(0xff000002);
    item.pressedColour = juce::Colour(0xff000003);
    item.onColour = juce::Colour(0xff000004);
    // The states are added one at a time while the earlier ones stay set, which shows the
    // precedence: pressed beats mouse over, and mouse over beats on.
    EXPECT_EQ(toggle.ItemColour(item).getARGB(), 0xff000004u);
    toggle.mouseOver = true;
    EXPECT_EQ(toggle.ItemColour(item).getARGB(), 0xff000002u);
    toggle.pressed = true;
    EXPECT_EQ(toggle.ItemColour(item).getARGB(), 0xff000003u);
    toggle.SetParamName("Tuner");
    // The parameter name becomes the text of the toggle's first item. The local item above was
    // just passed to ItemColour and is not part of the toggle.
    EXPECT_EQ(toggle.items[0].text, "Tuner");
}

TEST_F(ToggleFixture, ModifierKey)
{
    testsupport::ParamPostRecorder rec(toggle, ButtonClicked);
    EXPECT_FALSE(toggle.keyPressed(juce::KeyPress('m', 0, 'm'))) << "no modifier available";
    toggle.modifierAssignable = 1;
    // Command+M is refused even with a modifier assignable, while Shift+M is taken. The single
    // code recorded below shows that the refused keys posted nothing.
    EXPECT_FALSE(toggle.keyPressed(juce::KeyPress('m', juce::ModifierKeys::commandModifier, 'm')));
    EXPECT_TRUE(toggle.keyPressed(juce::KeyPress('M', juce::ModifierKeys::shiftModifier, 'M')));
    rec.Flush();
    EXPECT_EQ(rec.codes, std::vector<uint32_t>({ ModifierRequested }));
    EXPECT_FALSE(toggle.on);
}
