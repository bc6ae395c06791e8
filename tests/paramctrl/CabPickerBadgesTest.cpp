/*
 * Checks how a cab's resolution picks the badge or icon shown on a picker item. Hand-made settings
 * exercise each outcome of ApplyPickerIcon and GetPickerIconInfo, and the second test loads the
 * editor skin through the control manager to confirm that it supplies real badges. The resolution
 * is the index into both the badge and icon tables.
 */
#include "paramctrl/KvControlManager.h"
#include "paramctrl/records/CabPickerBadges.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace
{
CabPickerSettings BadgeSettings()
{
    CabPickerSettings settings;
    settings.iconWidth = 14;
    settings.badges[0] = { "S", juce::Colour(0xff529e61), "Standard" };
    // Empty letters mean no badge, so resolution 1 falls through to its icon.
    settings.badges[1] = { "", {}, "" };
    settings.badges[2] = { "L", juce::Colour(0xffa8703f), "Lumen" };
    auto icon = std::make_shared<juce::DrawableRectangle>();
    settings.icons[1] = icon;
    return settings;
}
}

TEST(CabPickerBadges, BadgesIconsAndThePlainFlag)
{
    const auto settings = BadgeSettings();
    // Resolutions 3 and -1 have no entry and leave the item bare. The plain result is true only
    // for resolution 0 without settings: with settings present, even a bare item returns false.
    const struct
    {
        const CabPickerSettings* settings;
        int resolution;
        bool badge;
        bool icon;
        bool plain;
    } rows[] = {
        { &settings, 0, true, false, false },   { &settings, 1, false, true, false },
        { &settings, 2, true, false, false },   { &settings, 3, false, false, false },
        { &settings, -1, false, false, false }, { nullptr, 0, false, false, true },
        { nullptr, 1, false, false, false },
    };
    for (const auto& row : rows)
    {
        SLC_ITEM item;
        const bool plain = ApplyPickerIcon(row.settings, &item, row.resolution);
        EXPECT_EQ(item.showBadge, row.badge) << row.resolution;
        EXPECT_EQ(item.showImage, row.icon) << row.resolution;
        EXPECT_EQ(item.image != nullptr, row.icon) << row.resolution;
        EXPECT_EQ(plain, row.plain) << row.resolution;
        PickerIconInfo info;
        EXPECT_EQ(GetPickerIconInfo(row.settings, row.resolution, info), row.badge);
        // When there is no badge the info keeps its initial resolution of -1.
        EXPECT_EQ(info.resolution, row.badge ? row.resolution : -1);
    }
    SLC_ITEM item;
    ApplyPickerIcon(&settings, &item, 1);
    const auto* first = item.image.get();
    ApplyPickerIcon(&settings, &item, 1);
    // The item gets its own copy of the drawable, not the shared one held in the settings, and
    // each call makes a new one.
    EXPECT_NE(item.image.get(), first) << "the second copy replaces the first";
    EXPECT_EQ(item.imageSize, 14);
    EXPECT_FALSE(ApplyPickerIcon(&settings, nullptr, 0));
}

TEST(CabPickerBadges, EditorSkinGivesEveryResolutionABadge)
{
    skin::SkinManager editorSkin;
    ASSERT_TRUE(skin::LoadEditorSkin(editorSkin).wasOk());
    KvControlManager manager { ControlManagerServices {} };
    manager.LoadGenericControls(&editorSkin);
    // The settings are used only after the manager reports having read them from the skin.
    ASSERT_TRUE(manager.hasCabPickerSettings);
    const char* letters[] = { "S", "V", "L" };
    for (int resolution = 0; resolution < 3; ++resolution)
    {
        SLC_ITEM item;
        ApplyPickerIcon(&manager.cabPickerSettings, &item, resolution);
        EXPECT_TRUE(item.showBadge);
        EXPECT_FALSE(item.showImage);
        EXPECT_EQ(item.badgeText, letters[resolution]);
    }
    EXPECT_EQ(manager.cabPickerSettings.badges[1].colour, juce::Colour(0xff6d5db8));
    EXPECT_EQ(manager.cabPickerSettings.badges[2].text, "Lumen");
}
