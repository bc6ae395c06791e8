/*
 * Turns the XML of one skin section into a GridSkin record. ReadGridSkin walks the section's
 * direct children and sorts them by tag, ignoring case; a Widget element goes on to ReadWidget,
 * which picks the destination field by the element's name attribute. Values are written straight
 * into the caller's record, so an element that does not occur leaves its fields as they were, and
 * a second Grid or Cable element overwrites the first.
 */
#include "grid/GridSkin.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace grid
{
namespace
{
juce::Rectangle<int> ReadRectangle(const juce::XmlElement& element, const char* key)
{
    // The text holds x, y, width and height in that order: "10 20 30 40" gives a rectangle at (10,
    // 20), 30 wide and 40 high.
    return juce::Rectangle<int>::fromString(element.getStringAttribute(key));
}

void ReadSelector(const juce::XmlElement& widget, SelectorSkin& selector)
{
    // The element's mere occurrence sets this, whatever its attributes hold;
    // GridUnitContent::BuildSelector creates no strip while it is false.
    selector.present = true;
    selector.bounds = ReadRectangle(widget, "bounds");
    selector.tooltip = widget.getStringAttribute("toolTip");
    selector.imageButton = widget.getStringAttribute("imageButton");
    selector.boundsBtn = ReadRectangle(widget, "boundsBtn");
}

void ReadWidget(const skin::SkinManager* skin, const juce::XmlElement& widget, GridSkin& values)
{
    const auto name = widget.getStringAttribute("name");
    // Names must match exactly, case included, unlike the tags. An unknown name is ignored, and a
    // gridBlock without bounds keeps the rectangle already in the record.
    if (name == "jackInput")
        ReadJackProps(skin, &widget, values.jackInput);
    else if (name == "jackOutput")
        ReadJackProps(skin, &widget, values.jackOutput);
    else if (name == "fieldGrid")
        controls::ReadPanelProps(&widget, values.fieldGrid);
    else if (name == "gridBlock" && widget.getStringAttribute("bounds").isNotEmpty())
        values.gridBlock = ReadRectangle(widget, "bounds");
    else if (name == "columnSelector")
        ReadSelector(widget, values.columnSelector);
    else if (name == "rowSelector")
        ReadSelector(widget, values.rowSelector);
}
}

void ReadGridSkin(const skin::SkinManager* skin, const juce::XmlElement* section, GridSkin& values)
{
    if (section == nullptr)
        return;
    for (auto* child : section->getChildIterator())
    {
        if (child->getTagName().equalsIgnoreCase("Grid"))
        {
            values.blockSpacingX = skin::ReadSkinInt(child->getStringAttribute("blockSpacingX"));
            values.blockSpacingY = skin::ReadSkinInt(child->getStringAttribute("blockSpacingY"));
        }
        else if (child->getTagName().equalsIgnoreCase("Cable"))
        {
            // getDoubleValue does not depend on the locale, so the decimal separator is a point:
            // "2.5" gives 2.5.
            values.cableThickness = (float) child->getStringAttribute("cableThickness").getDoubleValue();
            values.cableColour = skin::GetSkinColour(child->getStringAttribute("cableColor"));
            values.cableColourSelected = skin::GetSkinColour(child->getStringAttribute("cableColorSelected"));
            values.cableTooltip = child->getStringAttribute("cableToolTip");
        }
        else if (child->getTagName().equalsIgnoreCase("Widget"))
            ReadWidget(skin, *child, values);
        else if (child->getTagName().equalsIgnoreCase("BlockIcons"))
            for (auto* property : child->getChildIterator())
            {
                // Other tags among the icons are passed over, not treated as an error.
                if (!property->getTagName().equalsIgnoreCase("BlockProperty"))
                    continue;
                const auto name = property->getStringAttribute("name");
                if (name == "empty-block")
                    ReadBlockStyle(skin, property, values.emptyBlock);
                else if (name == "effect-block")
                    ReadBlockStyle(skin, property, values.effectBlock);
            }
    }
}
}
