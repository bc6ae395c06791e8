#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
class SkinManager;
}

namespace grid
{
// One entry of the pickers' colour menu: filled with its colour, its name centred, framed under the mouse.
class ColoredMenuItem : public juce::Component
{
public:
    ColoredMenuItem(const juce::String& name, juce::Colour colour, const juce::Font& font, juce::Colour textColour);

    void paint(juce::Graphics& g) override;
    void mouseEnter(const juce::MouseEvent&) override { repaint(); }
    void mouseExit(const juce::MouseEvent&) override { repaint(); }

    const juce::String& GetName() const { return m_name; }
    juce::Colour GetColour() const { return m_colour; }
    const juce::Font& GetFont() const { return m_font; }

private:
    juce::String m_name;
    juce::Colour m_colour;
    juce::Font m_font;
    juce::Colour m_textColour;
};

// The items of the skin section "ColorFilterMenu" in skin order, and the section's item size.
struct ColoredMenu
{
    int width = 0;
    int height = 0;
    juce::OwnedArray<ColoredMenuItem> items;
};
void ReadColoredMenu(const skin::SkinManager* skin, ColoredMenu& menu);
}
