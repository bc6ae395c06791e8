/*
 * Paints a colour menu entry and creates the entries from the skin. ReadColoredMenu stores the
 * item size in the menu without applying it to the items, and hands each new item to the
 * OwnedArray, which deletes it.
 */
#include "grid/ColoredMenuItem.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace grid
{
ColoredMenuItem::ColoredMenuItem(const juce::String& name, juce::Colour colour, const juce::Font& font,
                                 juce::Colour textColour)
    : m_name(name), m_colour(colour), m_font(font), m_textColour(textColour)
{
}

void ColoredMenuItem::paint(juce::Graphics& g)
{
    g.fillAll(m_colour);
    g.setColour(m_textColour);
    g.setFont(m_font);
    g.drawText(m_name, getLocalBounds(), juce::Justification::centred, false);
    // The enter and exit handlers repaint the item, so the frame appears and disappears with the
    // mouse.
    if (!isMouseOver(false))
        return;
    const auto frame = getLocalBounds().toFloat().reduced(2.0f);
    juce::Path outline;
    outline.addRectangle(frame);
    juce::Path dashed;
    const float dashes[] = { 3.0f, 3.0f };
    // Dashes of 3 with gaps of 3, on a frame 2 pixels inside the edge so that the stroke is not
    // clipped.
    juce::PathStrokeType(1.0f).createDashedStroke(dashed, outline, dashes, 2);
    g.setColour(juce::Colours::black);
    g.fillPath(dashed);
}

void ReadColoredMenu(const skin::SkinManager* skin, ColoredMenu& menu)
{
    const auto* section = skin != nullptr ? skin->FindSection("ColorFilterMenu") : nullptr;
    // Without a skin or the section the menu keeps what it had. Otherwise the size is overwritten,
    // while items are appended to those already there.
    if (section == nullptr)
        return;
    menu.width = skin::ReadSkinInt(section->getStringAttribute("width"));
    menu.height = skin::ReadSkinInt(section->getStringAttribute("height"));
    for (auto* widget : section->getChildWithTagNameIterator("Widget"))
    {
        juce::Font font;
        if (auto typeface = skin->GetTypeface(widget->getStringAttribute("font")))
            font = juce::Font(typeface);
        // Set after the typeface, whose assignment would reset the height. Without a typeface
        // JUCE's default font is used.
        font.setHeight(skin::ReadSkinSize(widget->getStringAttribute("fontSize")));
        menu.items.add(new ColoredMenuItem(widget->getStringAttribute("name"),
                                           skin::ReadSkinHexColour(widget->getStringAttribute("color")), font,
                                           skin::ReadSkinHexColour(widget->getStringAttribute("fontColor"))));
    }
}
}
