/*
 * Loads the editor skin, finds its gallery section, reads bounds and colours from the section's
 * XML and checks a rendered picture against such values. The helpers report a failure without
 * stopping the test: a lookup that finds nothing still returns an element to read from, so a test
 * that can't go on without the section has to check it itself.
 */
#include "GallerySection.h"
#include "skin/SkinArchive.h"
#include "skin/SkinValues.h"
#include <gtest/gtest.h>

namespace gallerytest
{
GallerySection::GallerySection()
{
    // EXPECT, because the fatal ASSERT macros return from the function and can't be used in a
    // constructor.
    const auto loaded = skin::LoadEditorSkin(skin);
    EXPECT_TRUE(loaded.wasOk()) << loaded.getErrorMessage();
    section = skin.FindSection("Gallery");
    EXPECT_NE(section, nullptr) << "the editor skin has no gallery";
}

const juce::XmlElement& GallerySection::Widget(const juce::String& name) const
{
    return section != nullptr ? ChildWidget(*section, name) : m_missing;
}

juce::Rectangle<int> GallerySection::Area() const
{
    if (section == nullptr)
        return {};
    return { section->getIntAttribute("width"), section->getIntAttribute("height") };
}

const juce::XmlElement& ChildWidget(const juce::XmlElement& parent, const juce::String& name)
{
    // Looks at direct children only, and the first of several equal names wins.
    for (auto* widget : parent.getChildWithTagNameIterator("Widget"))
        if (widget->getStringAttribute("name") == name)
            return *widget;
    ADD_FAILURE() << "no widget " << name;
    return parent;
}

juce::Rectangle<int> BoundsOf(const juce::XmlElement& widget)
{
    if (widget.hasAttribute("bounds"))
        return juce::Rectangle<int>::fromString(widget.getStringAttribute("bounds"));
    return { widget.getIntAttribute("positionX"), widget.getIntAttribute("positionY"), widget.getIntAttribute("width"),
             widget.getIntAttribute("height") };
}

juce::uint32 ColourOf(const juce::XmlElement& widget, const char* key)
{
    EXPECT_TRUE(widget.hasAttribute(key)) << widget.getStringAttribute("name") << " has no " << key;
    return skin::GetSkinColour(widget.getStringAttribute(key)).getARGB();
}

juce::Point<int> PointIn(juce::Rectangle<int> area, float fx, float fy)
{
    // The casts cut off the fraction: a width of 101 at 0.5 gives 50. A fraction of 1 lands one
    // past the last pixel.
    return { area.getX() + (int) ((float) area.getWidth() * fx), area.getY() + (int) ((float) area.getHeight() * fy) };
}

void ExpectSamples(const juce::Image& image, const std::vector<Sample>& samples)
{
    for (const auto& s : samples)
        EXPECT_EQ(image.getPixelAt(s.at.x, s.at.y).getARGB(), s.argb) << s.what << " at " << s.at.x << "," << s.at.y;
}

void ExpectNothingOutside(const juce::Image& image, const juce::Array<juce::Rectangle<int>>& areas)
{
    int painted = 0;
    juce::Point<int> first;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            // contains() leaves out the right and bottom edges, which matches the pixels that a
            // rectangle covers.
            const bool inside = std::any_of(areas.begin(), areas.end(), [x, y](auto r) { return r.contains(x, y); });
            if (inside || image.getPixelAt(x, y).getAlpha() == 0)
                continue;
            // Each stray pixel is counted, but only the first in row order is kept for the
            // message.
            if (painted++ == 0)
                first = { x, y };
        }
    EXPECT_EQ(painted, 0) << "pixels painted outside the widgets, the first at " << first.x << "," << first.y;
}
}
