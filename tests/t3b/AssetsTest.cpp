/*
 * Draws the named pictures into images in memory and checks single pixels, or counts the painted
 * ones, so no window is needed. Drawn sizes its image from AssetBounds and fills it through
 * DrawAsset; points in the colour table are in the picture's own units and are scaled before they
 * are read. The last tests take snapshots of the components that show these pictures and compare
 * them with the same drawing or its known colours.
 */
#include "t3b/Assets.h"
#include "t3b/RemoteArt.h"
#include <gtest/gtest.h>

namespace t3b
{
namespace
{
// The picture drawn 4 times its own size, so a point of its view box is pixel (4x, 4y).
constexpr float kScale = 4.0f;

juce::Image Drawn(const char* name, juce::Colour colour)
{
    // A name without a picture has empty bounds, and a JUCE image needs at least one pixel each
    // way, hence the lower limit of 1. The image starts out cleared, so an untouched pixel has
    // alpha 0.
    const auto box = AssetBounds(name);
    juce::Image image(juce::Image::ARGB, juce::jmax(1, (int) (box.getWidth() * kScale)),
                      juce::jmax(1, (int) (box.getHeight() * kScale)), true);
    juce::Graphics g(image);
    DrawAsset(g, name, image.getBounds().toFloat(), colour);
    return image;
}

// Counts faint edge pixels too, so it tells whether something was drawn, not how solid it is. The
// image must have been created cleared.
int PaintedPixels(const juce::Image& image)
{
    int painted = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            painted += image.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
    return painted;
}
}

// Points well inside one shape of each picture: the fixed colours stay whatever colour is asked for, the tinted
// pictures take it opaque, and holes stay clear.
TEST(Assets, PicturesKeepTheirOwnColoursOrTakeTheAskedOneOpaque)
{
    // Colours are ARGB, and an expected value of 0 marks a hole. The cabinet asked for with alpha
    // 80 must come out with FF, while the logo asked for in green stays blue and red.
    const struct
    {
        const char* name;
        juce::uint32 asked;
        float x, y;
        juce::uint32 expected;
    } cases[] = {
        { "verified", 0xFF000000, 28.0f, 1.8f, 0xFFFF0000 },
        { "verified", 0xFF000000, 10.8f, 25.0f, 0xFFFFFF00 },
        { "verified", 0xFF00FF00, 10.75f, 31.0f, 0xFF0000FF },
        { "logo", 0xFF00FF00, 11.0f, 17.0f, 0xFF0000FF },
        { "logo", 0xFF00FF00, 130.0f, 17.0f, 0xFFFF0000 },
        { "defaultAvatar", 0xFFFFFFFF, 5.0f, 5.0f, 0xFF8D8D92 },
        { "defaultAvatar", 0xFFFFFFFF, 226.5f, 183.0f, 0xFF000000 },
        { "defaultAvatar", 0xFFFFFFFF, 226.5f, 350.0f, 0xFF000000 },
        { "guitar", 0xFF000000, 11.0f, 12.5f, 0xFFBBC0CA },
        { "gear-amp", 0xFF141414, 12.0f, 100.0f, 0xFF141414 },
        { "gear-cabinet", 0x80FF8000, 3.0f, 3.0f, 0xFFFF8000 },
        { "gear-cabinet", 0xFFFF8000, 6.5f, 6.5f, 0x00000000 },
        { "gear-amp-cab", 0xFF202020, 8.0f, 50.0f, 0xFF202020 },
        { "gear-amp-cab", 0xFF202020, 18.0f, 38.0f, 0x00000000 },
        { "gear-pedal", 0xFF202020, 12.0f, 45.0f, 0xFF202020 },
        { "gear-pedal", 0xFF202020, 28.0f, 38.0f, 0xFF202020 },
        { "gear-outboard", 0xFF202020, 4.0f, 14.0f, 0xFF202020 },
        { "gear-outboard", 0xFF202020, 29.0f, 20.0f, 0x00000000 },
        { "gear-spaces", 0xFF202020, 3.0f, 12.0f, 0xFF202020 },
        { "gear-spaces", 0xFF202020, 6.0f, 12.0f, 0x00000000 },
        { "gear-experimental", 0xFF202020, 10.0f, 10.0f, 0xFF202020 },
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(juce::String(row.name) + " at " + juce::String(row.x) + ", " + juce::String(row.y));
        const auto image = Drawn(row.name, juce::Colour(row.asked));
        // The point (28.0, 1.8) is read at pixel (112, 7): both products are cut to whole pixels,
        // so points should lie well away from a shape's edge.
        const auto pixel = image.getPixelAt((int) (row.x * kScale), (int) (row.y * kScale));
        EXPECT_EQ(pixel.getARGB(), row.expected) << pixel.toDisplayString(true);
    }
}

TEST(Assets, EveryPictureHasItsViewBoxAndDrawsAndNoOtherNameDoes)
{
    const struct
    {
        const char* name;
        float width, height;
    } pictures[] = { { "logo", 210, 32 },        { "verified", 32, 33 },         { "defaultAvatar", 454, 458 },
                     { "guitar", 23, 23 },       { "gear-amp-cab", 56, 56 },     { "gear-amp", 128, 128 },
                     { "gear-cabinet", 20, 20 }, { "gear-pedal", 56, 56 },       { "gear-outboard", 40, 40 },
                     { "gear-spaces", 20, 20 },  { "gear-experimental", 20, 20 } };
    for (const auto& row : pictures)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AssetBounds(row.name), juce::Rectangle<float>(0.0f, 0.0f, row.width, row.height));
        EXPECT_GT(PaintedPixels(Drawn(row.name, juce::Colours::white)), 0);
    }
    // Names are matched by case, so Logo is unknown. The cast gives the null entry the same type
    // as the strings; a plain nullptr would leave the list without a common type.
    for (const char* name : { "gear-unknown", "", "Logo", static_cast<const char*>(nullptr) })
    {
        SCOPED_TRACE(name == nullptr ? "null" : name);
        EXPECT_TRUE(AssetBounds(name).isEmpty());
        // The area has a real size, so an empty result comes from the name and not from having no
        // room to draw.
        juce::Image image(juce::Image::ARGB, 40, 40, true);
        juce::Graphics g(image);
        DrawAsset(g, name, image.getBounds().toFloat(), juce::Colours::white);
        EXPECT_EQ(PaintedPixels(image), 0);
    }
}

