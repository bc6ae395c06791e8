/*
 * Checks the value bubble in three steps: reading its record from a skin, drawing it, and showing
 * or hiding it. Visibility is requested first and takes effect when the pending request is
 * applied, so requests made in between replace one another.
 */
#include "TestSkin.h"
#include "paramctrl/widgets/ParamValueBubble.h"
#include "skin/SkinArchive.h"

using namespace paramctrl;

TEST(ValueBubble, ReadsTheEditorSkin)
{
    skin::SkinManager skin;
    ASSERT_TRUE(skin::LoadEditorSkin(skin).wasOk());
    SkinFontSet record;
    ReadParamValueBubbleProps(&skin, skin.FindSection("ParamValueBubble"), record);
    EXPECT_EQ(record.bounds, juce::Rectangle<int>(0, 0, 81, 48));
    EXPECT_TRUE(record.fade);
    EXPECT_EQ(record.fadeInTime, 150);
    EXPECT_TRUE(record.alwaysOnTop) << "absent means on top";
    ASSERT_NE(record.background, nullptr);

    auto bubble = CreateParamValueBubble(record);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_TRUE(bubble->isAlwaysOnTop());
    bubble->valueText = "-12.5 dB";
    const auto image = bubble->createComponentSnapshot(bubble->getLocalBounds(), true, 1.0f);
    EXPECT_EQ(image.getPixelAt(40, 8).getPixelARGB().getInARGBMaskOrder(), 0xFF2B2E34u)
        << "the picture fills the bubble";
    // Counts light pixels in the rows of the value box. The low limit of 10 proves that text was
    // drawn without depending on exact glyph shapes.
    int bright = 0;
    for (int y = record.valueBounds.getY(); y < record.valueBounds.getBottom(); ++y)
        for (int x = 0; x < 81; ++x)
            bright += image.getPixelAt(x, y).getBrightness() > 0.7f ? 1 : 0;
    EXPECT_GT(bright, 10) << "the value text in its light colour";
}

TEST(ValueBubble, FadeFlagAndDefaults)
{
    skin::SkinManager skin;
    // "TRUE" in capitals turns the fade on, "yes" does not, and a missing attribute means off. The
    // fade time is 0 when it is not given.
    const std::pair<const char*, bool> cases[] = { { R"(<B fade="TRUE"/>)", true },
                                                   { R"(<B fade="yes"/>)", false },
                                                   { R"(<B/>)", false } };
    for (const auto& [xml, fade] : cases)
    {
        SkinFontSet record;
        const auto element = paramctrltest::Element(xml);
        ReadParamValueBubbleProps(&skin, element.get(), record);
        EXPECT_EQ(record.fade, fade) << xml;
        EXPECT_EQ(record.fadeInTime, 0);
    }
}

TEST(ValueBubble, OnlyTheLastRequestCounts)
{
    SkinFontSet record;
    record.bounds = { 0, 0, 20, 10 };
    ParamValueBubble bubble(record);
    bubble.RequestVisibility(true);
    bubble.RequestVisibility(false);
    // Of show then hide, the hide wins, and applying it clears the pending state.
    bubble.ApplyPendingVisibility();
    EXPECT_FALSE(bubble.isVisible());
    EXPECT_FALSE(bubble.IsPending());

    bubble.RequestVisibility(true);
    bubble.ApplyPendingVisibility();
    EXPECT_TRUE(bubble.isVisible());

    // A click hides at once and cancels a waiting request.
    bubble.RequestVisibility(true);
    const juce::MouseEvent click(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, &bubble, &bubble, juce::Time(), {}, juce::Time(), 1, false);
    bubble.mouseDown(click);
    EXPECT_FALSE(bubble.isVisible());
    // Without the cancel in mouseDown, the show requested before the click would bring the bubble
    // back here.
    bubble.ApplyPendingVisibility();
    EXPECT_FALSE(bubble.isVisible());
}
