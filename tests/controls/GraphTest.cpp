/*
 * Tests the graph's geometry functions with plain numbers, then the graph and the progress bar by
 * painting them. The pixels sampled from the graph follow from the same arithmetic as the geometry
 * cases, so a change to bar layout or point spacing touches both groups. Unpainted pixels are
 * transparent, so an alpha of 0 means that nothing was drawn there.
 */
#include "controls/graph/GraphGeometry.h"
#include "controls/graph/LUMGraphDisplay.h"
#include "controls/graph/LUMProgressBar.h"
#include <gtest/gtest.h>

namespace
{
juce::Image Snapshot(juce::Component& c)
{
    return c.createComponentSnapshot(c.getLocalBounds(), false);
}

GraphCurve& AddCurve(LUMGraphDisplay& graph, std::initializer_list<float> values, juce::Colour colour)
{
    // SetCurveCount takes the highest index, so passing the present size adds exactly one curve:
    // with two curves, index 2 is new.
    graph.SetCurveCount(graph.curves.size());
    auto& curve = *graph.curves.getLast();
    curve.SetValues(values.begin(), (int) values.size());
    // A new curve starts with a draw count of 0; -1 has all its values drawn.
    curve.drawCount = -1;
    curve.colour = colour;
    return curve;
}
}

