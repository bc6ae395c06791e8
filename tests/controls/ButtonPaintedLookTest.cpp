/*
 * Checks with a table which colour sets and which opacity a painted button takes in its various
 * states. Each row holds the state flags and the expected look; the test copies the flags into a
 * state, adds three fixed opacities and compares shape, caption and opacity with the row.
 */
#include "controls/buttons/PaintedButtonLook.h"
#include <gtest/gtest.h>

using controls::ButtonColourSet;
using controls::ChoosePaintedButtonLook;
using controls::PaintedButtonLook;
using controls::PaintedButtonState;

namespace
{
// Short names keep the rows readable. In an expected look the first set is for the shape and the
// second for the caption, so { D, O, 1.0f } is a Down shape with an Over caption.
constexpr auto N = ButtonColourSet::Normal;
constexpr auto O = ButtonColourSet::Over;
constexpr auto D = ButtonColourSet::Down;
constexpr auto P = ButtonColourSet::Pressed;

struct LookCase
{
    const char* row;
    // The rows fill these flags by position, so a change of order here would silently give every
    // row another meaning.
    bool toggling, on, over, down, useOpacity, hasOver, hasPressed, overWhenOn, labelOnly;
    PaintedButtonLook expected;
};

// One case per state row, plus the fall-throughs that show which condition is missing.
const LookCase kCases[] = {
    // toggling
    { "toggling, opacity, on", true, true, true, true, true, true, true, true, false, { N, N, 0.3f } },
    { "toggling, opacity, off", true, false, true, false, true, true, true, true, false, { N, N, 0.8f } },
    { "toggling, held with pressed colours", true, true, true, true, false, true, true, true, false, { P, P, 1.0f } },
    { "toggling, held without pressed colours keeps its look",
      true,
      false,
      true,
      true,
      false,
      true,
      false,
      true,
      false,
      { O, O, 1.0f } },
    { "on, over, label only", true, true, true, false, false, true, false, true, true, { D, O, 1.0f } },
    { "on, over", true, true, true, false, false, true, false, true, false, { O, O, 1.0f } },
    { "on, over, not over when on", true, true, true, false, false, true, false, false, false, { D, D, 1.0f } },
    { "on, over without over colours", true, true, true, false, false, false, false, true, false, { D, D, 1.0f } },
    { "on, idle", true, true, false, false, false, true, true, true, false, { D, D, 1.0f } },
    { "off, over, label only", true, false, true, false, false, true, false, true, true, { N, O, 1.0f } },
    { "off, over", true, false, true, false, false, true, false, false, false, { O, O, 1.0f } },
    { "off, over without over colours", true, false, true, false, false, false, false, true, false, { N, N, 1.0f } },
    { "off, idle", true, false, false, false, false, true, true, true, false, { N, N, 1.0f } },
    // not toggling
    { "push, opacity, down", false, false, true, true, true, true, true, true, false, { N, N, 0.3f } },
    { "push, opacity, over", false, false, true, false, true, true, true, true, false, { N, N, 0.5f } },
    { "push, opacity, idle", false, false, false, false, true, true, true, true, false, { N, N, 0.8f } },
    { "push, down with pressed colours", false, false, true, true, false, true, true, true, false, { D, D, 1.0f } },
    { "push, down without over colours", false, false, true, true, false, false, false, true, false, { D, D, 1.0f } },
    { "push, over, label only", false, false, true, false, false, true, false, true, true, { N, O, 1.0f } },
    { "push, over", false, false, true, false, false, true, false, true, false, { O, O, 1.0f } },
    { "push, over without over colours", false, false, true, false, false, false, false, true, false, { N, N, 1.0f } },
    { "push, idle", false, true, false, false, false, true, true, true, false, { N, N, 1.0f } },
};
}

TEST(PaintedButtonLook, EveryStateRow)
{
    for (const auto& c : kCases)
    {
        PaintedButtonState s;
        s.toggling = c.toggling;
        // This counts only for a toggling button: the idle push row has it set and still expects
        // the Normal colours.
        s.on = c.on;
        s.over = c.over;
        s.down = c.down;
        s.useOpacity = c.useOpacity;
        s.hasOverColours = c.hasOver;
        // A held toggling button takes the Pressed colours if it has them, while a held push
        // button takes Down either way.
        s.hasPressedColours = c.hasPressed;
        // Matters while the button is on: the "on, over" look drops from Over to Down without it,
        // but "off, over" stays Over.
        s.overWhenToggledOn = c.overWhenOn;
        s.mouseOverChangesLabelOnly = c.labelOnly;
        // Three different values, so the result tells which one was picked. For example, the push
        // rows with useOpacity expect 0.3 when down, 0.5 when over and 0.8 when idle, all with
        // Normal colours; rows without useOpacity expect 1.0.
        s.opacityNormal = 0.8f;
        s.opacityDown = 0.3f;
        s.opacityOver = 0.5f;
        const auto look = ChoosePaintedButtonLook(s);
        // The row name is printed with a failure, and the loop goes on, so one run shows every row
        // that differs.
        EXPECT_EQ(look.shape, c.expected.shape) << c.row;
        EXPECT_EQ(look.caption, c.expected.caption) << c.row;
        EXPECT_FLOAT_EQ(look.opacity, c.expected.opacity) << c.row;
    }
}
