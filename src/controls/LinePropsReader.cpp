/*
 * Fills a line's record from its widget element, reading each key through a WidgetSkinReader. The
 * parsed dash lengths are stored as they come; DrawableDashLengths is a separate step that turns
 * them into a list fit for drawing.
 */
#include "controls/LineProps.h"
#include "controls/WidgetSkinReader.h"

namespace controls
{
juce::Array<float> ParseDashLengths(const juce::String& text)
{
    juce::StringArray items;
    items.addTokens(text, ",; ", {});
    juce::Array<float> lengths;
    for (const auto& item : items)
        lengths.add((float) item.trim().getDoubleValue());
    return lengths;
}

juce::Array<float> DrawableDashLengths(const juce::Array<float>& dashes)
{
    juce::Array<float> safe;
    float total = 0.0f;
    for (auto length : dashes)
    {
        // A negative or non-finite length becomes 0 but keeps its place, so dashes and gaps still
        // alternate: {4, -1, 2} gives {4, 0, 2}.
        const auto positive = std::isfinite(length) ? juce::jmax(0.0f, length) : 0.0f;
        safe.add(positive);
        total += positive;
    }
    // JUCE's dashed line only advances by these lengths; a zero total would never reach the end.
    if (!(total > 0.0f))
        safe.clear();
    return safe;
}

void ReadLineProps(const skin::SkinManager* skin, const juce::XmlElement* widget, LineProps& props)
{
    // Reset before the null check, so a missing skin or widget leaves defaults, not values from an
    // earlier read.
    props = LineProps();
    if (skin == nullptr || widget == nullptr)
        return;
    const WidgetSkinReader in(skin, widget);
    in.Rect("bounds", props.bounds);
    props.color = juce::Colour();
    in.Colour("color", props.color);
    props.lineThickness = (float) in.Decimal("lineThickness");
    props.ptStart = { (float) in.Decimal("ptStartX"), (float) in.Decimal("ptStartY") };
    props.ptStop = { (float) in.Decimal("ptStopX"), (float) in.Decimal("ptStopY") };
    if (in.Has("dashLengths"))
        props.dashLengths = ParseDashLengths(in.Text("dashLengths"));
}
}
