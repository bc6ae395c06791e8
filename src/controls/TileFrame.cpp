#include "controls/TileFrame.h"

namespace controls
{
namespace
{
TileBorder ReadBorder(const WidgetSkinReader& in, const char* width, const char* colour)
{
    TileBorder border;
    border.width = in.Int(width);
    in.Colour(colour, border.colour);
    return border;
}
}

void ReadTileFrameProps(const WidgetSkinReader& in, TileFrameProps& props)
{
    in.Rect("bounds", props.bounds);
    props.normal = ReadBorder(in, "borderWidth", "borderColor");
    props.over = ReadBorder(in, "borderWidthOver", "borderColorOver");
    props.down = ReadBorder(in, "borderWidthDown", "borderColorDown");
    props.radius = static_cast<float>(in.Decimal("borderRadius"));
    in.Colour("fillColor", props.fill);
}

void PaintTileFrame(juce::Graphics& g, const TileFrameProps& props, const TileBorder& border,
                    juce::Rectangle<float> area)
{
    g.setColour(props.fill);
    g.fillRoundedRectangle(area, props.radius);
    const auto w = static_cast<float>(border.width);
    g.setColour(border.colour);
    g.drawRoundedRectangle(area.getX() + w / 2.0f, area.getY() + w / 2.0f, juce::jmax(0.0f, area.getWidth() - w),
                           juce::jmax(0.0f, area.getHeight() - w), props.radius, w);
}
}
