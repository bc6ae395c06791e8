#pragma once
#include "controls/WidgetSkinReader.h"

namespace controls
{
// The outline of a selectable tile in one of its states.
struct TileBorder
{
    int width = 0;
    juce::Colour colour;
};

// The frame of a selectable tile as the skin section gives it: bounds, fill, corner radius and an outline for
// the normal, over and down states ("borderWidth"/"borderColor", "...Over", "...Down", "borderRadius",
// "fillColor"). Missing numbers read as 0.
struct TileFrameProps
{
    juce::Rectangle<int> bounds;
    TileBorder normal, over, down;
    float radius = 0.0f;
    juce::Colour fill;
};

void ReadTileFrameProps(const WidgetSkinReader& in, TileFrameProps& props);

// Fills area as a rounded rectangle and draws the border inside it, inset by half its width.
void PaintTileFrame(juce::Graphics& g, const TileFrameProps& props, const TileBorder& border,
                    juce::Rectangle<float> area);
}
