/*
 * Drives the import dialog with no device behind it and reads back its cells, labels and widgets.
 * The fixture builds the dialog from the editor skin and scripted prompts; SetBundle then fills
 * the table and shows the dialog. Answers to confirmations are queued in prompts before the call
 * that asks. Picking rows does not update the selected count or the import button by itself: that
 * happens in UpdateSelectionCount.
 */
#include "app/UiPrompts.h"
#include "bundleui/PresetCabBundleImport.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"

using namespace bundleui;

namespace
{
// The spaces around the name show that the table trims it. The two files differ in case alone and
// name the same place, so a comparison that ignores case would merge them into one row.
bundle::BUNDLE_DATA TwoIrsAndAModel()
{
    bundle::BUNDLE_DATA bundle;
    bundle.name = "  Lead  ";
    bundle.location = 7;
    for (const auto* file : { "Room.syx", "room.syx" })
    {
        auto* cab = bundle.cabs.add(new bundle::BUNDLE_CAB_DATA());
        cab->bank = 2;
        cab->number = 5;
        cab->name = file;
        cab->file = file;
    }
    auto* nam = bundle.nams.add(new bundle::BUNDLE_NAM_DATA());
    nam->slot = 11;
    nam->name = "Plexi";
    nam->file = "Plexi.syx";
    return bundle;
}

// The dialog from our skin without a device: the table, the prompts and the selection count are its own.
class ImportDialog : public ::testing::Test
{
protected:
    ImportDialog()
    {
        links.prompts = &prompts;
        links.skin = &testsupport::EditorSkin();
        dialog = std::make_unique<PresetCabBundleImport>(links);
    }

    app::ScriptedUiPrompts prompts;
    ImportDialogLinks links;
    // Declared last so that it is destroyed first, while the prompts it holds a pointer to still
    // exist.
    std::unique_ptr<PresetCabBundleImport> dialog;
};
}

TEST_F(ImportDialog, AnEmptyBundleShowsThePresetRowOnly)
{
    EXPECT_FALSE(dialog->isVisible()) << "built hidden";
    // A null bundle is valid input: it gives the preset row with location 0 and an empty name.
    // Nothing is picked yet, so the import button stays disabled.
    dialog->SetBundle(nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetItemCountText(), "ITEMS: 1");
    EXPECT_EQ(dialog->GetModel().CellText(0, kItemColumn), "  1 Preset");
    EXPECT_EQ(dialog->GetModel().CellText(0, kSaveToColumn), "000") << "three digits, as the editor numbers presets";
    EXPECT_EQ(dialog->GetSelectedCountText(), "LOCATIONS SELECTED: 0");
    EXPECT_FALSE(dialog->GetImportButton()->isEnabled());
}

// Without a device nothing is writable, every IR row moves nowhere (no bank) and the NAM model is dropped.
TEST_F(ImportDialog, RowsShowTheirItemsAndPlaces)
{
    const auto bundle = TwoIrsAndAModel();
    dialog->SetBundle(&bundle);
    auto& model = dialog->GetModel();
    EXPECT_EQ(dialog->GetItemCountText(), "ITEMS: 3") << "names that differ in case are two IRs; no NAM support";
    // The preset location is shown as stored, 7 as "007", while an IR number is shown one higher,
    // 5 as "0006". Item numbers count the rows from 1. Row 3 lies past the last row and must give
    // an empty text instead of reading beyond the array.
    const struct
    {
        int row, column;
        const char* text;
    } cells[] = {
        { 0, kItemColumn, "  1 Preset" }, { 0, kNameColumn, "Lead" },     { 0, kSaveToColumn, "007" },
        { 1, kItemColumn, "  2 IR" },     { 1, kNameColumn, "Room.syx" }, { 1, kSaveToColumn, "U1:0006" },
        { 2, kNameColumn, "room.syx" },   { 1, kPickColumn, "" },         { 1, kContentsColumn, "" },
        { 3, kItemColumn, "" },
    };
    for (const auto& c : cells)
        EXPECT_EQ(model.CellText(c.row, c.column), c.text) << c.row << "/" << c.column;
    EXPECT_EQ(dialog->GetDescription().upToFirstOccurrenceOf("\n", false, false),
              "This utility unpacks a Preset Bundle and saves it ready-for-use to your Kestrel.");
}

