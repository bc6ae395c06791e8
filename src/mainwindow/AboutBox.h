#pragma once
#include "mainwindow/AboutUpdateLink.h"
#include <juce_gui_basics/juce_gui_basics.h>

class GenericDialogContent;
class LUMToggleButton;

namespace app
{
class LanguageManager;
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

// "For updates please visit" and the product page, in the dialog's message type and colour and sized to its text;
// a click opens the page through launcher, and where none opens it (or launcher is null) the link shows the
// address to copy instead. Its texts come from the language table (the built-in English ones when language is
// null).
std::unique_ptr<AboutUpdateLink> MakeAboutLink(const GenericDialogContent& content, app::Launcher* launcher,
                                               const app::LanguageManager* language);

// The modal About dialog in the skin's dialog look, centred on the window; its link opens the product page through
// launcher.
void ShowAboutBox(const skin::LumLookAndFeel* lookAndFeel, app::Launcher* launcher,
                  const app::LanguageManager* language, juce::Component* centreOn);
}
