#include "controls/PanelProps.h"
#include "controls/WidgetSkinReader.h"

namespace controls
{
static juce::Colour AlwaysColour(const WidgetSkinReader& in, const char* key)
{
    juce::Colour c;
    in.Colour(key, c);
    return c;
}

void ReadPanelProps(const juce::XmlElement* widget, PanelProps& props)
{
    props = PanelProps();
    if (widget == nullptr)
        return;
    const WidgetSkinReader in(nullptr, widget);
    in.Rect("bounds", props.bounds);
    props.radius = (float) in.Decimal("radius");
    props.fillColor = AlwaysColour(in, "fillColor");
    props.stroke = (float) in.Decimal("stroke");
    props.strokeColor = AlwaysColour(in, "strokeColor");
    props.dividerColor = AlwaysColour(in, "dividerColor");
    props.dividerRadius = (float) in.Decimal("dividerRadius");
    in.Rect("boundsDivider1", props.boundsDivider1);
    in.Rect("boundsDivider2", props.boundsDivider2);
    props.gradient_valid = in.Bool("gradient_valid");
    props.gradient_vertical = in.Bool("gradient_vertical");
    props.gradient_clr1 = AlwaysColour(in, "gradient_clr1");
    props.gradient_clr2 = AlwaysColour(in, "gradient_clr2");
    props.gradient_offset1 = (float) in.Decimal("gradient_offset1");
    props.gradient_offset2 = (float) in.Decimal("gradient_offset2");
}

void PaintSkinPanel(juce::Graphics& g, const PanelProps& p)
{
    if (p.fillColor.getARGB() != 0)
    {
        g.setColour(p.fillColor);
        g.fillRoundedRectangle(p.bounds, p.radius);
    }
    if (p.gradient_valid)
    {
        const juce::Point<float> a =
            p.gradient_vertical ? juce::Point<float>(0, p.gradient_offset1) : juce::Point<float>(p.gradient_offset1, 0);
        const juce::Point<float> b =
            p.gradient_vertical ? juce::Point<float>(0, p.gradient_offset2) : juce::Point<float>(p.gradient_offset2, 0);
        g.setGradientFill(juce::ColourGradient(p.gradient_clr1, a, p.gradient_clr2, b, false));
        g.fillRoundedRectangle(p.bounds, p.radius);
    }
    if (p.strokeColor.getARGB() != 0)
    {
        g.setColour(p.strokeColor);
        g.drawRoundedRectangle(p.bounds, p.radius, p.stroke);
    }
    if (p.dividerColor.getARGB() != 0)
    {
        g.setColour(p.dividerColor);
        for (const auto& divider : { p.boundsDivider1, p.boundsDivider2 })
            if (!divider.isEmpty())
                g.fillRoundedRectangle(divider, p.dividerRadius);
    }
}

void ReadSlotPanelProps(const juce::XmlElement* widget, SlotPanelProps& props)
{
    if (widget == nullptr)
        return;
    const WidgetSkinReader in(nullptr, widget);
    in.Rect("bounds", props.bounds);
    props.radius = (float) in.Decimal("radius");
    props.fillColor = AlwaysColour(in, "fillColor");
    props.deltaX = in.Int("deltaX");
    props.deltaY = in.Int("deltaY");
}

void PaintSkinSlotPanel(juce::Graphics& g, const SlotPanelProps& p)
{
    g.setColour(p.fillColor);
    if (p.radius >= p.bounds.getHeight())
        g.fillEllipse(p.bounds);
    else if (p.radius != 0.0f)
        g.fillRoundedRectangle(p.bounds, p.radius);
    else
        g.fillRect(p.bounds);
}
}
