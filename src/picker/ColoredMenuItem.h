#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

namespace skin
{
class SkinManager;
}

namespace picker
{
// One named colour of the colour menu (a transparent colour stands for none).
struct ColoredMenuEntry
{
    juce::String name;
    juce::Colour colour;
    juce::Font font;
    juce::Colour textColour { juce::Colours::black };
};

// The entries of the skin section "ColorFilterMenu" in skin order, and the section's item size.
struct ColoredMenu
{
    int width = 0;
    int height = 0;
    std::vector<ColoredMenuEntry> entries;
};
void ReadColoredMenu(const skin::SkinManager* skin, ColoredMenu& menu);

// One entry shown in a pop-up menu: filled with its colour, its name centred, framed while highlighted.
class ColoredMenuItem : public juce::PopupMenu::CustomComponent
{
public:
    ColoredMenuItem(const ColoredMenuEntry& entry, int width, int height);

    void getIdealSize(int& idealWidth, int& idealHeight) override;
    void paint(juce::Graphics& g) override;

private:
    ColoredMenuEntry m_entry;
    int m_width, m_height;
};
}
