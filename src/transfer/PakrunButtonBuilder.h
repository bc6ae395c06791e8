#pragma once
#include "controls/buttons/RectTextButton.h"
#include <memory>

namespace skin
{
class SkinManager;
}

namespace transfer
{
// The component bounds of a button whose skin "bounds" give its face: 3 px of well on every side.
juce::Rectangle<int> PakrunButtonBounds(const juce::Rectangle<float>& face);

// The transfer tool's flat text button from one Widget element of its skin: a dark well, a flat face with a faint
// top highlight and bottom shade and a thin rounded outline, in the widget's colours. "toggleType" containing
// "basic" makes a toggle button. A null skin or widget gives a button with the default colours.
std::unique_ptr<RectTextButton> BuildPakrunButtonFromWidget(const skin::SkinManager* skin,
                                                            const juce::XmlElement* widget);
}
