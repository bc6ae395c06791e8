/*
 * Reads the coloured menu out of the editor skin and checks its size, its seven named colours and
 * a drawn item, then that a missing skin leaves the menu empty.
 */
#include "grid/ColoredMenuItem.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/Display.h"
#include <gtest/gtest.h>

TEST(ColoredMenu, TheEditorSkinsSevenColoursInOrder)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    skin::KvSkinManager skinManager;
    ASSERT_TRUE(skin::LoadEditorSkin(skinManager).wasOk());
    grid::ColoredMenu menu;
    grid::ReadColoredMenu(&skinManager, menu);
    EXPECT_EQ(menu.width, 100);
    EXPECT_EQ(menu.height, 20);
    // The lines below index items 0 to 6, so a wrong count has to end the test here.
    ASSERT_EQ(menu.items.size(), 7);
    const char* names[] = { "None", "Red", "Orange", "Yellow", "Green", "Blue", "Violet" };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(menu.items[i]->GetName(), names[i]);
    EXPECT_EQ(menu.items[0]->GetColour(), juce::Colour(0x00000000)) << "None is fully transparent";
    EXPECT_EQ(menu.items[1]->GetColour(), juce::Colour(0xff611215));
    EXPECT_EQ(menu.items[1]->GetFont().getHeight(), 14.0f);

    // A component starts without a size, and a snapshot of empty bounds would hold no pixel to
    // compare.
    auto* red = menu.items[1];
    red->setSize(menu.width, menu.height);
    const auto image = red->createComponentSnapshot(red->getLocalBounds(), true, 1.0f);
    EXPECT_EQ(image.getPixelAt(1, 1), juce::Colour(0xff611215));
}

TEST(ColoredMenu, NoSectionLeavesTheMenuEmpty)
{
    grid::ColoredMenu menu;
    grid::ReadColoredMenu(nullptr, menu);
    EXPECT_TRUE(menu.items.isEmpty());
    EXPECT_EQ(menu.width, 0);
}
