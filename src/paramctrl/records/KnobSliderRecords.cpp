/*
 * Fills the look of knob and slider kinds from a skin's XML element. Both readers wrap the element
 * in SkinKeys and share the helpers for bounds, value field, caption and modifier children. They
 * differ in their start: the knob reader begins with a fresh record, while the slider reader
 * writes over what the caller passes, so a slider record can be built up in layers. Images and
 * drawables are looked up in the skin by name.
 */
#include "paramctrl/records/KnobSliderRecords.h"
#include "app/GuardedXml.h"

#include "paramctrl/records/SkinKeys.h"

namespace paramctrl
{
namespace
{
// A "bounds" text wins, even one that reads as zeros; otherwise the control sits at 0, 0 with the
// size given by "controlWidth" and "controlHeight".
juce::Rectangle<int> BoundsOf(const SkinKeys& keys)
{
    if (!keys.IsEmpty("bounds"))
        return keys.IntRect("bounds");
    return { 0, 0, keys.Int("controlWidth"), keys.Int("controlHeight") };
}

template <typename Rect>
Rect FillSizeFromImage(Rect rect, const juce::Image& image)
{
    // Width and height are filled in separately and only where they are 0: "10,20,0,0" with a 64
    // by 48 image becomes 10, 20, 64, 48. Without a valid image they stay 0.
    if (rect.getWidth() == 0)
        rect.setWidth(image.isValid() ? image.getWidth() : 0);
    if (rect.getHeight() == 0)
        rect.setHeight(image.isValid() ? image.getHeight() : 0);
    return rect;
}

void ReadModifiers(const juce::XmlElement& widget, controls::OnOffStyle& style)
{
    for (auto* child : widget.getChildIterator())
        if (app::HasTag(*child, "Widget", app::TagCase::ignored) && child->getStringAttribute("name") == "modifier")
            controls::ReadOnOffStyle(child, style);
}

juce::Rectangle<float> CentredOn(juce::Rectangle<float> rect, juce::Point<float> centre)
{
    // Keeps the size and moves the corner: a 40 by 40 rectangle centred on 50, 60 starts at 30,
    // 40.
    return rect.withPosition(centre.x - rect.getWidth() * 0.5f, centre.y - rect.getHeight() * 0.5f);
}

int ParseArcDirection(const juce::String& text, int current)
{
    if (text.equalsIgnoreCase("forward"))
        return 0;
    if (text.equalsIgnoreCase("reverse"))
        return 1;
    if (text.equalsIgnoreCase("bipolar"))
        return 2;
    // An empty or unknown word keeps the caller's direction.
    return current;
}

// A composite drawable of the skin by exact entry name; a name without a drawable leaves the target.
void CompositeDrawable(const SkinKeys& keys, const char* key, juce::DrawableComposite*& target)
{
    if (keys.IsEmpty(key))
        return;
    auto* drawable = keys.Skin().GetDrawable(keys.Text(key), false);
    if (drawable == nullptr)
        return;
    // A drawable of another type makes the cast null, which clears the target, whereas a missing
    // drawable has already returned above and left it alone.
    target = dynamic_cast<juce::DrawableComposite*>(drawable);
    // This alters the drawable the skin hands out, not a copy, so its other users get the same
    // bounding box.
    if (target != nullptr)
        target->setBoundingBox(target->getBounds().toFloat());
}
void ReadValueField(const SkinKeys& keys, ValueFieldProps& field)
{
    field.fieldRect = keys.IntRect("fieldRect");
    field.fieldColor = keys.Colour("fieldColor");
    // Without a usable typeface the font keeps its former value; the other fields here are
    // overwritten, a missing key giving 0, false or the stated fallback.
    keys.Font("fieldFont", field.fieldFont);
    field.fieldFontSize = keys.Float("fieldFontSize", 0.0f);
    field.fieldTextJustify = keys.Justification("fieldTextJustify");
    field.fieldFontColor = keys.Colour("fieldFontColor");
    field.fieldMinHorzScaling = keys.Float("fieldMinHorzScaling", 1.0f);
    field.fieldTextRect = keys.IntRect("fieldTextRect");
    field.fieldHide = keys.Bool("fieldHide");
}

void ReadKindLabel(const SkinKeys& keys, KindLabelProps& label)
{
    keys.Font("labelFont", label.labelFont);
    label.labelFontColor = keys.Colour("labelFontColor");
    label.labelFontSize = keys.Float("labelFontSize", 0.0f);
    label.labelTextJustify = keys.Justification("labelTextJustify");
    label.labelTextRect = keys.IntRect("labelTextRect");
}
}

int ParseIndicatorType(const juce::String& text)
{
    const auto trimmed = text.trim();
    // The position in this array is the code stored in indicatorType, so reordering it changes the
    // meaning of the codes. " H_Center_Out " is trimmed, matched in any case and gives 4.
    const char* const names[] = { "vertical",       "vertical_inv", "horizontal",
                                  "horizontal_inv", "h_center_out", "v_center_out" };
    for (int i = 0; i < 6; ++i)
        if (trimmed.equalsIgnoreCase(names[i]))
            return i;
    // An empty text ends here too, so a slider without "indicatorType" gets 2, not the 0 its
    // record starts with.
    return 2;
}

void ReadKnobKindProps(const skin::SkinManager* skin, const juce::XmlElement* widget, KnobKindProps& props)
{
    props = KnobKindProps();
    if (skin == nullptr || widget == nullptr)
        return;
    const SkinKeys keys(*skin, *widget);

    props.bounds = BoundsOf(keys);
    // The image must be read before the rectangle, which may take its size from it.
    if (!keys.IsEmpty("background"))
        props.background = skin->GetImageNamed(keys.Text("background"));
    if (!keys.IsEmpty("backgroundRect"))
        props.backgroundRect = FillSizeFromImage(keys.FloatRect("backgroundRect"), props.background);
    keys.Drawable("knobBase", props.knobBase);
    keys.Drawable("knobTop", props.knobTop);
    props.knobBaseRect = keys.FloatRect("knobBaseRect");
    props.knobTopRect = keys.FloatRect("knobTopRect");

    ReadValueField(keys, props.field);
    ReadKindLabel(keys, props.label);
    props.loaded = true;

    ReadModifiers(*widget, props.modifier);

    keys.Drawable("globalmix_up", props.globalMixUp);
    keys.Drawable("globalmix_down", props.globalMixDown);
    props.globalMixPlacement = keys.IntRect("globalmix_placement");

    props.arcBounds = keys.FloatRect("arcBounds");
    props.arcValueColor = keys.Colour("arcValueColor");
    props.arcTrackColor = keys.Colour("arcTrackColor");
    props.arcWidth = keys.Float("arcWidth", 0.0f);
    // The record was just reset, so an unknown word means 0, forward.
    props.arcDirection = ParseArcDirection(keys.Text("arcDirection"), props.arcDirection);

    // Must follow the reading of the three rectangles, because it keeps their sizes and replaces
    // only their positions. Without the key they stay where the skin put them.
    if (!keys.IsEmpty("knobCenter"))
    {
        // Only the first two of the four numbers are used, as x and y.
        const auto centre = keys.FloatRect("knobCenter");
        props.knobCenter = { centre.getX(), centre.getY() };
        props.knobBaseRect = CentredOn(props.knobBaseRect, props.knobCenter);
        props.knobTopRect = CentredOn(props.knobTopRect, props.knobCenter);
        props.arcBounds = CentredOn(props.arcBounds, props.knobCenter);
    }
}

void ReadSliderKindProps(const skin::SkinManager* skin, const juce::XmlElement* widget, SliderKindProps& props)
{
    // There is no reset here. Where a key is empty, the background, its rectangle, the two
    // composite drawables and the field and label fonts keep what the caller passed in.
    if (skin == nullptr || widget == nullptr)
        return;
    const SkinKeys keys(*skin, *widget);

    props.bounds = BoundsOf(keys);
    if (!keys.IsEmpty("background"))
        props.background = skin->GetImageNamed(keys.Text("background"));
    if (!keys.IsEmpty("backgroundRect"))
        props.backgroundRect = FillSizeFromImage(keys.IntRect("backgroundRect"), props.background);

    CompositeDrawable(keys, "imageSlot", props.imageSlot);
    CompositeDrawable(keys, "imageFader", props.imageFader);
    props.slotRect = keys.IntRect("slotRect");
    props.faderRect = keys.IntRect("faderRect");
    props.faderTravelMin = keys.Int("faderTravelMin");
    props.faderTravelMax = keys.Int("faderTravelMax");
    props.vertical = keys.Bool("vertical");

    ReadValueField(keys, props.field);
    ReadKindLabel(keys, props.label);

    props.indicatorRect = keys.FloatRect("indicatorRect");
    props.indicatorColor = keys.Colour("indicatorColor");
    props.indicatorRadius = keys.Float("indicatorRadius", 1.0f);
    props.indicatorType = ParseIndicatorType(keys.Text("indicatorType"));
    props.indicatorCenter = keys.Float("indicatorCenter", 0.5f);
    ReadModifiers(*widget, props.modifier);
    // Set only once the element has been read; on the early return it keeps its former value.
    props.loaded = true;
}
}
