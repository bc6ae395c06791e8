#include "t3kview/WindowRules.h"
#include <gtest/gtest.h>

namespace t3kview
{
TEST(WindowRules, FirstPlacementBesideTheHostInsideTheUserArea)
{
    const DisplayArea screen { { 0, 0, 1920, 1080 }, { 0, 0, 1920, 1040 } };
    const DisplayArea right { { 1920, 0, 1280, 1024 }, { 1920, 24, 1280, 1000 } };
    const struct
    {
        juce::Rectangle<int> host;
        juce::Point<int> size;
        std::vector<DisplayArea> displays;
        juce::Rectangle<int> placed;
    } cases[] = {
        { { 100, 50, 800, 600 }, { 1280, 960 }, { screen }, { 160, 80, 1280, 960 } },
        // It would pass the right edge: 60 left of the host.
        { { 600, 50, 800, 600 }, { 1280, 960 }, { screen }, { 540, 80, 1280, 960 } },
        // Still too wide at the left: clamped into the area.
        { { 1500, 50, 400, 300 }, { 1280, 960 }, { screen }, { 640, 80, 1280, 960 } },
        // Taller than the area: cut to it and moved to its top.
        { { 0, 0, 400, 300 }, { 1280, 1200 }, { screen }, { 60, 0, 1280, 1040 } },
        // The host mostly on the right display.
        { { 2000, 100, 800, 600 }, { 640, 480 }, { screen, right }, { 2060, 160, 640, 480 } },
        // No display: the proposal as it is.
        { { 100, 50, 800, 600 }, { 1280, 960 }, {}, { 160, 110, 1280, 960 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstPlacement(c.host, c.size, c.displays), c.placed) << c.host.toString();
}

TEST(WindowRules, ResizeKeepsTheViewProportions)
{
    const juce::BorderSize<int> border(26, 0, 0, 0);
    const juce::Rectangle<int> previous(100, 100, 1280, 932 + 26);
    const juce::Rectangle<int> noLimits;
    const struct
    {
        juce::Rectangle<int> proposed;
        DraggedEdges edges;
        juce::Rectangle<int> result;
    } cases[] = {
        // The right edge sets the height, the bottom edge the width.
        { { 100, 100, 640, 958 }, { false, false, false, true }, { 100, 100, 640, 466 + 26 } },
        { { 100, 100, 1280, 1864 + 26 }, { false, false, true, false }, { 100, 100, 2560, 1864 + 26 } },
        // The left edge keeps the right edge still.
        { { 740, 100, 640, 958 }, { false, true, false, false }, { 740, 100, 640, 466 + 26 } },
        // A corner takes the larger scale.
        { { 100, 100, 1920, 958 }, { false, false, true, true }, { 100, 100, 1920, 1398 + 26 } },
        // Never below half the design size.
        { { 100, 100, 200, 200 }, { false, false, true, true }, { 100, 100, 640, 466 + 26 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaledWindowBounds(c.proposed, previous, noLimits, border, c.edges), c.result)
            << c.proposed.toString();

    // The limits cap the scale, but not below a half.
    const auto capped = ScaledWindowBounds({ 0, 0, 4000, 4000 }, previous, { 0, 0, 1920, 1080 }, border, {});
    EXPECT_LE(capped.getHeight(), 1080);
    EXPECT_EQ(ScaledWindowBounds({ 0, 0, 4000, 4000 }, previous, { 0, 0, 300, 300 }, border, {}).getWidth(), 640);
}
}
