#include "bundleui/PresetCabBundleExport.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"

// Without a device the dialog takes our skin's first layout: four blocks whose boxes carry their channel and slot,
// all disabled since no block is in a grid; the widgets sit in the centred box below its title strip.
TEST(ExportDialog, TheFirstLayoutComesFromTheSkin)
{
    bundleui::ExportDialogLinks links;
    links.skin = &testsupport::EditorSkin();
    bundle::BUNDLE_DATA record;
    record.location = 11;
    record.name = "Lead";
    links.record = &record;
    bundleui::PresetCabBundleExport dialog(links);
    EXPECT_FALSE(dialog.isVisible()) << "built hidden";
    dialog.Open();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.GetSection(), "PresetCabBundleExport");
    ASSERT_EQ(dialog.GetRows().size(), 48u) << "4 x 4 in each Cabinet, 4 x 2 in each IR Player";
    const auto& first = dialog.GetRows().front();
    EXPECT_EQ(first.effectId, 62);
    EXPECT_EQ(first.box->getButtonText(), "A1: ");
    EXPECT_FALSE(first.box->isEnabled());
    EXPECT_EQ(first.box->getBounds(), juce::Rectangle<int>(100, 334, 340, 24)) << "block origin + check box";
    EXPECT_EQ(dialog.GetRows()[5].box->getBounds().getY(), 334 + 5 * 26) << "rows one box height + 2 apart";
    EXPECT_EQ(dialog.GetRows().back().box->getButtonText(), "D2: ");
    ASSERT_NE(dialog.GetExportButton(), nullptr);
    EXPECT_EQ(dialog.GetExportButton()->getBounds(), juce::Rectangle<int>(651, 796, 83, 35));
    EXPECT_EQ(dialog.GetPresetLine(), "011 - Lead") << "three digits, as the editor numbers presets";
    EXPECT_EQ(dialog.GetCabsLine(), "(This preset uses 0 Cabs, detailed below)");
    EXPECT_EQ(dialog.GetSummary(), "") << "this layout has no summary line";

    EXPECT_FALSE(dialog.keyPressed(juce::KeyPress('a')));
    EXPECT_TRUE(dialog.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(dialog.isVisible());
}

// A skin without the section gives the veil alone; the dialog still opens and closes.
TEST(ExportDialog, AMissingSectionLeavesTheDialogEmpty)
{
    bundleui::ExportDialogLinks links;
    bundleui::PresetCabBundleExport dialog(links);
    dialog.Open();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.GetRows().empty());
    EXPECT_EQ(dialog.GetExportButton(), nullptr);
    EXPECT_EQ(dialog.getNumChildComponents(), 0);
}
