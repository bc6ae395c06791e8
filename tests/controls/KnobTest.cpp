/*
 * Drives a rotary knob with made-up mouse, wheel and key events and checks the angle, the raw
 * value and the notifications that follow. A press arms a turn, drags move the angle within its
 * limits, and the release delivers the last change. Changes are posted for the message loop, so
 * tests call Flush() after an event to deliver them; its result holds the codes gathered since the
 * recorder was made or its list last cleared. That is why one list at the end can cover a whole
 * series of events.
 */
#include "ButtonTestEvents.h"
#include "support/ParamPostRecorder.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include <gtest/gtest.h>

using buttontest::MouseAt;

namespace
{
// A 100 x 100 knob whose pointer area is the whole knob, rotating 270 degrees.
struct KnobFixture : ::testing::Test
{
    KnobFixture()
    {
        knob.setBounds(0, 0, 100, 100);
        knob.face.pointerRect = { 0.0f, 0.0f, 100.0f, 100.0f };
        knob.SetRotationRange(270.0f);
    }
    void Drag(juce::Point<int> from, std::initializer_list<juce::Point<int>> path,
              juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        knob.mouseDown(MouseAt(knob, from, mods));
        for (auto p : path)
            knob.mouseDrag(MouseAt(knob, p, mods));
        // initializer_list has no back(), and an empty path has no last point, so the release then
        // falls on the press point.
        knob.mouseUp(MouseAt(knob, path.size() ? *(path.end() - 1) : from, mods));
    }
    LUMRotaryKnob knob;
};
}

TEST_F(KnobFixture, PositionsAndValues)
{
    knob.SetPosition(200);
    EXPECT_FLOAT_EQ(knob.GetAngle(), knob.maxAngle) << "200 acts as 127";
    EXPECT_EQ(knob.GetRawValue(), 65534);
    knob.SetPosition(0);
    EXPECT_EQ(knob.GetRawValue(), 0);

    knob.valueKind = 1;
    knob.range.minimum = 0.0f;
    knob.range.maximum = 10.0f;
    knob.SetPosition(127);
    EXPECT_EQ(knob.GetRawValue(), 10) << "integer mode never goes past the maximum";

    // With both limits at 0.3 the travel is zero, so no fraction can be worked out by division and
    // the raw value falls to 0.
    knob.minAngle = knob.maxAngle = 0.3f;
    EXPECT_EQ(knob.GetRawValue(), 0) << "equal limits";
}

TEST_F(KnobFixture, LinearDragTurnsAndStopsAtLimits)
{
    testsupport::ParamPostRecorder rec(knob);
    knob.SetPosition(0);
    Drag({ 50, 50 }, { { 60, 50 } });
    EXPECT_NEAR(knob.GetAngle(), knob.minAngle + 1.5f * 10.0f / 180.0f, 1e-5f);
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ ValueChanged }));

    // Past the maximum the reference stays where the limit was reached.
    knob.SetPosition(127);
    // The knob already stands at its maximum, so the limit counts as reached at the press point, x
    // = 50. Moving back from 100 to 80 is still right of it; only 40, 10 pixels to its left, turns
    // the knob down.
    knob.mouseDown(MouseAt(knob, { 50, 50 }));
    rec.Flush();
    knob.mouseDrag(MouseAt(knob, { 100, 50 }));
    EXPECT_FLOAT_EQ(knob.GetAngle(), knob.maxAngle) << "nothing turns beyond the limit";
    knob.mouseDrag(MouseAt(knob, { 80, 50 }));
    EXPECT_FLOAT_EQ(knob.GetAngle(), knob.maxAngle) << "still beyond the point where the limit was reached";
    knob.mouseDrag(MouseAt(knob, { 40, 50 }));
    EXPECT_LT(knob.GetAngle(), knob.maxAngle);
    knob.mouseUp(MouseAt(knob, { 40, 50 }));

    // Fine drags move less; no drag without an editable binding or outside the pointer area.
    const float start = knob.GetAngle();
    // The command key lowers the factor from 1.5 to 0.1: 20 pixels to the left take off about
    // 0.011 radians instead of 0.167.
    Drag({ 50, 50 }, { { 30, 50 } },
         juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::commandModifier));
    EXPECT_NEAR(knob.GetAngle(), start - 0.1f * 20.0f / 180.0f, 1e-5f);
    knob.editable = 0;
    const float held = knob.GetAngle();
    Drag({ 50, 50 }, { { 0, 50 } });
    EXPECT_FLOAT_EQ(knob.GetAngle(), held);
    knob.editable = 1;
    knob.face.pointerRect = { 0.0f, 0.0f, 10.0f, 10.0f };
    Drag({ 50, 50 }, { { 0, 50 } });
    EXPECT_FLOAT_EQ(knob.GetAngle(), held);
}

