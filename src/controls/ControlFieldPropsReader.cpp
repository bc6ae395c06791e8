/*
 * Fills a group box's properties from its skin widget, handing the nested panel and captions to
 * their own readers by child name.
 */
#include "controls/ControlFieldProps.h"
#include "app/GuardedXml.h"
#include "controls/WidgetSkinReader.h"

namespace controls
{
void ReadControlFieldProps(const skin::SkinManager* skin, const juce::XmlElement* widget, ControlFieldProps& props)
{
    // Starting from defaults clears values of an earlier read, and is what the caller gets when
    // skin or widget is null.
    props = ControlFieldProps();
    if (skin == nullptr || widget == nullptr)
        return;
    const WidgetSkinReader read(skin, widget);
    read.Rect("bounds", props.bounds);
    props.useAlpha = read.Bool("useAlpha");
    props.disabledAlpha = (float) read.Decimal("alphaDisabled", 0.66);
    // Children with other names are ignored, and of two with the same name the later is read last.
    for (auto* child : app::ChildrenByTag(*widget, "Widget", app::TagCase::ignored))
    {
        const auto name = child->getStringAttribute("name");
        if (name == "field_control")
            ReadPanelProps(child, props.fieldControl);
        else if (name == "label")
            ReadLabelProps(skin, child, props.label);
        else if (name == "label2")
            ReadLabelProps(skin, child, props.label2);
    }
}
}
