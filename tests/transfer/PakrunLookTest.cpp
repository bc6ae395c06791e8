#include "transfer/PakrunLookAndFeel.h"
#include "transfer/TransferSkin.h"
#include "transfer/pkTitleBarButton.h"
#include <gtest/gtest.h>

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
