/*
 * Checks how a two-state look is read from skin XML into a controls::OnOffStyle and how that
 * record is drawn when on and when off. The reading test passes one record through three calls, so
 * each call starts from what the one before left in it. The painting test needs no XML: it fills a
 * record from a PaintCase, draws it into a small transparent image and judges two pixels, one in
 * the middle and one on the left edge.
 */
#include "controls/style/OnOffStyle.h"
#include <gtest/gtest.h>

namespace
{
std::unique_ptr<juce::XmlElement> Widget(const char* xml)
{
    return juce::parseXML(juce::String(xml));
}
}

TEST(OnOffStyle, ReadsTheSkinLookAndKeepsBoundsWhenAbsent)
{
    controls::OnOffStyle style;
    controls::ReadOnOffStyle(nullptr, style);
    EXPECT_TRUE(style.bounds.isEmpty());

    const auto modifier = Widget(R"(<Widget name="modifier" bounds="5,11,6,6" onFill="true" onColor="lumYellow"
        onLineThickness="0" offFill="false" offColor="lumYellowDim" offLineThickness="1.5"/>)");
    controls::ReadOnOffStyle(modifier.get(), style);
    EXPECT_EQ(style.bounds, juce::Rectangle<float>(5.0f, 11.0f, 6.0f, 6.0f));
    EXPECT_TRUE(style.onFill);
    EXPECT_EQ(style.onColor.getARGB(), 0xFFFFBC00u);
    EXPECT_FALSE(style.offFill);
    EXPECT_EQ(style.offColor.getARGB(), 0xFFA47C16u);
    EXPECT_FLOAT_EQ(style.offLineThickness, 1.5f);

    // Without bounds the old ones stay; every other field is written, absent as false, transparent, 0.
    const auto bare = Widget(R"(<Widget name="modifier" bounds=""/>)");
    controls::ReadOnOffStyle(bare.get(), style);
    EXPECT_EQ(style.bounds, juce::Rectangle<float>(5.0f, 11.0f, 6.0f, 6.0f));
    EXPECT_FALSE(style.onFill);
    EXPECT_TRUE(style.onColor.isTransparent());
    EXPECT_FLOAT_EQ(style.offLineThickness, 0.0f);
}

namespace
{
struct PaintCase
{
    bool on, onFill, offFill;
    bool centreFilled; // the dot's middle is painted
    bool ringPainted; // the outline near the edge is painted
    juce::uint32 colour; // the colour used
};
}

class OnOffStylePaint : public ::testing::TestWithParam<PaintCase>
{
};

TEST_P(OnOffStylePaint, PaintsTheRightLook)
{
    const auto c = GetParam();
    controls::OnOffStyle style;
    // The box spans 4 to 16 on both axes, so (10, 10) is its middle and (4, 10) its leftmost
    // column at mid height.
    style.bounds = { 4.0f, 4.0f, 12.0f, 12.0f };
    style.onColor = juce::Colour(0xFFFFBC00);
    style.offColor = juce::Colour(0xFF0000FF);
    style.onFill = c.onFill;
    style.offFill = c.offFill;
    style.onLineThickness = 2.0f;
    style.offLineThickness = 2.0f;

    juce::Image image(juce::Image::ARGB, 20, 20, true);
    {
        // The context is destroyed at the end of this block, which finishes its drawing before the
        // pixels are read.
        juce::Graphics g(image);
        controls::PaintOnOffStyle(g, style, c.on);
    }
    const auto centre = image.getPixelAt(10, 10);
    const auto ring = image.getPixelAt(4, 10);
    EXPECT_EQ(centre.getAlpha() > 200, c.centreFilled);
    EXPECT_EQ(ring.getAlpha() > 100, c.ringPainted);
    const auto painted = c.centreFilled ? centre : ring;
    // An anti-aliased edge pixel is only partly opaque, so its alpha is raised to full before the
    // colours are compared.
    EXPECT_EQ(painted.withAlpha(1.0f).getARGB(), c.colour);
}

// In the fourth case only the on state's fill is set while the state is off, so the middle must
// stay empty.
INSTANTIATE_TEST_SUITE_P(Looks, OnOffStylePaint,
                         ::testing::Values(PaintCase { true, false, false, false, true, 0xFFFFBC00 },
                                           PaintCase { true, true, false, true, true, 0xFFFFBC00 },
                                           PaintCase { true, true, true, true, true, 0xFFFFBC00 },
                                           PaintCase { false, true, false, false, true, 0xFF0000FF },
                                           PaintCase { false, false, true, true, true, 0xFF0000FF }));
