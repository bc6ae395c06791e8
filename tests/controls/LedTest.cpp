/*
 * Checks a lamp component by itself: it shows its on fill only while it and its parent are
 * enabled, and an image lamp sizes itself to its on image.
 */
#include "controls/LUMLedComponent.h"
#include <gtest/gtest.h>

TEST(Led, LitOnlyWhenItAndAncestorsAreEnabled)
{
    juce::Component parent;
    LUMLedComponent led(1.0f, juce::Colours::black, juce::Colours::red, juce::Colours::grey);
    parent.addAndMakeVisible(led);
    led.setBounds(0, 0, 20, 20);
    // Pixel (10, 10) is the middle of the 20 x 20 lamp, well inside its 1-pixel outline.
    const auto centre = [&led] { return led.createComponentSnapshot(led.getLocalBounds(), false).getPixelAt(10, 10); };
    EXPECT_EQ(centre(), juce::Colours::red);
    parent.setEnabled(false);
    EXPECT_FALSE(led.IsLit());
    led.setEnabled(false);
    parent.setEnabled(true);
    EXPECT_FALSE(led.IsLit()) << "enabling the parent alone does not light a disabled lamp";
    EXPECT_EQ(centre(), juce::Colours::grey);
}

TEST(Led, ImageLampTakesTheOnImageSize)
{
    const juce::Image on(juce::Image::ARGB, 12, 9, true), off;
    LUMLedComponent led(on, off, "lamp");
    EXPECT_EQ(led.getName(), "lamp");
    EXPECT_EQ(led.getWidth(), 12);
    EXPECT_EQ(led.getHeight(), 9);
}