// A drag posts its changes for the message loop; letting go delivers the last one at once, while device values still
// leave the knob alone, so that the angle let go at is the one read.
TEST_F(KnobFixture, LettingGoDeliversTheDragsChangeAtOnce)
{
    testsupport::ParamPostRecorder rec(knob);
    knob.SetPosition(0);
    knob.mouseDown(MouseAt(knob, { 50, 50 }));
    // Delivers whatever the set-up and the press posted, so that the list cleared next stays empty
    // until the drag.
    knob.dispatchPendingMessages();
    rec.codes.clear();
    knob.mouseDrag(MouseAt(knob, { 70, 50 }));
    EXPECT_TRUE(rec.codes.empty()) << "posted for the message loop while dragging";
    knob.mouseUp(MouseAt(knob, { 70, 50 }));
    // The list is read directly: Flush() would deliver the change itself and hide whether mouseUp
    // had done so.
    EXPECT_EQ(rec.codes, std::vector<uint32_t>({ ValueChanged })) << "delivered on letting go";
}

// A turn is a gesture: the press on the pointer begins it and the release ends it, after the turn's last value was
// delivered, so the listener has the value the knob was let go at before it hears the end. A press that turns
// nothing (the menu button, outside the pointer, a disabled knob) neither begins nor ends one.
TEST(KnobGesture, ATurnIsOneGestureEndingAfterItsLastValue)
{
    using Calls = std::vector<std::string>;
    struct Case
    {
        const char* name;
        juce::ModifierKeys mods;
        juce::Rectangle<float> pointer;
        bool enabled;
        std::vector<juce::Point<int>> path;
        Calls want;
    };
    const auto left = juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier);
    const juce::Rectangle<float> whole { 0.0f, 0.0f, 100.0f, 100.0f }, corner { 0.0f, 0.0f, 10.0f, 10.0f };
    // The two moves of the first case give a single "value", since the pending change is delivered
    // once, on release. In the second case nothing moved, so there is no value to send between
    // begin and end.
    const Case cases[] = {
        { "turned", left, whole, true, { { 60, 50 }, { 70, 50 } }, { "began", "value", "ended" } },
        { "pressed and let go", left, whole, true, {}, { "began", "ended" } },
        { "menu button", buttontest::kRight, whole, true, {}, { "acted 13 0" } },
        { "outside the pointer", left, corner, true, { { 70, 50 } }, {} },
        { "disabled", left, whole, false, { { 70, 50 } }, {} },
    };
    for (const auto& c : cases)
    {
        LUMRotaryKnob turned;
        turned.setBounds(0, 0, 100, 100);
        turned.face.pointerRect = c.pointer;
        turned.SetRotationRange(270.0f);
        turned.setEnabled(c.enabled);
        buttontest::CallRecorder calls(turned);
        turned.mouseDown(MouseAt(turned, { 50, 50 }, c.mods));
        for (auto p : c.path)
            turned.mouseDrag(MouseAt(turned, p, c.mods));
        turned.mouseUp(MouseAt(turned, c.path.empty() ? juce::Point<int>(50, 50) : c.path.back(), c.mods));
        EXPECT_EQ(calls.calls, c.want) << c.name;
    }
}

