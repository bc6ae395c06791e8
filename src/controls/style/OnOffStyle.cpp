/*
 * Reads the dot's two looks from a skin element and paints the one asked for; both looks share one
 * rectangle.
 */
#include "controls/style/OnOffStyle.h"
#include "controls/WidgetSkinReader.h"

namespace controls
{
void ReadOnOffStyle(const juce::XmlElement* widget, OnOffStyle& style)
{
    if (widget == nullptr)
        return;

    // Named colours need no skin instance, so the reader runs without one.
    const WidgetSkinReader reader(nullptr, widget);
    reader.Rect("bounds", style.bounds);
    const auto readLook = [&reader](const char* fillKey, const char* colourKey, const char* thicknessKey, bool& fill,
                                    juce::Colour& colour, float& thickness) {
        fill = reader.Bool(fillKey);
        // Clearing the colour first makes an absent key give a transparent colour, whereas the
        // bounds above keep their earlier value.
        colour = juce::Colour();
        reader.Colour(colourKey, colour);
        thickness = static_cast<float>(reader.Decimal(thicknessKey));
    };
    readLook("onFill", "onColor", "onLineThickness", style.onFill, style.onColor, style.onLineThickness);
    readLook("offFill", "offColor", "offLineThickness", style.offFill, style.offColor, style.offLineThickness);
}

void PaintOnOffStyle(juce::Graphics& g, const OnOffStyle& style, bool on)
{
    if (on)
    {
        g.setColour(style.onColor);
        if (!style.onFill)
        {
            g.drawEllipse(style.bounds, style.onLineThickness);
            return;
        }
        // A filled on look keeps the off look's ring, so on and off share their outer size.
        if (!style.offFill)
            g.drawEllipse(style.bounds, style.offLineThickness);
        // A stroke straddles the edge of the bounds, so a ring 2 thick reaches 1 beyond them on
        // each side; the fill then covers its inner half in the same colour.
        g.fillEllipse(style.bounds);
        return;
    }

    g.setColour(style.offColor);
    if (style.offFill)
        g.fillEllipse(style.bounds);
    else
        g.drawEllipse(style.bounds, style.offLineThickness);
}
}
