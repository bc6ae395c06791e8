/*
 * Builds splitters from widget XML and by hand, then checks where they sit and what they tell
 * their owner. Positions are fractions of the travel, the window's extent less the splitter's own
 * thickness. The change log stands in for the owner and must be attached before the calls whose
 * codes it reads.
 */
#include "ButtonTestEvents.h"
#include "controls/layout/LUMWindowSplitter.h"
#include "support/PostedChangeLog.h"
#include <gtest/gtest.h>

using buttontest::MouseAt;

TEST(Splitter, BuilderReadsTheWidget)
{
    EXPECT_EQ(controls::BuildWindowSplitterFromWidget(nullptr), nullptr);
    const auto widget = juce::parseXML(R"(<Widget windowBounds="9 162 1007 479" width="1007" height="5"
        defaultPosition="1.5" clrCenterDot="ff00ff00" centerDotWidth="30"/>)");
    const auto s = controls::BuildWindowSplitterFromWidget(widget.get());
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->vertical) << "no \"vertical\": horizontal";
    // The corner comes from windowBounds and the size from width and height, so the bar is 5 high
    // while the span it moves in stays 479.
    EXPECT_EQ(s->getBounds(), juce::Rectangle<int>(9, 162, 1007, 5));
    EXPECT_EQ(s->windowBounds, juce::Rectangle<int>(9, 162, 1007, 479));
    EXPECT_DOUBLE_EQ(s->defaultPosition, 1.0);
    EXPECT_EQ(s->dotColour.getARGB(), 0xff00ff00u);
    EXPECT_EQ(s->backgroundColour.getARGB(), 0u) << "absent colours are 0";
    EXPECT_EQ(s->dotWidth, 30);
    EXPECT_EQ(s->stripeWidth, 0);
}

TEST(Splitter, PositionsWithinTheTravel)
{
    LUMWindowSplitter s;
    testsupport::PostedChangeLog<int> owner(s);
    s.vertical = false;
    s.windowBounds = { 9, 162, 1007, 479 };
    s.setBounds(9, 162, 1007, 5);
    s.defaultPosition = 0.65;
    // A fraction outside 0 to 1 selects defaultPosition instead of being clamped: 2.0 lands at
    // 470, not at the far end, 636.
    s.SetPosition(false, 2.0);
    EXPECT_EQ(s.getPosition(), juce::Point<int>(9, 470)) << "162 + round(0.65 * 474)";
    s.SetPosition(false, -0.1);
    EXPECT_EQ(s.getY(), 470);
    s.SetPosition(false, 1.0);
    EXPECT_EQ(s.getY(), 162 + 474);
    EXPECT_EQ(owner.Last().first, 0) << "no notification asked for";
    s.SetPosition(true, 0.0);
    EXPECT_EQ(owner.Last().first, (int) LUMWindowSplitter::Settled);
}

TEST(Splitter, DragIsClampedAndDoubleClickResets)
{
    juce::Component parent;
    parent.setSize(600, 300);
    LUMWindowSplitter s;
    testsupport::PostedChangeLog<int> owner(s);
    parent.addAndMakeVisible(s);
    s.windowBounds = { 100, 10, 400, 200 };
    s.setBounds(300, 10, 6, 200);
    s.defaultPosition = 0.5;

    s.mouseDown(MouseAt(s, { 3, 50 }));
    EXPECT_TRUE(s.dragging);
    auto far = MouseAt(s, { 3, 50 });
    // The event position is relative to the splitter at x 300, so -500 means x -200 in the parent,
    // left of the travel's start at 100.
    s.mouseDrag(far.withNewPosition(juce::Point<float>(-500.0f, 90.0f)));
    EXPECT_EQ(s.getPosition(), juce::Point<int>(100, 10)) << "clamped to the left edge of the travel";
    EXPECT_EQ(owner.Last().first, (int) LUMWindowSplitter::Moved);
    s.mouseUp(MouseAt(s, { 3, 50 }));
    EXPECT_FALSE(s.dragging);
    EXPECT_EQ(owner.Last().first, (int) LUMWindowSplitter::Settled);

    // The last argument is the click count. The travel is 400 - 6 = 394, so the default 0.5 gives
    // x 297.
    s.mouseDown(MouseAt(s, { 3, 50 }, juce::ModifierKeys::leftButtonModifier, 2));
    EXPECT_EQ(s.getX(), 100 + juce::roundToInt(0.5 * 394));
    EXPECT_EQ(owner.Last().first, (int) LUMWindowSplitter::Settled);
}
