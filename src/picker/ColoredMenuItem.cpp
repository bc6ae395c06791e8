/*
 * Reads the colour menu's item size and entries from the skin, and draws one entry as a row of a
 * pop-up menu. Each row works on its own copy of the entry.
 */
#include "picker/ColoredMenuItem.h"
#include "app/GuardedXml.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace picker
{
ColoredMenuItem::ColoredMenuItem(const ColoredMenuEntry& entry, int width, int height)
    : m_entry(entry), m_width(width), m_height(height)
{
}

void ColoredMenuItem::getIdealSize(int& idealWidth, int& idealHeight)
{
    idealWidth = m_width;
    idealHeight = m_height;
}

void ColoredMenuItem::paint(juce::Graphics& g)
{
    g.fillAll(m_entry.colour);
    g.setColour(m_entry.textColour);
    g.setFont(m_entry.font);
    g.drawText(m_entry.name, getLocalBounds(), juce::Justification::centred, false);
    if (!isItemHighlighted())
        return;
    // The frame is drawn inside the fill, two pixels from the edge, so the entry's colour stays
    // visible around it.
    const auto frame = getLocalBounds().toFloat().reduced(2.0f);
    juce::Path outline;
    outline.addRectangle(frame);
    juce::Path dashed;
    const float dashes[] = { 3.0f, 3.0f };
    // Dashes and gaps are 3 pixels each, and the 2 is the length of the array. The result is an
    // outline of the dashes, which is why it is filled below and not stroked.
    juce::PathStrokeType(1.0f).createDashedStroke(dashed, outline, dashes, 2);
    g.setColour(juce::Colours::black);
    g.fillPath(dashed);
}

void ReadColoredMenu(const skin::SkinManager* skin, ColoredMenu& menu)
{
    const auto* section = skin != nullptr ? skin->FindSection("ColorFilterMenu") : nullptr;
    // Without a skin or section the menu keeps what it held. Entries are appended further down, so
    // a caller wanting only the skin's entries passes an empty menu.
    if (section == nullptr)
        return;
    menu.width = skin::ReadSkinInt(section->getStringAttribute("width"));
    menu.height = skin::ReadSkinInt(section->getStringAttribute("height"));
    for (auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        ColoredMenuEntry entry;
        if (auto typeface = skin->GetTypeface(widget->getStringAttribute("font")))
            entry.font = juce::Font(typeface);
        // The height is set even when no typeface was found and the default font remains.
        entry.font.setHeight(skin::ReadSkinSize(widget->getStringAttribute("fontSize")));
        entry.name = widget->getStringAttribute("name");
        entry.colour = skin::ReadSkinHexColour(widget->getStringAttribute("color"));
        entry.textColour = skin::ReadSkinHexColour(widget->getStringAttribute("fontColor"));
        menu.entries.push_back(entry);
    }
}
}
