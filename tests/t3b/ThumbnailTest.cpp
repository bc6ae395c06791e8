#include "skin/ImageDecoder.h"
#include "t3b/RemoteArt.h"
#include "t3b/Thumbnail.h"
#include <gtest/gtest.h>

namespace t3b
{
// A picture whose left and right thirds are red and middle third green, so the crop shows in its colours.
juce::Image Striped(int w, int h)
{
    juce::Image image(juce::Image::RGB, w, h, true);
    juce::Graphics g(image);
    g.fillAll(juce::Colours::red);
    g.setColour(juce::Colours::lime);
    g.fillRect(w / 3, 0, w - 2 * (w / 3), h);
    return image;
}

TEST(Thumbnail, CropsTheCentreAndNeverEnlarges)
{
    const struct
    {
        int w, h, size, side;
    } cases[] = {
        { 1000, 600, 512, 512 }, { 3000, 3000, 64, 64 }, { 40, 30, 64, 30 }, { 600, 1000, 64, 64 }, { 1, 1, 512, 1 },
    };
    for (const auto& c : cases)
    {
        const auto thumb = ui::MakeThumbnail(Striped(c.w, c.h), c.size);
        ASSERT_TRUE(thumb.isValid()) << c.w << "x" << c.h;
        EXPECT_EQ(thumb.getWidth(), c.side) << c.w << "x" << c.h;
        EXPECT_EQ(thumb.getHeight(), c.side) << c.w << "x" << c.h;
        EXPECT_EQ(thumb.getFormat(), juce::Image::ARGB);
    }
    // 1000 x 600: the square from x 200 holds red 200 wide, green 334, red 66: green in the middle.
    const auto wide = ui::MakeThumbnail(Striped(1000, 600), 512);
    EXPECT_GT(wide.getPixelAt(256, 256).getGreen(), 200);
    EXPECT_GT(wide.getPixelAt(4, 256).getRed(), 200);
    EXPECT_FALSE(ui::MakeThumbnail({}, 64).isValid());
    EXPECT_FALSE(ui::MakeThumbnail(Striped(10, 10), 0).isValid());
}

TEST(Thumbnail, BytesThatAreNoPictureGiveNone)
{
    const char corrupt[] = "\x89PNG\r\n\x1a\n not really";
    EXPECT_FALSE(ui::DecodeThumbnail(corrupt, sizeof(corrupt), 64).isValid());
    EXPECT_FALSE(ui::DecodeThumbnail(nullptr, 0, 64).isValid());
    // A corrupt GIF that crashed the GIF reader under the fuzzer: GIFs are refused before any reader sees them.
    const char gif[] = "GIF87a\x08\x00,0\x02-\x85,\xb5,\xb5L";
    EXPECT_FALSE(ui::IsPngOrJpeg(gif, sizeof(gif)));
    EXPECT_FALSE(ui::DecodeThumbnail(gif, sizeof(gif), 64).isValid());
    juce::MemoryOutputStream png, jpeg;
    ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(Striped(90, 60), png));
    EXPECT_EQ(ui::DecodeThumbnail(png.getData(), png.getDataSize(), 64).getWidth(), 60);
    ASSERT_TRUE(juce::JPEGImageFormat().writeImageToStream(Striped(2048, 1024), jpeg));
    EXPECT_EQ(ui::DecodeThumbnail(jpeg.getData(), jpeg.getDataSize(), 512).getWidth(), 512);
    EXPECT_FALSE(ui::DecodeThumbnail(jpeg.getData(), jpeg.getDataSize() / 3, 512).getWidth() > 512);
}

// A large JPEG is scaled while it decodes, by the halvings the thumbnail would make and no more, so the
// thumbnail keeps its size and its picture.
TEST(Thumbnail, AJpegIsDecodedNoLargerThanTheThumbnailNeeds)
{
    juce::MemoryOutputStream jpeg;
    ASSERT_TRUE(juce::JPEGImageFormat().writeImageToStream(Striped(2048, 1024), jpeg));
    const struct
    {
        int minimumSide;
        int width, height;
    } cases[] = { { 0, 2048, 1024 }, { 1024, 2048, 1024 }, { 512, 1024, 512 }, { 300, 1024, 512 },
                  { 256, 512, 256 }, { 100, 256, 128 },    { 1, 256, 128 } };
    for (const auto& c : cases)
    {
        const auto image = skin::DecodeSkinImage(jpeg.getData(), jpeg.getDataSize(), c.minimumSide);
        EXPECT_EQ(image.getWidth(), c.width) << c.minimumSide;
        EXPECT_EQ(image.getHeight(), c.height) << c.minimumSide;
    }
    const auto thumb = ui::DecodeThumbnail(jpeg.getData(), jpeg.getDataSize(), 100);
    ASSERT_EQ(thumb.getWidth(), 100);
    EXPECT_GT(thumb.getPixelAt(50, 50).getGreen(), 200) << "the centre square's green middle";
    EXPECT_GT(thumb.getPixelAt(2, 50).getRed(), 200);
}

TEST(Thumbnail, PaintCropFillsTheBox)
{
    EXPECT_EQ(CropSource(512, 512, 300, 100), juce::Rectangle<int>(0, 171, 512, 171));
    EXPECT_EQ(CropSource(512, 512, 100, 300), juce::Rectangle<int>(171, 0, 171, 512));
    EXPECT_EQ(CropSource(512, 512, 40, 40), juce::Rectangle<int>(0, 0, 512, 512));
}
}
