#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace gallerytest
{
// The editor skin with its "Gallery" section: a Widget element for every widget kind of the control library.
class GallerySection
{
public:
    GallerySection();

    // The section's top-level Widget of that name; a missing one fails the test and reads as an empty element.
    const juce::XmlElement& Widget(const juce::String& name) const;

    // The area the gallery covers: its "width" and "height".
    juce::Rectangle<int> Area() const;

    skin::SkinManager skin;
    const juce::XmlElement* section = nullptr;

private:
    juce::XmlElement m_missing { "Widget" };
};

// A child Widget of that name; a missing one fails the test and reads as the parent.
const juce::XmlElement& ChildWidget(const juce::XmlElement& parent, const juce::String& name);

// "bounds" when given, else "positionX", "positionY", "width" and "height".
juce::Rectangle<int> BoundsOf(const juce::XmlElement& widget);

// A colour attribute as the skin reads it.
juce::uint32 ColourOf(const juce::XmlElement& widget, const char* key);

// The point at a fraction of an area's width and height.
juce::Point<int> PointIn(juce::Rectangle<int> area, float fx, float fy);

// A colour expected at a point of a rendered gallery.
struct Sample
{
    juce::Point<int> at;
    juce::uint32 argb;
    juce::String what;
};
void ExpectSamples(const juce::Image& image, const std::vector<Sample>& samples);

// Expects every pixel outside the areas to be fully transparent.
void ExpectNothingOutside(const juce::Image& image, const juce::Array<juce::Rectangle<int>>& areas);
}
