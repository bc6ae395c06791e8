#pragma once
#include <juce_graphics/juce_graphics.h>

namespace controls
{
// Height of a value's point in a graph h pixels high: around the centre line or from the bottom; with snap,
// limited to the graph.
float GraphPointY(float value, float height, bool centreZero, bool snap);

// Width and step of n bars across a graph w pixels wide that leaves one pixel at each side.
struct BarLayout
{
    float width = 0.0f;
    float step = 0.0f;
};
BarLayout LayoutBars(int count, float width, bool gap);

// Horizontal distance between points spread over the width; 0 when there are fewer than two points.
float PointSpacing(float width, int points);

// The value under the cursor on a logarithmic scale from low at x 0 to high at the full width, rounded.
int CursorValue(float low, float high, float mouseX, float width);

// "%d " followed by the unit text.
juce::String CursorText(int value, const juce::String& unit);
}
