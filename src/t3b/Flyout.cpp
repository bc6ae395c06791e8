/*
 * Lays out and paints a fixed card with a picture, whose shadow is painted before the child and
 * whose outline after it, so the picture cannot cover the outline. The 24 pixel margin leaves room
 * for the shadow, and resized, paint and PlaceBeside all rely on it.
 */
#include "t3b/Flyout.h"

namespace t3b
{
Flyout::Flyout()
{
    setInterceptsMouseClicks(false, false);
    art.kind = RemoteArt::Preview;
    art.cornerRadius = 10.0f;
    addAndMakeVisible(art);
    setSize(326, 298);
}

int Flyout::PictureTop(int thumbCentreY, int areaTop, int areaHeight)
{
    // 125 is half the picture's height. With an area from 100 to 500 and a thumbnail centred at
    // 450, the top would be 325 but is held at 242, so the picture ends at 492, 8 above the area's
    // end.
    const int top = thumbCentreY - 125;
    if (top < areaTop + 8)
        return areaTop + 8;
    return juce::jmin(top, juce::jmax(areaTop + 8, areaTop + areaHeight - 258));
}

juce::Rectangle<int> Flyout::PlaceBeside(juce::Rectangle<int> thumbnail, int areaTop, int areaHeight)
{
    const int top = PictureTop(thumbnail.getCentreY(), areaTop, areaHeight);
    // The card overlaps the thumbnail by 12, yet its margin puts the picture 12 clear of it.
    return { thumbnail.getRight() - 12, top - 24, 326, 298 };
}

void Flyout::resized()
{
    art.setBounds(24, 24, 278, 250);
}

void Flyout::paint(juce::Graphics& g)
{
    juce::Path shape;
    shape.addRoundedRectangle(24.0f, 24.0f, 278.0f, 250.0f, 10.0f);
    juce::DropShadow(juce::Colour(0xB2000000), 24, { 0, 8 }).drawForPath(g, shape);
}

void Flyout::paintOverChildren(juce::Graphics& g)
{
    g.setColour(juce::Colour(0xFF4A4A4A));
    g.drawRoundedRectangle(24.5f, 24.5f, 277.0f, 249.0f, 10.0f, 1.0f);
}
}
