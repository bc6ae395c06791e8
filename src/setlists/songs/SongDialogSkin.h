#pragma once
#include <juce_graphics/juce_graphics.h>
#include <map>

namespace skin
{
class SkinManager;
}

namespace setlists
{
// The colours of the dialog's tables and fields.
struct SongDialogColours
{
    juce::Colour text { 0xFFE8EAED };
    juce::Colour rowEven { 0xFF1E2126 };
    juce::Colour rowOdd { 0xFF23262C };
    juce::Colour rowSelected { 0xFF2F5D86 };
    juce::Colour table { 0xFF191B1F };
    juce::Colour field { 0xFF16181C };
    juce::Colour fieldOutline { 0xFF3A3F47 };
    juce::Colour fieldEditingOutline { 0xFF2F8FD0 };
    juce::Colour choice { 0xFF2A2D33 };
    juce::Colour placeholder { 0xFF6F6F6F };
    juce::Colour link { 0xFF6FB4F0 };
    juce::Colour marker { 0xFFE8EAED };
    juce::Colour grip { 0xFF6F747C };
};

// The dialog's "SongSetListDlg" skin section: the bounds of each named widget ("x y w h", relative to the
// dialog), the first of a repeated row with the step to the next, the rows' height and the panel's colours.
struct SongDialogSkin
{
    // The widget's bounds; empty when the skin does not name it (the widget then stays out of sight).
    juce::Rectangle<int> Of(const juce::String& name) const;
    // The bounds of a repeated widget in the given row: the first row's bounds moved down by the row step.
    juce::Rectangle<int> OfRow(const juce::String& name, int row, int step) const;

    std::map<juce::String, juce::Rectangle<int>> bounds;
    int rowHeight = 26;
    int sectionRowStep = 58;
    juce::Rectangle<float> content;
    juce::Colour overlay { 0x7F000000 };
    juce::Colour panel { 0xFFD5D5D5 };
    juce::Colour divider { 0xFF949494 };
    SongDialogColours colours;
};

// Reads the section; without a skin or the section every widget is empty and the defaults stay.
SongDialogSkin ReadSongDialogSkin(const skin::SkinManager* skin);
}
