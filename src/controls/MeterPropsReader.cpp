/*
 * Fills a meter's record from its widget element, with no skin given to the reader. Order matters:
 * the general fill colours also seed the pre-clip zone, so the zone's own keys must be read after
 * them.
 */
#include "controls/MeterProps.h"
#include "controls/WidgetSkinReader.h"

namespace controls
{
// Case is ignored, so "VU" gives MeterVu; unmatched text, empty included, gives MeterNone.
static int32_t MeterTypeOf(const juce::String& text)
{
    if (text.equalsIgnoreCase("gain"))
        return MeterGain;
    if (text.equalsIgnoreCase("vu"))
        return MeterVu;
    if (text.equalsIgnoreCase("vu_internal"))
        return MeterVuInternal;
    return MeterNone;
}

void ReadMeterProps(const juce::XmlElement* widget, MeterProps& props)
{
    props = MeterProps();
    if (widget == nullptr)
        return;
    const WidgetSkinReader in(nullptr, widget);
    in.Rect("bounds", props.bounds);
    props.clipMark = (float) in.Decimal("clipAt");
    props.preClipMark = (float) in.Decimal("preclipAt");
    juce::Colour c;
    if (in.Colour("fillColorOn", c))
        props.onColor = props.onPreClipColor = c;
    if (in.Colour("fillColorOff", c))
        props.offColor = props.offPreClipColor = c;
    in.Colour("fillColorOnPreClip", props.onPreClipColor);
    in.Colour("fillColorOffPreClip", props.offPreClipColor);
    // The fill colours are not copied to the clip zone; it is set from its own keys alone.
    in.Colour("fillColorOnClip", props.onClipColor);
    in.Colour("fillColorOffClip", props.offClipColor);
    props.horizontal = in.Text("mode").equalsIgnoreCase("horizontal");
    props.type = MeterTypeOf(in.Text("type"));
}
}