// Without a centred zero, y runs from 100 at value 0 to 0 at value 1, so 0.25 gives 75. With it, 0
// sits at 50 and 1.5 gives 50 - 75 = -25. Snapping limits the result to 0..100, turning -25 into 0
// and 150 into 100.
TEST(GraphGeometry, PointHeights)
{
    struct Case
    {
        float value;
        bool centreZero, snap;
        float y;
    };
    const Case cases[] = {
        { 0.0f, false, true, 100.0f }, { 1.0f, false, true, 0.0f },    { 0.25f, false, true, 75.0f },
        { 0.0f, true, true, 50.0f },   { -1.0f, true, true, 100.0f },  { 1.5f, true, true, 0.0f },
        { 1.5f, true, false, -25.0f }, { -0.5f, false, true, 100.0f }, { -0.5f, false, false, 150.0f },
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(controls::GraphPointY(c.value, 100.0f, c.centreZero, c.snap), c.y)
            << c.value << " centre " << c.centreZero << " snap " << c.snap;
}

TEST(GraphGeometry, BarsAndSpacing)
{
    // Four bars have five one-pixel gaps, outer edges included: (102 - 5) / 4 = 24.25 wide, and a
    // step is that plus 1.
    const auto gapped = controls::LayoutBars(4, 102.0f, true);
    EXPECT_FLOAT_EQ(gapped.width, 24.25f);
    EXPECT_FLOAT_EQ(1.0f + 3.0f * gapped.step, 76.75f) << "bars start at 1, 26.25, 51.5, 76.75";
    const auto plain = controls::LayoutBars(4, 102.0f, false);
    EXPECT_FLOAT_EQ(plain.width, 25.0f);
    EXPECT_FLOAT_EQ(plain.step, 25.0f);
    EXPECT_FLOAT_EQ(controls::LayoutBars(0, 102.0f, true).width, 0.0f) << "no bars, no division by zero";

    // Five points have four spaces between them, so 100 / 4 = 25.
    EXPECT_FLOAT_EQ(controls::PointSpacing(100.0f, 5), 25.0f);
    EXPECT_FLOAT_EQ(controls::PointSpacing(100.0f, 1), 0.0f) << "one point, no division by zero";
    EXPECT_FLOAT_EQ(controls::PointSpacing(100.0f, 0), 0.0f);
}

TEST(GraphGeometry, CursorValueOnALogScale)
{
    struct Case
    {
        float low, high, x, width;
        int value;
    };
    // The value is low * (high / low)^(x / width): halfway from 20 to 20000 it is 20 * sqrt(1000),
    // about 632, and x = -1 gives about 19.3. A width of 0 yields the low end, and a zero at
    // either end of the scale yields 0. 2147483520 is the largest float below 2^31, so 1e30 is
    // held within the int range.
    const Case cases[] = {
        { 20.0f, 20000.0f, 100.0f, 200.0f, 632 },   { 20.0f, 20000.0f, 0.0f, 200.0f, 20 },
        { 20.0f, 20000.0f, 200.0f, 200.0f, 20000 }, { 20.0f, 20000.0f, -1.0f, 200.0f, 19 },
        { 20.0f, 20000.0f, 50.0f, 0.0f, 20 },       { 0.0f, 20000.0f, 50.0f, 200.0f, 0 },
        { 20.0f, 0.0f, 50.0f, 200.0f, 0 },          { 1.0f, 1.0e30f, 200.0f, 200.0f, 2147483520 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(controls::CursorValue(c.low, c.high, c.x, c.width), c.value)
            << c.low << ".." << c.high << " at " << c.x << " of " << c.width;
    EXPECT_EQ(controls::CursorText(632, "Hz"), "632 Hz");
}

TEST(GraphDisplay, CurveCountOnlyGrows)
{
    LUMGraphDisplay graph;
    graph.SetCurveCount(2);
    ASSERT_EQ(graph.curves.size(), 3);
    graph.SetCurveCount(1);
    graph.SetCurveCount(-4);
    EXPECT_EQ(graph.curves.size(), 3);
    const auto& curve = *graph.curves[0];
    EXPECT_EQ(curve.drawCount, 0);
    EXPECT_EQ(curve.markerIndex, -1);
    EXPECT_EQ(curve.colour, juce::Colour(0xFFF5F5F5));
    EXPECT_TRUE(curve.visible);
}

TEST(GraphDisplay, BarsAtTheirPlaces)
{
    LUMGraphDisplay graph;
    graph.setSize(102, 40);
    graph.barMode = 1;
    AddCurve(graph, { 1.0f, 0.5f, 0.0f, 1.0f }, juce::Colours::red);
    // The bars begin at 1, 26.25, 51.5 and 76.75 and are 24.25 wide, so x = 12, 38, 63 and 90 each
    // fall well inside one. The half bar covers y 20 to 40.
    const auto image = Snapshot(graph);
    EXPECT_EQ(image.getPixelAt(12, 5), juce::Colours::red) << "first bar full height";
    EXPECT_EQ(image.getPixelAt(38, 5).getAlpha(), 0) << "second bar only half high";
    EXPECT_EQ(image.getPixelAt(38, 35), juce::Colours::red);
    EXPECT_EQ(image.getPixelAt(63, 35).getAlpha(), 0) << "zero bar";
    // The gap straddles two pixels, each partly covered by the bar next to it, so alpha is below
    // 255 rather than 0.
    EXPECT_LT(image.getPixelAt(25, 20).getAlpha(), 255) << "one-pixel gap after the first bar (x 25.25..26.25)";
    EXPECT_LT(image.getPixelAt(26, 20).getAlpha(), 255);
    EXPECT_EQ(image.getPixelAt(90, 20), juce::Colours::red);
}

TEST(GraphDisplay, LinesPerCurveAndConcatenated)
{
    LUMGraphDisplay graph;
    graph.setSize(100, 50);
    auto& first = AddCurve(graph, { 0.5f, 0.5f, 0.5f }, juce::Colours::red);
    // At three pixels thick, the line at y 25 covers the sampled pixel completely, which the exact
    // colour match needs.
    first.thickness = 3.0f;
    auto& second = AddCurve(graph, { 0.1f, 0.1f }, juce::Colours::blue);
    second.thickness = 3.0f;
    auto image = Snapshot(graph);
    EXPECT_EQ(image.getPixelAt(80, 25), juce::Colours::red) << "each curve spans the whole width";
    EXPECT_EQ(image.getPixelAt(80, 45), juce::Colours::blue);

    // Joined, the 3 + 2 points are 25 apart: x 0, 25 and 50 at y 25, then 75 and 100 at y 45. So x
    // = 90 is on the lower stretch and nothing remains at 80,25.
    graph.concatenate = true;
    image = Snapshot(graph);
    EXPECT_EQ(image.getPixelAt(25, 25), juce::Colours::blue) << "one line in the last curve's colour";
    EXPECT_EQ(image.getPixelAt(90, 45), juce::Colours::blue);
    EXPECT_EQ(image.getPixelAt(80, 25).getAlpha(), 0) << "the first curve takes only the first half";
}

TEST(GraphDisplay, CountsBeyondTheValuesAreGuarded)
{
    LUMGraphDisplay graph;
    graph.setSize(60, 30);
    auto& curve = AddCurve(graph, { 0.5f }, juce::Colours::green);
    // Only one value stands behind this count of 50, and curve 1 below has a count of 7 with no
    // values set.
    curve.drawCount = 50;
    curve.markerEnabled = true;
    curve.markerIndex = 0;
    graph.SetCurveCount(1);
    graph.curves[1]->count = 7; // a count without values
    graph.curves[1]->drawCount = -1;
    for (int mode = 0; mode < 3; ++mode)
    {
        graph.barMode = mode == 1 ? 1 : 0;
        graph.concatenate = mode == 2;
        Snapshot(graph); // no read past the values, no division by zero (checked under the sanitizers)
    }
    EXPECT_FLOAT_EQ(curve.markerY, 15.0f) << "the single point carries the marker";
}

namespace
{
// Whether any pixel of the area is drawn.
bool AnyDrawn(const juce::Image& image, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt(x, y).getAlpha() > 0)
                return true;
    return false;
}
}

// The cursor and its reading stand only where the mouse is over the graph; its text, at the top left, would
// otherwise lie on the curves all the time, and a scale from zero reads nothing worth showing.
TEST(GraphDisplay, CursorFollowsTheMouse)
{
    LUMGraphDisplay graph;
    graph.setSize(200, 40);
    graph.cursor = true;
    graph.cursorLow = 20.0f;
    graph.cursorHigh = 20000.0f;
    graph.cursorColour = juce::Colours::white;
    graph.cursorFont = juce::Font(12.0f);
    const auto mouseAt = [&graph](float x) {
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), { x, 20.0f }, {}, 0.0f, 0.0f, 0.0f,
                                0.0f, 0.0f, &graph, &graph, juce::Time(), { x, 20.0f }, juce::Time(), 0, false);
    };
    // The text row ends at x 90 and y 13, and the line is probed at x 100, y 30, so neither can be
    // mistaken for the other.
    const juce::Rectangle<int> textRow(0, 0, 90, 13), lineFoot(100, 30, 1, 1);
    EXPECT_EQ(graph.mouseX, -1);
    auto image = Snapshot(graph);
    EXPECT_FALSE(AnyDrawn(image, graph.getLocalBounds())) << "no cursor before the mouse comes over the graph";
    graph.mouseMove(mouseAt(100.0f));
    image = Snapshot(graph);
    EXPECT_TRUE(AnyDrawn(image, lineFoot)) << "the cursor line";
    EXPECT_TRUE(AnyDrawn(image, textRow)) << "the reading";
    graph.mouseExit(mouseAt(-1.0f));
    EXPECT_FALSE(AnyDrawn(Snapshot(graph), graph.getLocalBounds())) << "the mouse has left";
    graph.cursorLow = 0.0f;
    graph.mouseMove(mouseAt(100.0f));
    image = Snapshot(graph);
    EXPECT_TRUE(AnyDrawn(image, lineFoot)) << "the cursor line";
    EXPECT_FALSE(AnyDrawn(image, textRow)) << "no reading on a scale from zero";
}

