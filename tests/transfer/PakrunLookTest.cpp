#include "transfer/PakrunLookAndFeel.h"
#include "transfer/TransferSkin.h"
#include "transfer/pkTitleBarButton.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using transfer::PakrunLookAndFeel;

namespace
{
// The colour at a pixel of a 20 x 20 picture of one tick box drawn at (3, 3) over black.
juce::Colour TickBoxPixel(PakrunLookAndFeel& look, bool radio, bool ticked, int x, int y)
{
    juce::ToggleButton toggle("option");
    if (radio)
        toggle.setRadioGroupId(1);
    juce::Image image(juce::Image::ARGB, 20, 20, true);
    juce::Graphics g(image);
    g.fillAll(juce::Colours::black);
    look.drawTickBox(g, toggle, 3.0f, 3.0f, 14.0f, 14.0f, ticked, true, false, false);
    return image.getPixelAt(x, y);
}

// How deep inside the check mark a point lies (negative: how far outside it), a point given relative to the mark's
// centre. The mark is the bar x 1..3, y -5..5 with the foot x -3..1, y 3..5, turned by 45 degrees:
// a point (u, v) of the picture is the point ((u + v) / sqrt 2, (v - u) / sqrt 2) of the upright mark.
float DepthInTickMark(float u, float v)
{
    const float s = 1.0f / std::sqrt(2.0f);
    const float x = (u + v) * s, y = (v - u) * s;
    const auto depthIn = [&](float left, float top, float right, float bottom) {
        const float inside = std::min({ x - left, right - x, y - top, bottom - y });
        if (inside >= 0.0f)
            return inside;
        const float dx = std::max({ left - x, 0.0f, x - right }), dy = std::max({ top - y, 0.0f, y - bottom });
        return -std::sqrt(dx * dx + dy * dy);
    };
    return std::max(depthIn(1.0f, -5.0f, 3.0f, 5.0f), depthIn(-3.0f, 3.0f, 1.0f, 5.0f));
}

// Every pixel of the area that lies wholly inside the check mark centred at the point has the mark's colour, every
// one wholly outside it the background; pixels the mark's edge crosses are not judged.
void ExpectTickMark(const juce::Image& image, juce::Rectangle<int> area, juce::Point<float> centre, juce::Colour mark,
                    juce::Colour background)
{
    // A pixel reaches at most half its diagonal from its middle.
    const float reach = 0.75f;
    int inside = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const float depth = DepthInTickMark(x + 0.5f - centre.x, y + 0.5f - centre.y);
            if (depth > reach)
            {
                ++inside;
                EXPECT_EQ(image.getPixelAt(x, y), mark) << "inside the mark at " << x << ", " << y;
            }
            else if (depth < -reach)
            {
                EXPECT_EQ(image.getPixelAt(x, y), background) << "outside the mark at " << x << ", " << y;
            }
        }
    EXPECT_GE(inside, 8) << "the mark's strokes are two pixels wide";
}
}

