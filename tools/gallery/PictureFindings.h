#pragma once
#include "gallery/GalleryRig.h"
#include "support/PageWalk.h"
#include "support/ScreenChecks.h"
#include <vector>

namespace gallery
{
// What the gallery's checks find on each kind of picture, every finding's box in the picture's coordinates.

// The way a player opens a block page: "Grid: click the Amp block > type Plexi > tab Tone".
juce::String PageWay(const testsupport::WalkedPage& page);
// The block whose page a picture shows, or what opens over it, by the picture's way ("Amp"); empty for the other
// pictures.
juce::String BlockOfPageWay(const juce::String& way);

// A block page as the editor shows it: its parts in conflict, its controls covering each other or leaving the
// page, another page's controls, texts cut, blank drop-downs, light patches, controls whose kind or shown value
// does not fit their parameter, labels and tabs a player cannot read or tell apart, and a tab that shows another
// page; graphs whose curves do not follow the block's gains (each as shown: "0.0 dB").
std::vector<testsupport::ScreenFault> PageFindings(blockeditor::EffectEditorContent& editor,
                                                   const testsupport::WalkedPage& page, const juce::StringArray& gains);

// The gains (in dB) of the block on channel A as the emulated Kestrel holds them, each as the device shows it.
juce::StringArray BlockGains(WindowRig& rig, juce::uint16 effectId);

// A window, a dialog or a menu (part) in its picture: its parts in conflict, texts cut, blank drop-downs, light
// patches, and, for a window or a dialog (framed), its title and close control. A dialog drawn over the content is
// checked in the main window's picture.
std::vector<testsupport::ScreenFault> PartFindings(juce::Component& picture, juce::Component& part, bool framed,
                                                   bool onDesktop);

// The shapes of the page's graphs' curves that are not flat, by "graph \"<name>\" curve <n>".
std::vector<std::pair<juce::String, juce::String>> CurveShapes(const blockeditor::EffectEditorContent& editor);

// What keeps the editor from rest: a device operation running, a control's value or range still asked for, a
// graph whose curve has not arrived, an animation running. Empty at rest.
juce::String Restless(WindowRig& rig);
}
