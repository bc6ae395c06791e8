#include "MenuWays.h"
#include "app/AppCommandIds.h"
#include "bundle/BundleWriter.h"
#include "bundleui/PresetCabBundleExport.h"
#include "bundleui/PresetCabBundleImport.h"
#include "grid/KvBlockComponent.h"
#include "support/Display.h"
#include "support/QuietXErrors.h"
#include <gtest/gtest.h>
#include <map>

namespace gallerywindows
{
class Windows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        testsupport::InstallQuietXErrorHandler();
        rig = std::make_unique<gallery::WindowRig>();
        ASSERT_TRUE(rig->Connect());
    }

    void Settle()
    {
        for (int beat = 0; beat < 6; ++beat)
            rig->Beat();
        rig->BeatUntil([this] { return rig->rig.device->Operations().ActiveCount() == 0; }, 20000);
    }

    std::unique_ptr<gallery::WindowRig> rig;
};

// The insert items of a menu and its submenus, by result id, with whether each is enabled.
void AddInsertItems(const juce::PopupMenu& menu, std::map<int, bool>& items)
{
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.subMenu != nullptr)
            AddInsertItems(*item.subMenu, items);
        else if ((item.itemID & 0xFFFF) == 2000)
            items[item.itemID] = item.isEnabled;
    }
}

std::map<int, bool> InsertItemsOf(const juce::PopupMenu& menu)
{
    std::map<int, bool> items;
    AddInsertItems(menu, items);
    return items;
}

// The panel of that kind shown over the content, or null.
template <typename Panel>
Panel* ShownPanelOf(const juce::Component& content)
{
    for (auto* panel : gallery::ShownPanels(content))
        if (auto* found = dynamic_cast<Panel*>(panel))
            return found;
    return nullptr;
}

juce::PopupMenu SubmenuNamed(const juce::PopupMenu& menu, const juce::String& name)
{
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        if (it.getItem().text == name && it.getItem().subMenu != nullptr)
            return *it.getItem().subMenu;
    return {};
}
}

using gallerywindows::Windows;

// A right click on a grid block offers to insert the blocks that Block > Insert offers with that block selected:
// one rule for the same cell. The Looper 1 in the grid is greyed in both; a free Shunt is offered in both.
TEST_F(Windows, TheGridMenuAndBlockInsertOfferTheSameBlocksForTheSameCell)
{
    constexpr int kLooper1 = 166, kShuntItem = (1024 << 16) | 2000, kLooperItem = (kLooper1 << 16) | 2000;
    rig->InsertBlock(kLooper1);
    ASSERT_TRUE(rig->InGrid(kLooper1));
    Settle();
    rig->content->GetGrid()->SelectBlockById(kLooper1, false);
    Settle();
    ASSERT_EQ(rig->SelectedGridBlock(), kLooper1);

    std::map<int, bool> gridItems;
    rig->rig.prompts.onMenu = [&](const juce::PopupMenu& menu, const app::UiPrompts::MenuPlacement&) {
        gridItems = gallerywindows::InsertItemsOf(menu);
    };
    rig->rig.prompts.menuAnswers.push_back(0);
    auto* grid = rig->content->GetGrid();
    juce::uint32 row = 0, column = 0;
    ASSERT_TRUE(grid->GetSelectedCell(row, column));
    auto* looper = grid->GetBlock(static_cast<int>(row), static_cast<int>(column));
    ASSERT_NE(looper, nullptr) << "the selected block shows in the grid";
    looper->ShowContextMenu();
    rig->rig.prompts.onMenu = nullptr;

    const auto barItems = gallerywindows::InsertItemsOf(
        gallerywindows::SubmenuNamed(rig->menuBar->getMenuForIndex(1, "Block"), "Insert"));
    ASSERT_FALSE(barItems.empty());
    EXPECT_EQ(gridItems, barItems);
    const std::map<int, bool>* menus[] = { &gridItems, &barItems };
    for (const auto* items : menus)
    {
        ASSERT_EQ(items->count(kLooperItem), 1u);
        EXPECT_FALSE(items->at(kLooperItem)) << "Looper 1 is in the grid already";
        ASSERT_EQ(items->count(kShuntItem), 1u);
        EXPECT_TRUE(items->at(kShuntItem)) << "a shunt is free";
    }
}

// The rig connects preset bundles as the application does: Preset > Export Preset Bundle... opens the export window
// over the preset, its Export button writes the bundle file, and Preset > Import Preset... with that file opens the
// import window, with nothing refused on the way.
TEST_F(Windows, PresetBundlesExportAndImportThroughTheirWindows)
{
    rig->Perform(app::cmd::kExportPresetBundle);
    auto* exporter = static_cast<bundleui::PresetCabBundleExport*>(nullptr);
    rig->BeatUntil(
        [&] {
            return (exporter = gallerywindows::ShownPanelOf<bundleui::PresetCabBundleExport>(*rig->content)) != nullptr;
        },
        20000);
    ASSERT_NE(exporter, nullptr) << "the bundle export window shows";
    ASSERT_NE(exporter->GetExportButton(), nullptr);

    const auto file = rig->rig.temp.child("Shared").withFileExtension(bundle::kBundleExtension);
    rig->rig.prompts.fileAnswers.push_back(file);
    exporter->GetExportButton()->triggerClick();
    rig->BeatUntil([&] { return file.existsAsFile(); }, 20000);
    ASSERT_TRUE(file.existsAsFile()) << "Export writes the bundle file";
    rig->content->CloseAllDialogs(true, true);

    rig->rig.prompts.fileAnswers.push_back(file);
    rig->Perform(app::cmd::kImportPreset);
    auto* importer = static_cast<bundleui::PresetCabBundleImport*>(nullptr);
    rig->BeatUntil(
        [&] {
            return (importer = gallerywindows::ShownPanelOf<bundleui::PresetCabBundleImport>(*rig->content)) != nullptr;
        },
        20000);
    ASSERT_NE(importer, nullptr) << "the bundle import window shows";
    EXPECT_EQ(importer->GetItemCountText(), "ITEMS: 1");
    // The file choosers are recorded too, without a message.
    for (const auto& shown : rig->rig.prompts.shown)
        if (shown.message.isNotEmpty())
            ADD_FAILURE() << "told: " << shown.message;
}
