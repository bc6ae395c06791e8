/*
 * Checks how the skin's colour menu is read and handed on. ReadColoredMenu fills a ColoredMenu
 * with an item size and named colours, ColoredMenuItem draws one entry at that size, and the
 * picker must hold the same menu as a fresh read of its skin gives. The tests that load the skin
 * are skipped without a display.
 */
#include "PickerFixture.h"
#include "picker/ColoredMenuItem.h"
#include "skin/KvSkinManager.h"
#include "support/Display.h"

TEST(ColoredMenu, TheEditorSkinsSevenColoursInOrder)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    skin::KvSkinManager skinManager;
    ASSERT_TRUE(skin::LoadEditorSkin(skinManager).wasOk());
    picker::ColoredMenu menu;
    picker::ReadColoredMenu(&skinManager, menu);
    EXPECT_EQ(menu.width, 100);
    EXPECT_EQ(menu.height, 20);
    // ASSERT rather than EXPECT, because the lines below index the entries and must not run on a
    // shorter list.
    ASSERT_EQ(menu.entries.size(), 7u);
    const char* names[] = { "None", "Red", "Orange", "Yellow", "Green", "Blue", "Violet" };
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(menu.entries[i].name, names[i]);
    EXPECT_EQ(menu.entries[0].colour, juce::Colour(0x00000000)) << "None is fully transparent";
    EXPECT_EQ(menu.entries[1].colour, juce::Colour(0xff611215));
    EXPECT_EQ(menu.entries[1].font.getHeight(), 14.0f);

    picker::ColoredMenuItem red(menu.entries[1], menu.width, menu.height);
    int width = 0, height = 0;
    red.getIdealSize(width, height);
    EXPECT_EQ(juce::Point<int>(width, height), juce::Point<int>(100, 20)) << "the skin's item size";
    // A new component has no size, so it takes its ideal size before the snapshot; otherwise there
    // would be no pixel at (1, 1) to read.
    red.setSize(width, height);
    const auto image = red.createComponentSnapshot(red.getLocalBounds(), true, 1.0f);
    EXPECT_EQ(image.getPixelAt(1, 1), juce::Colour(0xff611215));
}

TEST(ColoredMenu, NoSectionLeavesTheMenuEmpty)
{
    picker::ColoredMenu menu;
    // A null skin stands for the missing section: the call returns normally and the menu keeps no
    // entries and a width of 0.
    picker::ReadColoredMenu(nullptr, menu);
    EXPECT_TRUE(menu.entries.empty());
    EXPECT_EQ(menu.width, 0);
}

namespace colouredmenutest
{
using PickerColours = pickertest::PickerFixture;

// The picker's colour filter offers the skin's colours, each as its own coloured item of the skin's size.
TEST_F(PickerColours, ThePickerTakesTheSkinsColourMenu)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    picker::ColoredMenu fromSkin;
    picker::ReadColoredMenu(&skinManager, fromSkin);
    const auto& shown = picker->GetColours().GetColorMenu();
    EXPECT_EQ(shown.width, fromSkin.width);
    EXPECT_EQ(shown.height, fromSkin.height);
    ASSERT_EQ(shown.entries.size(), fromSkin.entries.size());
    for (size_t i = 0; i < shown.entries.size(); ++i)
    {
        EXPECT_EQ(shown.entries[i].name, fromSkin.entries[i].name);
        EXPECT_EQ(shown.entries[i].colour, fromSkin.entries[i].colour);
    }
}
}