TEST_F(KnobFixture, CircularDragFollowsPointerAngle)
{
    knob.dragMode = LUMRotaryKnob::CircularDrag;
    // 64 of 127 is about the middle, almost straight up. Circular mode takes the pointer's
    // direction as the angle, so a move to the right of the centre ends at a quarter turn,
    // whatever the small offset at the start.
    knob.SetPosition(64);
    Drag({ 50, 10 }, { { 90, 50 } });
    EXPECT_NEAR(knob.GetAngle(), juce::MathConstants<float>::halfPi, 1e-5f);
    // The press points straight up yet does not turn the knob back, and (52, 48) is only 4 + 4 = 8
    // from the centre, measured squared.
    Drag({ 50, 10 }, { { 52, 48 } });
    EXPECT_NEAR(knob.GetAngle(), juce::MathConstants<float>::halfPi, 1e-5f) << "a pointer at the centre is ignored";
    // Alt swaps the drag mode for the event: linear from here.
    Drag({ 50, 10 }, { { 50, 28 } },
         juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier));
    EXPECT_NEAR(knob.GetAngle(), juce::MathConstants<float>::halfPi - 1.5f * 18.0f / 180.0f, 1e-5f);
}

TEST_F(KnobFixture, WheelStepsOncePerEvent)
{
    testsupport::ParamPostRecorder rec(knob);
    juce::MouseWheelDetails down {};
    // A negative deltaY counts as up and 0 as down, before wheelReversed swaps the two.
    down.deltaY = 0.0f;
    juce::MouseWheelDetails up {};
    up.deltaY = -0.5f;
    knob.mouseWheelMove(MouseAt(knob, { 5, 5 }, {}, 1, 5000), up);
    rec.Flush();
    // Same time stamp, 5000, as the event before, so it is dropped as a repeat; the later events
    // each carry a new time.
    knob.mouseWheelMove(MouseAt(knob, { 5, 5 }, {}, 1, 5000), up);
    rec.Flush();
    knob.mouseWheelMove(MouseAt(knob, { 5, 5 }, {}, 1, 5001), down);
    rec.Flush();
    knob.mouseWheelMove(MouseAt(knob, { 5, 5 }, juce::ModifierKeys::commandModifier, 1, 5002), down);
    rec.Flush();
    knob.stepping.wheelReversed = 1;
    knob.mouseWheelMove(MouseAt(knob, { 5, 5 }, {}, 1, 5003), down);
    rec.Flush();
    knob.stepping.wheelEnabled = 0;
    knob.mouseWheelMove(MouseAt(knob, { 5, 5 }, {}, 1, 5004), down);
    rec.Flush();
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ StepUp, StepDown, StepDownAlternate, StepUp }));
}

