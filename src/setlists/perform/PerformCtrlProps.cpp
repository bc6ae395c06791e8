/*
 * Turns a skin section into the frame, caption and placement record a performance tile is built
 * from. The frame comes from the section itself, the rest from its child widgets, matched by name.
 */
#include "setlists/perform/PerformCtrlProps.h"
#include "skin/SkinWidgets.h"

namespace setlists
{
void ReadPerformCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* section, PerformCtrlProps& props)
{
    // The reset comes before the null check, so a reused record keeps nothing from an earlier
    // section.
    props = PerformCtrlProps();
    if (section == nullptr)
        return;
    controls::ReadTileFrameProps(controls::WidgetSkinReader(skin, section), props.frame);
    const auto placement = [](const juce::XmlElement& widget) {
        return juce::Point<int>(widget.getIntAttribute("x"), widget.getIntAttribute("y"));
    };
    // Other names are skipped; a placement given twice takes the later one.
    for (const auto* widget : skin::WidgetsOf(*section))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "label1")
            controls::ReadLabelProps(skin, widget, props.label1);
        else if (name == "label2")
            controls::ReadLabelProps(skin, widget, props.label2);
        else if (name == "placementKnob")
            props.knobPlacement = placement(*widget);
        else if (name == "placementToggle")
            props.togglePlacement = placement(*widget);
        else if (name == "placementDropdown")
            props.dropDownPlacement = placement(*widget);
    }
}
}
