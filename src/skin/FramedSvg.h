#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
// A drawable made from an SVG document that measures itself by the frame its author drew it in (the root's
// width and height), not by the shapes it holds. JUCE measures a composite by its children, so an icon with a
// margin, or a knob pointer drawn in the knob's frame, would be stretched to fill the rectangle it is drawn in.
// Null for a document whose geometry JUCE's parser cannot take safely: a transform, an svg inside another, a view box
// side under 1 or a number over 10,000.
std::unique_ptr<juce::Drawable> DrawableFromSvg(const juce::XmlElement& svg);
}