TEST_F(ImportDialog, UseCurrentAsksAndTheCountFollowsOnTheHeartbeat)
{
    const auto bundle = TwoIrsAndAModel();
    dialog->SetBundle(&bundle);
    // The answers are used up in order, one per question. The first call is refused and must leave
    // all rows unpicked; the second is accepted and picks the preset and both IRs.
    prompts.okCancelAnswers = { false, true };
    dialog->ConfirmUseCurrent();
    EXPECT_EQ(bundle::CountPicked(dialog->GetModel().rows), 0) << "cancelled";
    dialog->ConfirmUseCurrent();
    EXPECT_EQ(bundle::CountPicked(dialog->GetModel().rows), 3);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].message, "Are you sure you want to overwrite the selected locations?");

    // The first argument is the same in both calls, so the second alone makes the difference. With
    // 0 the label keeps its old count although three rows are already picked; with 100 the rows
    // are counted and the import button follows.
    dialog->UpdateSelectionCount(1000, 0);
    EXPECT_EQ(dialog->GetSelectedCountText(), "LOCATIONS SELECTED: 0") << "polling off";
    dialog->UpdateSelectionCount(1000, 100);
    EXPECT_EQ(dialog->GetSelectedCountText(), "LOCATIONS SELECTED: 3");
    EXPECT_TRUE(dialog->GetImportButton()->isEnabled());
}

TEST_F(ImportDialog, ImportWarnsWhenRowsAreNotPickedAndEscapeCloses)
{
    dialog->SetBundle(nullptr);
    // The preset row is not picked, so the import has to ask first. The refusal keeps the dialog
    // open, which the Escape check below depends on.
    prompts.okCancelAnswers = { false };
    dialog->BeginImport();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.startsWith("WARNING: You have not selected all required items"));
    EXPECT_TRUE(dialog->isVisible());

    // The result tells whether the key was used: other keys are passed on, and Escape is consumed
    // and hides the dialog.
    EXPECT_FALSE(dialog->keyPressed(juce::KeyPress('a')));
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(dialog->isVisible());
}

// The skin places every widget; a skin without the section gives a dialog without widgets that still takes a bundle.
TEST_F(ImportDialog, TheSkinSectionPlacesTheWidgets)
{
    // Bounds are relative to the parent, so the parent is checked as well: inside a nested
    // component the same numbers would mean another place on screen.
    const struct
    {
        juce::Component* widget;
        juce::Rectangle<int> bounds;
    } placed[] = {
        { dialog->GetAutoPickButton(), { 591, 253, 80, 20 } }, { dialog->GetUseCurrentButton(), { 691, 253, 100, 20 } },
        { dialog->GetCancelButton(), { 1015, 761, 83, 35 } },  { dialog->GetImportButton(), { 1108, 761, 83, 35 } },
        { &dialog->GetTable(), { 91, 278, 1100, 465 } },
    };
    for (const auto& p : placed)
    {
        ASSERT_NE(p.widget, nullptr);
        EXPECT_EQ(p.widget->getBounds(), p.bounds);
        EXPECT_EQ(p.widget->getParentComponent(), dialog.get());
    }
    ASSERT_NE(dialog->GetCloseButton(), nullptr);
    EXPECT_EQ(dialog->GetCloseButton()->getPosition(), juce::Point<int>(1180, 122));
    EXPECT_EQ(dialog->GetModel().rowColorEven, juce::Colour(0xFF24272D));
    // The rows are the dark skin's, the selected one too, with light text on them.
    for (const auto row :
         { dialog->GetModel().rowColorEven, dialog->GetModel().rowColorOdd, dialog->GetModel().rowColorSelected })
    {
        // Two conditions work together: the row must be dark in itself and the text clearly
        // lighter. For a row of brightness 0.2 the font has to lie above 0.7.
        EXPECT_LT(row.getPerceivedBrightness(), 0.4f) << row.toDisplayString(true);
        EXPECT_GT(dialog->GetModel().fontColor.getPerceivedBrightness() - row.getPerceivedBrightness(), 0.5f);
    }
    EXPECT_EQ(dialog->GetModel().font.getHeight(), 15.0f);

    // With no skin there are no widgets, so the count text is empty and the import button is null.
    // The model is filled all the same and holds its preset row.
    ImportDialogLinks bare;
    bare.prompts = &prompts;
    PresetCabBundleImport unskinned(bare);
    EXPECT_EQ(unskinned.GetImportButton(), nullptr);
    unskinned.SetBundle(nullptr);
    EXPECT_TRUE(unskinned.isVisible());
    EXPECT_EQ(unskinned.GetItemCountText(), "");
    EXPECT_EQ(unskinned.GetModel().rows.size(), 1);
}
