/*
 * Walks the section's direct children once and copies those it recognises into the record. Fields
 * whose element is absent keep the value they came in with.
 */
#include "setlists/tools/QuickBuildSkin.h"
#include "skin/SkinValues.h"

namespace setlists
{
void ReadQuickBuildSkin(const skin::SkinManager* skin, const juce::XmlElement* section, QuickBuildSkin& values)
{
    if (section == nullptr)
        return;
    bool spacingRead = false;
    for (const auto* widget : section->getChildIterator())
    {
        // A flag marks the first Grid, because a spacing of 0 could be a real value. A second Grid
        // falls through to the Widget test and is skipped there.
        if (widget->getTagName().equalsIgnoreCase("Grid") && !spacingRead)
        {
            values.blockSpacingX = skin::ReadSkinInt(widget->getStringAttribute("blockSpacingX"));
            values.blockSpacingY = skin::ReadSkinInt(widget->getStringAttribute("blockSpacingY"));
            spacingRead = true;
        }
        if (!widget->getTagName().equalsIgnoreCase("Widget"))
            continue;
        const auto name = widget->getStringAttribute("name");
        if (name == "fieldGrid")
            controls::ReadPanelProps(widget, values.field);
        else if (name == "gridBlock" && widget->getStringAttribute("bounds").isNotEmpty())
            values.block = juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds"));
        else if (name == "blockProperty")
            grid::ReadBlockStyle(skin, widget, values.blockStyle);
        else if (name == "labelTitle")
            controls::ReadLabelProps(skin, widget, values.title);
        else if (name == "labelDescription")
            controls::ReadLabelProps(skin, widget, values.description);
    }
}
}
