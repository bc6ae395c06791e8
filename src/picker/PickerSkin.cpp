/*
 * Turns one picker section of the skin's XML into a PickerSkinValues, and fits the status line
 * beside the footer toggles. Small readers each take an attribute by name and return a fallback
 * when the section lacks it, so a sparse section still yields a full set of values. The fallbacks
 * repeat the initial values in PickerSkinValues, so a default is changed in both places.
 */
#include "picker/PickerSkin.h"
#include "skin/SkinValues.h"

namespace picker
{
juce::Rectangle<int> ReadSkinRect(const juce::String& text)
{
    juce::StringArray parts;
    // Comma and space each separate, and the empty tokens between them are dropped: "10, 20,300"
    // gives x 10, y 20, width 300 and height 0. Parts after the fourth are ignored.
    parts.addTokens(text, ", ", "");
    parts.removeEmptyStrings();
    const auto part = [&](int i) { return i < parts.size() ? skin::ReadSkinInt(parts[i]) : 0; };
    return { part(0), part(1), part(2), part(3) };
}

namespace
{
// Falls back to a default font without a skin, without the attribute, or when the skin returns no
// typeface for the name.
juce::Font FontNamed(const skin::SkinManager* skin, const juce::XmlElement& section, const char* key)
{
    if (skin != nullptr && section.hasAttribute(key))
        if (auto face = skin->GetTypeface(section.getStringAttribute(key)))
            return juce::Font(face);
    return {};
}

// missing is ARGB, so 0 means fully transparent. It stands in only for an absent attribute; a
// present one goes to GetSkinColour whatever it holds.
juce::Colour ColourOf(const juce::XmlElement& section, const char* key, juce::uint32 missing)
{
    return section.hasAttribute(key) ? skin::GetSkinColour(section.getStringAttribute(key)) : juce::Colour(missing);
}

int IntOf(const juce::XmlElement& section, const char* key, int missing = 0)
{
    return section.hasAttribute(key) ? skin::ReadSkinInt(section.getStringAttribute(key)) : missing;
}

float SizeOf(const juce::XmlElement& section, const char* key, float missing = 0.0f)
{
    return section.hasAttribute(key) ? (float) section.getDoubleAttribute(key) : missing;
}
}

PickerSkinValues ReadPickerSkinValues(const skin::SkinManager* skin, const juce::XmlElement& s)
{
    PickerSkinValues v;
    v.dlgBounds = ReadSkinRect(s.getStringAttribute("dlgBounds"));
    v.viewportBounds = ReadSkinRect(s.getStringAttribute("viewportBounds"));
    v.overlayColor = ColourOf(s, "overlayColor", 0);
    v.titleBarColor = ColourOf(s, "titleBarColor", 0);
    v.viewportColor = ColourOf(s, "viewportColor", 0);
    v.dialogOutlineColor = ColourOf(s, "dialogOutlineColor", 0xFF000000);
    v.barEdgeColor = ColourOf(s, "barEdgeColor", 0);
    v.viewportPaddingY = IntOf(s, "viewportPaddingY");
    v.numbersFontSize = SizeOf(s, "numbersFontSize");
    v.namesFontSize = SizeOf(s, "namesFontSize");
    v.fontNumber = FontNamed(skin, s, "fontNumber");
    v.fontPresetName = FontNamed(skin, s, "fontPresetName");
    v.fontBold = FontNamed(skin, s, "fontBold");
    v.fontItalic = FontNamed(skin, s, "fontItalic");
    v.fontItalicBold = FontNamed(skin, s, "fontItalicBold");
    v.cellHeight = IntOf(s, "cellHeight");
    v.cellWidth = IntOf(s, "cellWidth");
    v.columnWidthSpacer = IntOf(s, "columnWidthSpacer");
    v.columnDividerColor = ColourOf(s, "columnDividerColor", 0);
    v.assignedNumberColor = ColourOf(s, "assignedNumberColor", 0xFF888888);
    v.stripeColor = ColourOf(s, "stripeColor", 0xFFD3D3D3);
    v.bankOutlineColor = ColourOf(s, "bankOutlineColor", 0);
    v.bankOutlineRadius = SizeOf(s, "bankOutlineRadius", 4.0f);
    v.cellIcon = s.getStringAttribute("cellIcon");
    v.mouseOverColor = ColourOf(s, "mouseOverColor", 0);
    v.selectionColor = ColourOf(s, "selectionColor", 0);
    v.overlappingColor = ColourOf(s, "overlappingColor", 0);
    v.numbersColor = ColourOf(s, "numbersColor", 0);
    v.namesColor = ColourOf(s, "namesColor", 0xFF000000);
    v.namesColorSelected = ColourOf(s, "namesColorSelected", 0);
    v.hoverOverlay = s.getBoolAttribute("hoverOverlay", false);
    v.selectionColorUnfocused = ColourOf(s, "selectionColorUnfocused", 0);
    v.selectionAccentColor = ColourOf(s, "selectionAccentColor", 0);
    v.selectionAccentWidth = IntOf(s, "selectionAccentWidth");
    // A negative inset, radius, padding or badge width counts as 0.
    v.cellFillInset = juce::jmax(0, IntOf(s, "cellFillInset"));
    v.cellFillRadius = juce::jmax(0.0f, SizeOf(s, "cellFillRadius"));
    v.cellRightPadding = juce::jmax(0, IntOf(s, "cellRightPadding"));
    v.boldCurrentItem = s.getBoolAttribute("boldCurrentItem", true);
    v.underlineCurrentItem = s.getBoolAttribute("underlineCurrentItem", true);
    v.badgeAreaWidth = juce::jmax(0, IntOf(s, "badgeAreaWidth"));
    // Records that the attribute is there, not that its typeface was found: fontBadge can still be
    // the default font. A badgeFontSize without a fontBadge is ignored.
    v.hasBadgeFont = s.hasAttribute("fontBadge");
    v.badgeFontSize = v.hasBadgeFont ? SizeOf(s, "badgeFontSize") : 0.0f;
    v.fontBadge = FontNamed(skin, s, "fontBadge");
    return v;
}

juce::Rectangle<int> PlaceStatusLine(juce::Rectangle<int> skinBounds, const juce::Component* sortAlpha,
                                     const juce::Component* fcBanks)
{
    // With bounds from x 10 to 310 and a visible toggle ending at 120, the line starts at 136 and
    // is 174 wide. A toggle ending at 400 pushes the start to 416 and leaves width 0.
    auto left = skinBounds.getX();
    for (const auto* toggle : { sortAlpha, fcBanks })
        if (toggle != nullptr && toggle->isVisible())
            left = juce::jmax(left, toggle->getRight() + 16);
    return { left, skinBounds.getY(), juce::jmax(0, skinBounds.getRight() - left), skinBounds.getHeight() };
}
}
