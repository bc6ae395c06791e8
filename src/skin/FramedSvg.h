#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
// A drawable made from an SVG document that measures itself by the frame its author drew it in (the root's
// width and height), not by the shapes it holds. JUCE measures a composite by its children, so an icon with a
// margin, or a knob pointer drawn in the knob's frame, would be stretched to fill the rectangle it is drawn in.
std::unique_ptr<juce::Drawable> DrawableFromSvg(const juce::XmlElement& svg);
}