TEST(ProgressBar, TextReplacesThePercentageForGood)
{
    // Catches the text that the bar hands to its look and feel, so the test compares strings
    // instead of pixels. Painting is what fills it, hence a snapshot before each comparison.
    struct TextRecorder : juce::LookAndFeel_V4
    {
        void drawProgressBar(juce::Graphics&, juce::ProgressBar&, int, int, double, const juce::String& text) override
        {
            shown = text;
        }
        juce::String shown;
    } look;
    LUMProgressBar bar;
    bar.setLookAndFeel(&look);
    bar.setSize(100, 20);
    EXPECT_DOUBLE_EQ(bar.progressValue, 0.0);
    Snapshot(bar);
    EXPECT_EQ(look.shown, "0%");
    bar.SetText("Sending");
    Snapshot(bar);
    EXPECT_EQ(look.shown, "Sending");
    bar.SetText({});
    Snapshot(bar);
    EXPECT_EQ(look.shown, "") << "an empty text brings no percentage back";
    bar.setLookAndFeel(nullptr);

    bar.m_scale = 1.5;
    bar.ApplyScale(true);
    // The size set above stays the unscaled one; the transform enlarges it, to 150 by 30.
    EXPECT_EQ(bar.m_unscaledBounds, juce::Rectangle<int>(0, 0, 100, 20));
    EXPECT_EQ(bar.getTransform(), juce::AffineTransform::scale(1.5f));
}
