/*
 * Fills the records of buttons, toggles, drop-downs, meters and readouts from a skin's XML. Each
 * public reader hands ResetAndRead a lambda, which runs only when skin and element exist. Inside
 * it, plain attributes come through SkinKeys, and nested parts come from child Widgets that
 * ForChildren picks by name and passes to the readers of the controls namespace. The records keep
 * no link to the XML element.
 */
#include "paramctrl/records/KindRecords.h"
#include "app/GuardedXml.h"

#include "paramctrl/records/SkinKeys.h"

namespace paramctrl
{
namespace
{
// Runs read(child) for every child Widget named `name`, in document order.
template <typename Read>
void ForChildren(const juce::XmlElement& widget, const char* name, Read&& read)
{
    // Looks at direct children only. The tag matches in any case, but the name must match exactly:
    // "Label" is not taken for "label".
    for (auto* child : widget.getChildIterator())
        if (app::HasTag(*child, "Widget", app::TagCase::ignored) && child->getStringAttribute("name") == name)
            read(child);
}

template <typename Record, typename Fill>
void ResetAndRead(const skin::SkinManager* skin, const juce::XmlElement* widget, Record& props, Fill&& fill)
{
    // The reset comes before the null test, so a failed read cannot leave values of an earlier
    // kind behind. It also empties arrays that the fill appends to, such as valueImages, which
    // would otherwise grow with each read.
    props = Record();
    // The SkinKeys object is a temporary holding references, valid only during this call. A fill
    // must not keep it or its address.
    if (skin != nullptr && widget != nullptr)
        fill(SkinKeys(*skin, *widget), *widget);
}

void ReadLabel(const skin::SkinManager* skin, const juce::XmlElement& widget, const char* name,
               controls::LabelProps& label)
{
    // Several matching children are read into the same label one after another, with no reset in
    // between.
    ForChildren(widget, name, [&](const juce::XmlElement* child) { controls::ReadLabelProps(skin, child, label); });
}

void ReadEditField(const skin::SkinManager* skin, const juce::XmlElement& widget, const char* name,
                   controls::EditFieldProps& field)
{
    ForChildren(widget, name, [&](const juce::XmlElement* child) { controls::ReadEditFieldProps(skin, child, field); });
}

void ReadModifier(const juce::XmlElement& widget, controls::OnOffStyle& style)
{
    ForChildren(widget, "modifier", [&](const juce::XmlElement* child) { controls::ReadOnOffStyle(child, style); });
}
}

void ReadPaintedButtonCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget, ButtonKindProps& props)
{
    // This kind has no attributes of its own to read, so the keys go unused; its look comes wholly
    // from the "btn" and "modifier" children.
    ResetAndRead(skin, widget, props, [&](const SkinKeys&, const juce::XmlElement& element) {
        ForChildren(element, "btn",
                    [&](const juce::XmlElement* child) { controls::ReadPaintedButtonProps(skin, child, props.btn); });
        ReadModifier(element, props.modifier);
    });
}

void ReadToggleCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget, ToggleKindProps& props)
{
    ResetAndRead(skin, widget, props, [&](const SkinKeys& keys, const juce::XmlElement& element) {
        props.bounds = keys.IntRect("bounds");
        ForChildren(element, "svgButton", [&](const juce::XmlElement* child) {
            // Starting afresh for each match makes the last "svgButton" child decide alone;
            // nothing of an earlier one shows through where the later one is silent.
            props.svgButton = controls::DrawableButtonProps();
            controls::ReadDrawableButtonProps(skin, child, props.svgButton);
        });
        ReadLabel(skin, element, "label", props.label);
        ReadModifier(element, props.modifier);
    });
}

void ReadDropDownCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget, DropDownKindProps& props)
{
    ResetAndRead(skin, widget, props, [&](const SkinKeys& keys, const juce::XmlElement& element) {
        props.bounds = keys.IntRect("bounds");
        props.accessibilityLabel = keys.Text("accessibilityLabel");
        ForChildren(element, "field",
                    [&](const juce::XmlElement* child) { controls::ReadPanelProps(child, props.field); });
        // The disabled look is a separate panel record and takes nothing from "field": without
        // this child it keeps the defaults.
        ForChildren(element, "fieldDisabled",
                    [&](const juce::XmlElement* child) { controls::ReadPanelProps(child, props.fieldDisabled); });
        ReadModifier(element, props.modifier);
        ReadLabel(skin, element, "label", props.label);
        ReadLabel(skin, element, "labelValue", props.labelValue);
        ReadLabel(skin, element, "labelImage", props.labelImage);
        // These children are found by their own tag, not as Widgets with a name, and are distinct
        // from the "labelImage" Widget above. Each adds one entry in document order, even a null
        // one, so positions hold: with the second of three images unknown, the third is still
        // entry 2.
        for (auto* child : element.getChildIterator())
            if (app::HasTag(*child, "LabelImage", app::TagCase::ignored))
                props.valueImages.add(skin->GetDrawable(child->getStringAttribute("image"), false));
    });
}

void ReadMeterCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget, MeterKindProps& props)
{
    ResetAndRead(skin, widget, props, [&](const SkinKeys& keys, const juce::XmlElement& element) {
        props.bounds = keys.IntRect("bounds");
        ReadEditField(skin, element, "readout", props.readout);
        // The slot and the bar are read from two separate children into two records, so either can
        // be left out of the skin without changing the other.
        ForChildren(element, "slotMeter",
                    [&](const juce::XmlElement* child) { controls::ReadPanelProps(child, props.slotMeter); });
        ForChildren(element, "meter",
                    [&](const juce::XmlElement* child) { controls::ReadMeterProps(child, props.meter); });
        ReadLabel(skin, element, "label", props.label);
        ForChildren(element, "lineIndicator",
                    [&](const juce::XmlElement* child) { controls::ReadLineProps(skin, child, props.lineIndicator); });
    });
}

void ReadReadoutCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget, ReadoutKindProps& props)
{
    ResetAndRead(skin, widget, props, [&](const SkinKeys& keys, const juce::XmlElement& element) {
        props.bounds = keys.IntRect("bounds");
        ReadEditField(skin, element, "readout", props.readout);
        ReadLabel(skin, element, "label", props.label);
    });
}

void ReadCabNumReadoutProps(const skin::SkinManager* skin, const juce::XmlElement* widget, CabNumberKindProps& props)
{
    // Reads the same three parts as ReadReadoutCtrlProps but into its own record type; the order
    // of label and readout does not matter, as they fill separate fields.
    ResetAndRead(skin, widget, props, [&](const SkinKeys& keys, const juce::XmlElement& element) {
        props.bounds = keys.IntRect("bounds");
        ReadLabel(skin, element, "label", props.label);
        ReadEditField(skin, element, "readout", props.readout);
    });
}
}
