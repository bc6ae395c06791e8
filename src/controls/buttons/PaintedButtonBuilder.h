#pragma once
#include "controls/buttons/LUMPaintedButton.h"

namespace controls
{
// One-step painted button from a skin Widget element; none without skin or element.
std::unique_ptr<LUMPaintedButton> BuildPaintedButtonFromWidget(const skin::SkinManager* skin,
                                                               const juce::XmlElement* widget);
}