TEST_F(KnobFixture, KeysAndClicks)
{
    testsupport::ParamPostRecorder rec(knob);
    EXPECT_TRUE(knob.keyPressed(juce::KeyPress(juce::KeyPress::upKey)));
    rec.Flush();
    // stepMode 2 turns a plain down key into the alternate step, which the wheel test gets with
    // the command key.
    knob.stepping.stepMode = 2;
    EXPECT_TRUE(knob.keyPressed(juce::KeyPress(juce::KeyPress::downKey)));
    rec.Flush();
    EXPECT_FALSE(knob.keyPressed(juce::KeyPress('m', 0, 'm'))) << "no modifier available";
    rec.Flush();
    knob.modifierAssignable = 1;
    // A false result leaves the key to other handlers: with the command key held, M is not the
    // knob's shortcut.
    EXPECT_FALSE(knob.keyPressed(juce::KeyPress('m', juce::ModifierKeys::commandModifier, 'm')));
    rec.Flush();
    EXPECT_TRUE(knob.keyPressed(juce::KeyPress('M', 0, 'M')));
    rec.Flush();
    EXPECT_FALSE(knob.keyPressed(juce::KeyPress('g', 0, 'g'))) << "no switch button";
    rec.Flush();
    EXPECT_FALSE(knob.keyPressed(juce::KeyPress(juce::KeyPress::returnKey))) << "no readout";
    rec.Flush();

    knob.mouseDown(MouseAt(knob, { 5, 5 }, buttontest::kRight));
    rec.Flush();
    // The right button asks for the modifier while this is on and for the context menu once it is
    // off.
    knob.rightClickOpensModifier = 0;
    knob.mouseDown(MouseAt(knob, { 5, 5 }, buttontest::kRight));
    rec.Flush();
    knob.mouseDown(MouseAt(knob, { 5, 5 }, juce::ModifierKeys::leftButtonModifier, 2));
    rec.Flush();
    knob.mouseDown(
        MouseAt(knob, { 5, 5 },
                juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::commandModifier), 2));
    rec.Flush();
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ StepUp, StepDownAlternate, ModifierRequested, ModifierRequested,
                                                   ContextMenuRequested, DoubleClick }));

    knob.setEnabled(false);
    EXPECT_FALSE(knob.keyPressed(juce::KeyPress(juce::KeyPress::upKey)));
    rec.Flush();
}

TEST_F(KnobFixture, SwitchAndCaptionCompanions)
{
    testsupport::ParamPostRecorder rec(knob);
    knob.SetSwitchButton(std::make_unique<juce::ToggleButton>());
    knob.SetCaptionLabel(std::make_unique<LUMLabelComponent>());
    knob.SetParamName("Drive");
    EXPECT_EQ(knob.captionLabel->getText(), "Drive");
    knob.SetSecondaryState(1);
    EXPECT_EQ(knob.GetSecondaryState(), 1);
    knob.buttonClicked(knob.switchButton.get());
    rec.Flush();
    auto& caption = *knob.captionLabel;
    // The knob gets an event whose component is the caption, and answers a single press with
    // Activated and a double one with DoubleClick.
    knob.mouseDown(MouseAt(caption, { 1, 1 }));
    rec.Flush();
    knob.mouseDown(MouseAt(caption, { 1, 1 }, juce::ModifierKeys::leftButtonModifier, 2));
    rec.Flush();
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ SecondaryClicked, Activated, DoubleClick }));
    EXPECT_TRUE(knob.keyPressed(juce::KeyPress('g', 0, 'g')));
    rec.Flush();
}

TEST_F(KnobFixture, DeviceUpdatesAndTheDisableMarker)
{
    knob.SetPosition(0);
    knob.mouseDown(MouseAt(knob, { 50, 50 }));
    knob.SetValue(0, 127, "5.0");
    EXPECT_FLOAT_EQ(knob.GetAngle(), knob.minAngle) << "held while the user drags";
    // A press holds off device values, 127 included, until an enabled modifier lifts the hold in
    // the middle of the turn.
    knob.modifierEnabled = 1;
    knob.SetValue(0, 127, "5.0");
    EXPECT_FLOAT_EQ(knob.GetAngle(), knob.maxAngle) << "an enabled modifier moves it anyway";
    knob.mouseUp(MouseAt(knob, { 50, 50 }));

    knob.disableMarker = true;
    knob.disableMarkerChar = '(';
    knob.disabledTooltip = "not in use";
    knob.setTooltip("Gain");
    knob.SetValue(0, 0, "(off)");
    EXPECT_FALSE(knob.isEnabled());
    EXPECT_EQ(knob.getTooltip(), "not in use");
    // The marker counts only as the first character, so this text enables the knob again and the
    // earlier tooltip returns.
    knob.SetValue(0, 0, "1 (x)");
    EXPECT_TRUE(knob.isEnabled());
    EXPECT_EQ(knob.getTooltip(), "Gain");
}