// A square picture in a wide area keeps its proportions and sits in the middle.
TEST(Assets, ASquarePictureInAWideAreaIsCentred)
{
    juce::Image image(juce::Image::ARGB, 200, 100, true);
    juce::Graphics g(image);
    DrawAsset(g, "gear-cabinet", image.getBounds().toFloat(), juce::Colours::white);
    // The cabinet's body runs from 2 to 18 of its 20 units: x 60 to 140 here, y 10 to 90.
    EXPECT_EQ(image.getPixelAt(62, 50).getARGB(), 0xFFFFFFFF);
    EXPECT_EQ(image.getPixelAt(138, 50).getARGB(), 0xFFFFFFFF);
    // At 5 pixels a unit the picture covers x 50 to 150, so these columns lie beside it. A
    // stretched picture would cover 45 and 155.
    for (const int x : { 5, 45, 155, 195 })
        EXPECT_EQ(image.getPixelAt(x, 50).getAlpha(), 0) << x;
    // Inside the picture's square but above the cabinet's body, which starts at y 10.
    EXPECT_EQ(image.getPixelAt(100, 5).getAlpha(), 0);
}

TEST(Assets, TheVerifiedMarkIsAnAccessibleBadgeDrawnWhole)
{
    VerifiedMark mark;
    // The mark sets its own size, as nothing here has laid it out.
    EXPECT_EQ(mark.getBounds(), juce::Rectangle<int>(0, 0, 18, 18));
    EXPECT_EQ(mark.getTitle(), "Verified creator");
    EXPECT_EQ(mark.getTooltip(), "Verified");
    // Scale 1 makes one snapshot pixel match one component pixel, which the comparison below
    // needs.
    const auto picture = mark.createComponentSnapshot(mark.getLocalBounds(), true, 1.0f);
    juce::Image expected(juce::Image::ARGB, 18, 18, true);
    {
        juce::Graphics g(expected);
        // The badge keeps its own colours, so the black passed here does not show.
        DrawAsset(g, "verified", { 0.0f, 0.0f, 18.0f, 18.0f }, juce::Colours::black);
    }
    // The assertion ends the test at the first difference instead of reporting up to 324 pixels.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            ASSERT_EQ(picture.getPixelAt(x, y).getARGB(), expected.getPixelAt(x, y).getARGB()) << x << ", " << y;
    // Two blank images would also be equal, so this makes sure that something was drawn.
    EXPECT_GT(PaintedPixels(picture), 50);
}

// An avatar without a picture shows the default figure on its grey.
TEST(Assets, AnAvatarWithoutAPictureShowsTheDefaultFigure)
{
    RemoteArt avatar;
    avatar.kind = RemoteArt::Avatar;
    avatar.setSize(64, 64);
    avatar.SetUrl({});
    const auto picture = avatar.createComponentSnapshot(avatar.getLocalBounds(), true, 1.0f);
    // This point is 41 pixels from the centre of a 64-pixel square, so a round clip of radius 32
    // would have left it clear.
    EXPECT_EQ(picture.getPixelAt(3, 3).getARGB(), 0xFF8D8D92);
    // In the picture's 454 by 458 units this is about (227, 186), close to the upper black point
    // of the default avatar in the colour table.
    EXPECT_EQ(picture.getPixelAt(32, 26).getARGB(), 0xFF000000) << "the head";
}
}
