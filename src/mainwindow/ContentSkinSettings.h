#pragma once
#include "app/ColorAssignments.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
class SkinManager;
}

namespace mainwindow
{
// The look and default display time of the content's bubble messages.
struct BubbleSettings
{
    juce::Font font;
    float fontSize = 12.0f;
    juce::uint32 textColour = 0xFF000000;
    juce::uint32 backgroundColour = 0xFFFFFFFF;
    int popTimeMs = 2000;
};

// Reads "PauseModeBubbleMsgSkin"; a missing section keeps the settings, a missing key gives its zero value.
void ReadBubbleSettings(const skin::SkinManager& skin, BubbleSettings& settings);

// "ColorFilterMenu": a colour entry with "previousColor" moves the user's items of that old colour to its new one.
void MigrateFilterColours(const skin::SkinManager& skin, app::ColorAssignments& assignments);
}
