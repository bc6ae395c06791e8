#include "manager/ManagerSkinValues.h"
#include "skin/SkinValues.h"

namespace manager
{
namespace
{
void ReadColour(const juce::XmlElement& section, const char* key, juce::Colour& colour)
{
    const auto text = section.getStringAttribute(key);
    if (text.isNotEmpty())
        colour = skin::GetSkinColour(text);
}
}

ManagerSkinValues ReadManagerSkinValues(const juce::XmlElement& s)
{
    ManagerSkinValues v;
    const std::pair<const char*, juce::Colour*> colours[] = {
        { "overlayColor", &v.overlayColor },
        { "titleBarColor", &v.titleBarColor },
        { "viewportColor", &v.viewportColor },
        { "namesColor", &v.namesColor },
        { "namesColorSelected", &v.namesColorSelected },
        { "nameSearchMatchColor", &v.nameSearchMatchColor },
        { "numbersColor", &v.numbersColor },
        { "stripeColor", &v.stripeColor },
        { "bankOutlineColor", &v.bankOutlineColor },
        { "emptyNameColor", &v.emptyNameColor },
        { "pendingColor", &v.pendingColor },
        { "savedColor", &v.savedColor },
        { "mouseOverColor", &v.mouseOverColor },
        { "selectionColor", &v.selectionColor },
        { "overlappingColor", &v.overlappingColor },
        { "selectionAccentColor", &v.selectionAccentColor },
    };
    for (const auto& [key, colour] : colours)
        ReadColour(s, key, *colour);
    v.numbersFontSize = static_cast<float>(s.getDoubleAttribute("numbersFontSize", v.numbersFontSize));
    v.namesFontSize = static_cast<float>(s.getDoubleAttribute("namesFontSize", v.namesFontSize));
    v.cellWidth = s.getIntAttribute("cellWidth", v.cellWidth);
    v.cellHeight = s.getIntAttribute("cellHeight", v.cellHeight);
    v.columnWidthSpacer = s.getIntAttribute("columnWidthSpacer", v.columnWidthSpacer);
    v.cellFillInset = s.getIntAttribute("cellFillInset", v.cellFillInset);
    v.cellFillRadius = static_cast<float>(s.getDoubleAttribute("cellFillRadius", v.cellFillRadius));
    v.cellRightPadding = s.getIntAttribute("cellRightPadding", v.cellRightPadding);
    v.bankOutlineRadius = static_cast<float>(s.getDoubleAttribute("bankOutlineRadius", v.bankOutlineRadius));
    v.selectionAccentWidth = s.getIntAttribute("selectionAccentWidth", v.selectionAccentWidth);
    return v;
}
}
