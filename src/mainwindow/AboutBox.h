#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

class LUMToggleButton;

namespace app
{
class Launcher;
}
namespace skin
{
class LumLookAndFeel;
struct DialogIconSet;
}

namespace mainwindow
{
// "Version 1.15.03" and the maker's notice of the current year.
juce::String AboutMessage();

// The About box's closing button: a toggle drawn from the skin's dialog button pictures with "OK" in 12-point
// type, or a plain one without them (null icons).
std::unique_ptr<LUMToggleButton> MakeAboutCloseButton(const skin::DialogIconSet* icons);

// The modal About dialog in the skin's dialog look, centred on the window; its link opens the product page through
// launcher (nothing opens when null).
void ShowAboutBox(const skin::LumLookAndFeel* lookAndFeel, app::Launcher* launcher, juce::Component* centreOn);
}
