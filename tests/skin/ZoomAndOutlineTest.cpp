#include "skin/DrawDashedRectangle.h"
#include "skin/LUMResizableComponent.h"
#include <gtest/gtest.h>

using namespace skin;

namespace
{
class FilledPanel : public juce::Component, public LUMResizableComponent
{
public:
    explicit FilledPanel(juce::Colour colour) : m_colour(colour) {}
    void paint(juce::Graphics& g) override { g.fillAll(m_colour); }

private:
    juce::Colour m_colour;
};
}

TEST(InterfaceZoom, ScalesTheContentAsAWhole)
{
    FilledPanel holder(juce::Colours::black);
    FilledPanel panel(juce::Colours::blue);
    FilledPanel child(juce::Colours::red);
    holder.setBounds(0, 0, 1280, 932);
    holder.addAndMakeVisible(panel);
    panel.setBounds(0, 0, 1280, 932);
    panel.addAndMakeVisible(child);
    child.setBounds(100, 100, 200, 100);
    child.AdoptScaleOf(panel);

    panel.m_scale = 0.5;
    panel.ApplyScale(true);
    EXPECT_EQ(panel.getBounds(), juce::Rectangle<int>(0, 0, 1280, 932));
    EXPECT_EQ(child.m_unscaledBounds, juce::Rectangle<int>(100, 100, 200, 100));
    EXPECT_TRUE(child.getTransform().isIdentity());

    const auto snapshot = holder.createComponentSnapshot(holder.getLocalBounds());
    EXPECT_EQ(snapshot.getPixelAt(100, 75), juce::Colours::red); // child, scaled into 50..150 x 50..100
    EXPECT_EQ(snapshot.getPixelAt(300, 250), juce::Colours::blue); // where the child would be unscaled
    EXPECT_EQ(snapshot.getPixelAt(700, 500), juce::Colours::black); // outside the half-size panel

    panel.m_scale = 1.0;
    panel.ApplyScale(true);
    EXPECT_TRUE(panel.getTransform().isIdentity());
}

TEST(InterfaceZoom, RecordsBoundsOnceTheyAreNotEmpty)
{
    FilledPanel panel(juce::Colours::blue);
    panel.m_scale = 2.0;
    panel.ApplyScale(false);
    EXPECT_TRUE(panel.m_unscaledBounds.isEmpty());
    EXPECT_TRUE(panel.getTransform().isIdentity());

    panel.setBounds(5, 6, 70, 80);
    panel.ApplyScale(false);
    EXPECT_EQ(panel.m_unscaledBounds, juce::Rectangle<int>(5, 6, 70, 80));
    panel.setBounds(0, 0, 10, 10);
    panel.ApplyScale(true);
    EXPECT_EQ(panel.m_unscaledBounds, juce::Rectangle<int>(5, 6, 70, 80));
    EXPECT_EQ(panel.getTransform().mat00, 2.0f);
}

TEST(DashedOutline, DashesRunFromTheTopLeftCorner)
{
    juce::Image image(juce::Image::ARGB, 100, 80, true);
    {
        juce::Graphics g(image);
        DrawDashedRectangle(g, { 10, 10, 60, 40 }, juce::Colours::white, 2.0f);
    }
    EXPECT_GT(image.getPixelAt(11, 10).getAlpha(), 200); // first dash: x 10..13
    EXPECT_EQ(image.getPixelAt(14, 10).getAlpha(), 0); // first gap: x 13..16
    EXPECT_GT(image.getPixelAt(17, 10).getAlpha(), 200); // second dash
    EXPECT_EQ(image.getPixelAt(40, 30).getAlpha(), 0); // inside stays clear
    EXPECT_EQ(image.getPixelAt(70, 14).getAlpha(), 0); // the right edge starts with a gap: 60..63 on, 63..66 off
    EXPECT_GT(image.getPixelAt(70, 18).getAlpha(), 200);
}