// The tool's skin gives the title bar, the close button, the menus and the chevron their look.
TEST(PakrunLook, TheToolsSkinGivesItsValues)
{
    skin::SkinManager skin;
    ASSERT_TRUE(transfer::LoadTransferSkin(skin).wasOk());
    PakrunLookAndFeel look(&skin);
    look.LoadSkin();

    EXPECT_EQ(look.GetTitleBarHeight(), 24);
    EXPECT_EQ(look.GetTitleBarColour(), juce::Colour(0xff161616));
    std::unique_ptr<juce::Button> close(look.createDocumentWindowButton(juce::DocumentWindow::closeButton));
    ASSERT_NE(dynamic_cast<transfer::pkTitleBarButton*>(close.get()), nullptr);
    EXPECT_EQ(close->getTooltip(), "Close");
    juce::DocumentWindow window("Pakrun", juce::Colours::black, juce::DocumentWindow::closeButton, false);
    look.positionDocumentWindowButtons(window, 0, 0, 850, 24, nullptr, nullptr, close.get(), false);
    EXPECT_EQ(close->getBounds(), juce::Rectangle<int>(824, 2, 20, 20));

    EXPECT_EQ(look.findColour(juce::PopupMenu::backgroundColourId), juce::Colour(0xfe0c0c0c));
    EXPECT_EQ(look.findColour(juce::PopupMenu::highlightedBackgroundColourId), juce::Colour(0xff444444));
    EXPECT_EQ(look.findColour(juce::PopupMenu::headerTextColourId), juce::Colour(0xff8c8c8c));
    EXPECT_EQ(look.GetPopupMenuBorderColour(), juce::Colour(0xff444444));
    EXPECT_FLOAT_EQ(look.getPopupMenuFont().getHeight(), 15.2f);
    int width = 0, height = 0;
    look.getIdealPopupMenuItemSize({}, true, 30, width, height);
    EXPECT_EQ(juce::Point<int>(width, height), juce::Point<int>(50, 9));
    look.getIdealPopupMenuItemSize("Kestrel", false, 0, width, height);
    EXPECT_EQ(height, 22);
    EXPECT_EQ(width, static_cast<int>(std::ceil(look.getPopupMenuFont().getStringWidthFloat("Kestrel"))) + 40);
    EXPECT_TRUE(look.HasChevron());

    EXPECT_FALSE(look.areScrollbarButtonsVisible());
    EXPECT_EQ(look.getDefaultScrollbarWidth(), 10);
    juce::Slider horizontal(juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    juce::Slider vertical(juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    vertical.setSize(10, 100);
    EXPECT_EQ(look.getSliderThumbRadius(horizontal), 7);
    EXPECT_EQ(look.getSliderThumbRadius(vertical), 7);
    juce::ComboBox combo;
    EXPECT_FLOAT_EQ(look.getComboBoxFont(combo).getHeight(), 15.2f);
}

// What a section lacks reads as zero or keeps its value; a font that names no typeface is left alone.
TEST(PakrunLook, MissingSkinValues)
{
    const char* text = "<SKIN skin=\"x.zip\" skinEngineVersion=\"2.0\">"
                       "<PopupMenuSkin font=\"none.ttf\" fontSize=\"20\"/><TitlebarSkin/></SKIN>";
    const juce::MemoryBlock bytes(text, strlen(text));
    skin::SkinManager skin;
    ASSERT_TRUE(skin.LoadSkin(&bytes).wasOk());
    PakrunLookAndFeel look(&skin);
    const auto defaultHeight = look.getPopupMenuFont().getHeight();
    look.LoadSkin();
    EXPECT_EQ(look.findColour(juce::PopupMenu::backgroundColourId), juce::Colour(0xfe000000));
    EXPECT_EQ(look.GetPopupMenuBorderColour(), juce::Colour(0x00000000));
    EXPECT_FLOAT_EQ(look.getPopupMenuFont().getHeight(), defaultHeight);
    EXPECT_EQ(look.GetTitleBarHeight(), 0);
    EXPECT_EQ(look.GetTitleBarColour(), juce::Colour(0xff161616));
    EXPECT_FALSE(look.HasChevron());
    std::unique_ptr<juce::Button> close(look.createDocumentWindowButton(juce::DocumentWindow::closeButton));
    EXPECT_EQ(dynamic_cast<transfer::pkTitleBarButton*>(close.get()), nullptr);
}

// A radio option draws a circle, any other a rounded square; ticked, a dot or a check mark in light grey.
TEST(PakrunLook, TickBoxesAreCirclesForRadioOptions)
{
    skin::SkinManager skin;
    ASSERT_TRUE(transfer::LoadTransferSkin(skin).wasOk());
    PakrunLookAndFeel look(&skin);
    look.LoadSkin();
    // Near the box's corner: inside the rounded square, outside the circle.
    EXPECT_EQ(TickBoxPixel(look, false, true, 4, 4), juce::Colour(0xff444444));
    EXPECT_EQ(TickBoxPixel(look, true, true, 4, 4), juce::Colours::black);
    // The dot fills the circle's middle.
    EXPECT_EQ(TickBoxPixel(look, true, true, 10, 10), juce::Colour(0xffe6e6e6));
    EXPECT_EQ(TickBoxPixel(look, true, false, 10, 10), juce::Colour(0xff0c0c0c));
    EXPECT_EQ(TickBoxPixel(look, false, false, 10, 10), juce::Colour(0xff0c0c0c));
}

// A tooltip box is 22 pixels high and kept inside the area it may use.
TEST(PakrunLook, TooltipsStayInsideTheirArea)
{
    skin::SkinManager skin;
    ASSERT_TRUE(transfer::LoadTransferSkin(skin).wasOk());
    PakrunLookAndFeel look(&skin);
    look.LoadSkin();
    const juce::Rectangle<int> area(0, 0, 1920, 1080);
    for (const auto at : { juce::Point<int>(10, 10), juce::Point<int>(1910, 1075) })
    {
        const auto box = look.getTooltipBounds("Click to select MIDI Input.", at, area);
        EXPECT_EQ(box.getHeight(), 22);
        EXPECT_TRUE(area.contains(box)) << box.toString();
    }
    const auto small = look.getTooltipBounds("Click to select MIDI Input.", { 0, 0 }, { 0, 0, 40, 10 });
    EXPECT_LE(small.getHeight(), 10);
    EXPECT_LE(small.getWidth(), 40);
}

// The check mark is a bar and a foot, two pixels thick, turned by 45 degrees: about 11 pixels wide and 8.5 high
// around its centre. A tick box centres it at 7, 6 of the box, a ticked menu item 18 pixels in and 6 pixels below the
// top of its middle 14 pixels.
TEST(PakrunLook, CheckMarkGeometry)
{
    const juce::Point<float> centre(12.0f, 10.0f);
    juce::Image mark(juce::Image::ARGB, 24, 24, true);
    {
        juce::Graphics g(mark);
        g.fillAll(juce::Colours::black);
        transfer::DrawTickMark(g, juce::Colours::white, centre);
    }
    ExpectTickMark(mark, mark.getBounds(), centre, juce::Colours::white, juce::Colours::black);
    // What it covers at all: x from about -5.7 to 5.7 around the centre, y from about -2.8 to 5.7.
    juce::Rectangle<int> covered;
    for (int y = 0; y < mark.getHeight(); ++y)
        for (int x = 0; x < mark.getWidth(); ++x)
            if (mark.getPixelAt(x, y) != juce::Colours::black)
                covered = covered.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1)
                                            : covered.getUnion(juce::Rectangle<int>(x, y, 1, 1));
    EXPECT_EQ(covered, juce::Rectangle<int>(6, 7, 12, 9));

    skin::SkinManager skin;
    ASSERT_TRUE(transfer::LoadTransferSkin(skin).wasOk());
    PakrunLookAndFeel look(&skin);
    look.LoadSkin();
    juce::Image box(juce::Image::ARGB, 20, 20, true);
    {
        juce::Graphics g(box);
        g.fillAll(juce::Colours::black);
        juce::ToggleButton toggle("option");
        look.drawTickBox(g, toggle, 3.0f, 3.0f, 14.0f, 14.0f, true, true, false, false);
    }
    // Inside the box, clear of its rounded corners.
    ExpectTickMark(box, { 4, 4, 12, 12 }, { 10.0f, 9.0f }, juce::Colour(0xffe6e6e6), juce::Colour(0xff444444));

    juce::Image menu(juce::Image::ARGB, 200, 30, true);
    {
        juce::Graphics g(menu);
        g.fillAll(juce::Colours::black);
        const juce::Colour text(0xffffffff);
        look.drawPopupMenuItem(g, { 0, 0, 200, 30 }, false, true, false, true, false, "Item", {}, nullptr, &text);
    }
    // The text starts 28 pixels in, clear of the mark.
    ExpectTickMark(menu, { 0, 0, 27, 30 }, { 18.0f, 14.0f }, juce::Colours::white, juce::Colours::black);
}
