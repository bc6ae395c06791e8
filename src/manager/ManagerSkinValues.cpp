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

void ReadFont(const skin::SkinManager* skin, const juce::XmlElement& section, const char* key, juce::Font& font)
{
    const auto name = section.getStringAttribute(key);
    if (skin != nullptr && name.isNotEmpty())
        if (auto face = skin->GetTypeface(name))
            font = juce::Font(face);
}
}

ManagerSkinValues ReadManagerSkinValues(const skin::SkinManager* skin, const juce::XmlElement& s)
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
        { "selectionColorUnfocused", &v.selectionColorUnfocused },
        { "columnDividerColor", &v.columnDividerColor },
        { "hintHighlightColor", &v.hintHighlightColor },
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
    v.hasPendingColor = s.getStringAttribute("pendingColor").isNotEmpty();
    const auto redDot = s.getStringAttribute("imageRedDot");
    if (skin != nullptr && redDot.isNotEmpty())
        v.redDot = skin->GetImageNamed(redDot);
    const std::pair<const char*, juce::Font*> fonts[] = {
        { "fontNumber", &v.fontNumber }, { "fontPresetName", &v.fontPresetName }, { "fontBold", &v.fontBold },
        { "fontItalic", &v.fontItalic }, { "fontItalicBold", &v.fontItalicBold }, { "fontBadge", &v.fontBadge },
    };
    for (const auto& [key, font] : fonts)
        ReadFont(skin, s, key, *font);
    v.hasBadgeFont = s.getStringAttribute("fontBadge").isNotEmpty();
    v.badgeFontSize = v.hasBadgeFont ? static_cast<float>(s.getDoubleAttribute("badgeFontSize", 12.0)) : 0.0f;
    v.badgeAreaWidth = juce::jmax(0, s.getIntAttribute("badgeAreaWidth"));
    v.hoverOverlay = s.getBoolAttribute("hoverOverlay");
    v.columnDividerWidth = juce::jmax(1, s.getIntAttribute("columnDividerWidth", v.columnDividerWidth));
    v.inplaceEditNameOnly = s.getBoolAttribute("inplaceEditNameOnly");
    return v;
}
}
