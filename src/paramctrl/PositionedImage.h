#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace paramctrl
{
// A copy of the skin drawable named by the element's "image", placed at ("positionX", "positionY") at its
// own size; null when an argument is null, the name has no drawable or the drawable is not composite
// (an SVG entry is). The caller owns it.
std::unique_ptr<juce::DrawableComposite> ApplyPositionedImage(const skin::SkinManager* skin,
                                                              const juce::XmlElement* widget);
}
