#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
class LumLookAndFeel;
}

namespace mainwindow
{
// "Version 1.15.03" and the maker's notice of the current year.
juce::String AboutMessage();

// The modal About dialog in the skin's dialog look, centred on the window.
void ShowAboutBox(const skin::LumLookAndFeel* lookAndFeel, juce::Component* centreOn);
}
