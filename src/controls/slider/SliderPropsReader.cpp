/*
 * Reads a slider's skin element into its property record. ReadSliderProps starts from defaults,
 * takes the outer bounds, then passes each named child widget to the reader for its part. The bar
 * style is read field by field, with fallbacks for areas and colours the skin does not give.
 */
#include "controls/WidgetSkinReader.h"
#include "app/GuardedXml.h"
#include "controls/slider/SliderProps.h"

namespace controls
{
namespace
{
// The rectangle, or the whole slider when it has no width or height.
juce::Rectangle<int> AreaOrWhole(const WidgetSkinReader& in, const char* key, juce::Rectangle<int> whole)
{
    const auto area = juce::Rectangle<int>::fromString(in.Text(key));
    // The fallback drops the origin because the areas are relative to the slider itself: bounds of
    // 10, 20, 100, 18 give 0, 0, 100, 18.
    return (area.getWidth() <= 0 || area.getHeight() <= 0) ? whole.withZeroOrigin() : area;
}

juce::Colour ColourOrNone(const WidgetSkinReader& in, const char* key)
{
    // The colour starts transparent and stays so unless the reader sets it.
    juce::Colour colour;
    in.Colour(key, colour);
    return colour;
}

void ReadBarStyle(const skin::SkinManager* skin, const juce::XmlElement* widget, SliderBarStyle& s)
{
    const WidgetSkinReader in(skin, widget);
    // The bounds must be read first, as both areas below fall back to them.
    s.bounds = juce::Rectangle<int>::fromString(in.Text("bounds"));
    s.boundsSlider = AreaOrWhole(in, "boundsSlider", s.bounds);
    s.boundsTextBox = AreaOrWhole(in, "boundsTextBox", s.bounds);
    s.backgroundColour = ColourOrNone(in, "backgroundColour");
    s.trackColour = ColourOrNone(in, "trackColour");
    s.borderColour = ColourOrNone(in, "borderColour");
    s.borderLineThickness = (float) in.Decimal("borderLineThickness", 1.0);
    s.textBackgroundColour = ColourOrNone(in, "textBackgroundColour");
    s.textColour = ColourOrNone(in, "textColour");
    s.textOutlineColour = ColourOrNone(in, "textOutlineColour");
    s.textEditBackgroundColour = ColourOrNone(in, "textEditBackgroundColour");
    s.textEditColour = ColourOrNone(in, "textEditColour");
    s.textEditHighlightColour = ColourOrNone(in, "textEditHighlightColour");
    s.textEditHighlightedTextColour = ColourOrNone(in, "textEditHighlightedTextColour");
    s.textEditOutlineColour = ColourOrNone(in, "textEditOutlineColour");
    s.textJustify = in.Justification("textJustify");
    in.Font("font", s.font);
    s.fontSize = (float) in.Decimal("fontSize", 0.0);
}
}

void ReadSliderProps(const skin::SkinManager* skin, const juce::XmlElement* widget, SliderProps& props)
{
    // The reset precedes the null test, so a missing element yields defaults and not values from
    // an earlier read.
    props = SliderProps();
    if (widget == nullptr)
        return;
    WidgetSkinReader(skin, widget).Rect("bounds", props.bounds);
    for (auto* child : app::ChildrenByTag(*widget, "Widget", app::TagCase::ignored))
    {
        const auto name = child->getStringAttribute("name");
        if (name == "label")
            ReadLabelProps(skin, child, props.label);
        else if (name == "modifier")
            ReadOnOffStyle(child, props.modifierStyle);
        else if (name == "slider")
            ReadBarStyle(skin, child, props.slider);
    }
}
}
