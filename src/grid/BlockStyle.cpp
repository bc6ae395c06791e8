/*
 * Fills a BlockStyle from the attributes of one skin element, converting their text to numbers,
 * colours and a font. Fill colour, font colour and typeface keep their previous values when the
 * key is empty; the other attributes are overwritten regardless.
 */
#include "grid/BlockStyle.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace grid
{
void ReadBlockStyle(const skin::SkinManager* skin, const juce::XmlElement* element, BlockStyle& style)
{
    if (skin == nullptr || element == nullptr)
        return;
    const auto text = [element](const char* key) { return element->getStringAttribute(key); };
    style.borderWidth = skin::ReadSkinInt(text("borderWidth"));
    style.borderColor = skin::GetSkinColour(text("borderColor"));
    style.borderWidthOver = skin::ReadSkinInt(text("borderWidthOver"));
    style.borderColorOver = skin::GetSkinColour(text("borderColorOver"));
    style.borderWidthDown = skin::ReadSkinInt(text("borderWidthDown"));
    style.borderColorDown = skin::GetSkinColour(text("borderColorDown"));
    style.borderWidthBypassed = skin::ReadSkinInt(text("borderWidthBypassed"));
    style.borderColorBypassed = skin::GetSkinColour(text("borderColorBypassed"));
    style.borderRadius = (float) text("borderRadius").getDoubleValue();
    if (text("fillColor").isNotEmpty())
        style.fillColor = skin::GetSkinColour(text("fillColor"));
    if (text("font").isNotEmpty())
    {
        if (auto typeface = skin->GetTypeface(text("font")))
            style.font = juce::Font(typeface);
        // Set whenever the skin names a font, even if GetTypeface found none and style.font kept
        // its earlier typeface.
        style.hasFont = true;
    }
    style.fontSize = skin::ReadSkinInt(text("fontSize"));
    // Must follow the typeface assignment, which replaces the whole Font and its height with it.
    style.font.setHeight((float) style.fontSize);
    if (text("fontColor").isNotEmpty())
        style.fontColor = skin::GetSkinColour(text("fontColor"));
}
}
