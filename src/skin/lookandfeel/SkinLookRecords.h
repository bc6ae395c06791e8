#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
// The generic message dialog's look ("GenericDialog").
struct DialogIconSet
{
    bool loaded = false;
    juce::Image logo;
    juce::Rectangle<int> logoBounds;
    juce::Image questionIcon, questionIconSmall;
    juce::Image warningIcon, warningIconSmall;
    juce::Image stopIcon, stopIconSmall;
    juce::Font textFont;
    float textFontSize = 0.0f;
    juce::Colour textColour { 0x00000000 };
    juce::Colour backgroundColour { 0x00000000 };
    int imageYOffset = 0;
    juce::Image okButtonUp, okButtonDown;
    juce::Rectangle<int> okButtonBounds;
    juce::Font okLabelFont;
    float okLabelFontSize = 0.0f;
    juce::Rectangle<int> okLabelTextRect;
    int okLabelJustification = 0;
    juce::Colour okLabelColour { 0x00000000 }, okLabelColourOver { 0x00000000 }, okLabelColourDown { 0x00000000 },
        okLabelColourActive { 0x00000000 };
};

// One menu bar's look ("MenuBarSkin", "TM-MenuBarSkin").
struct MenuBarLook
{
    explicit MenuBarLook(juce::Colour defaultTextColour) : topLevelTextColour(defaultTextColour) {}

    juce::Font font;
    float fontSize = 0.0f;
    juce::Colour selectedTopLevelTextColour { 0xFFFFCC00 };
    juce::Colour topLevelTextColour;
    juce::Colour highlightColour { 0x00000000 };
    int x = 0, y = 0, width = 0, height = 0;
};

// Pictures and place of one title-bar button (close, maximise or minimise).
struct TitleBarImageSet
{
    juce::DrawableImage up, over, down;
    juce::DrawableImage upOn, overOn, downOn;
    juce::String tooltip;
    int x = 0; // offset from the right edge of the title bar
    int y = 0;
};

// Marker for the manager window's menu-bar model: menu bars with such a model use the manager menu-bar look.
class ManagerMenuBarModel
{
public:
    virtual ~ManagerMenuBarModel() = default;
};
}
