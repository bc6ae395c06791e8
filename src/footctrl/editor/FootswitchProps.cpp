/*
 * Turns one skin section into a FootswitchProps record. The frame and the two ring rectangles come
 * from the section itself, the labels and fields from its child entries. A child's tag chooses the
 * group and its "name" attribute the member to fill; an entry that matches neither is passed over,
 * so its member keeps the default.
 */
#include "footctrl/editor/FootswitchProps.h"
#include "app/GuardedXml.h"
#include "controls/WidgetSkinReader.h"

namespace footctrl
{
namespace
{
void ReadLcdEntry(const skin::SkinManager* skin, const juce::XmlElement& entry, FootswitchProps& props)
{
    const auto name = entry.getStringAttribute("name");
    if (name == "fieldTap")
        controls::ReadPanelProps(&entry, props.lcdTap.field);
    else if (name == "labelTap")
        controls::ReadLabelProps(skin, &entry, props.lcdTap.label);
    else if (name == "fieldHold")
        controls::ReadPanelProps(&entry, props.lcdHold.field);
    else if (name == "labelHold")
        controls::ReadLabelProps(skin, &entry, props.lcdHold.label);
}

void ReadFunctionEntry(const skin::SkinManager* skin, const juce::XmlElement& entry, FootswitchProps& props)
{
    // Pairs each entry name with the member it fills. The pointers lead into the caller's record
    // and are used only during this call. The names differ, so at most one row matches; a further
    // label needs a row here and a member in the record.
    const std::pair<const char*, controls::LabelProps*> labels[] = {
        { "tagTap", &props.tagTap },
        { "tagHold", &props.tagHold },
        { "labelTapCategory", &props.labelTapCategory },
        { "labelTapFunction", &props.labelTapFunction },
        { "labelHoldCategory", &props.labelHoldCategory },
        { "labelHoldFunction", &props.labelHoldFunction },
    };
    const auto name = entry.getStringAttribute("name");
    for (const auto& label : labels)
        if (name == label.first)
            controls::ReadLabelProps(skin, &entry, *label.second);
}
}

void ReadFootswitchProps(const skin::SkinManager* skin, const juce::XmlElement* section, FootswitchProps& props)
{
    // The record is reset before the null test, so one that is reused keeps nothing from an
    // earlier skin, even when the section is missing.
    props = FootswitchProps();
    if (section == nullptr)
        return;
    const controls::WidgetSkinReader in(skin, section);
    controls::ReadTileFrameProps(in, props.frame);
    in.Rect("boundsLedRingLcd", props.boundsLedRingLcd);
    in.Rect("boundsLedRingFunc", props.boundsLedRingFunc);
    for (const auto* entry : section->getChildIterator())
    {
        // The tag is compared without regard to case, but the names are compared exactly:
        // "labelIndex" matches and "LabelIndex" does not.
        if (app::HasTag(*entry, "Widget-LCD", app::TagCase::ignored))
            ReadLcdEntry(skin, *entry, props);
        else if (app::HasTag(*entry, "Widget-Function", app::TagCase::ignored))
            ReadFunctionEntry(skin, *entry, props);
        else if (app::HasTag(*entry, "Widget", app::TagCase::ignored)
                 && entry->getStringAttribute("name") == "labelOverride")
            controls::ReadLabelProps(skin, entry, props.labelOverride);
        else if (app::HasTag(*entry, "Widget", app::TagCase::ignored)
                 && entry->getStringAttribute("name") == "labelIndex")
            controls::ReadLabelProps(skin, entry, props.labelIndex);
    }
}
}
