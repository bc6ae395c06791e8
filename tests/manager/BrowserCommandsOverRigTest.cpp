#include "ManagerOverRig.h"
#include "../filebrowser/ScanFixtures.h"
#include "app/KvGlobalConfiguration.h"
#include "emulator/DeviceState.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "support/TempFolder.h"

using managerrig::ManagerOverRig;

namespace browsercommandsrig
{
// The emulator's keys of the third cab scratchpad: its cab number, and the full-resolution form's.
constexpr int kScratchpad3Cab = 5 * 1024 + 2;
constexpr int kScratchpad3FullRes = 5 * 16384 + 2;

// A cab file record of the browser's cab list.
std::unique_ptr<BROWSER_DATA> CabRecord(const char* name, const juce::String& path)
{
    auto record = std::make_unique<BROWSER_DATA>();
    record->name = name;
    record->path = path;
    record->kind = BrowserKindCabSyx;
    record->data = scantest::CabDump(16, name, false);
    return record;
}

juce::StringArray ShownNames(const BrowserListComponent& browser)
{
    juce::StringArray names;
    for (const auto* entry : browser.ShownEntries())
        names.add(entry->name);
    return names;
}

void SelectRows(BrowserListComponent& browser, std::initializer_list<int> rows)
{
    browser.SelectRows(filebrowser::BrowserSelectNone);
    for (const int row : rows)
        browser.list->SetCellSelected(row, true, false, false);
}
}

using namespace browsercommandsrig;

// The Browser menu's commands as the command target runs them: selection, favourites and their filter, the
// sort's tick that a removal takes away, clearing, Show / Hide and the scratchpad choice.
TEST_F(ManagerOverRig, BrowserMenuCommandsActOnTheShownList)
{
    testsupport::TempFolder folder;
    Connect();
    ShowFilled(1);
    auto* browser = manager->Pane().GetBrowser();
    ASSERT_NE(browser, nullptr);
    const char* names[] = { "Delta", "alpha", "Charlie", "bravo" };
    for (const auto* name : names)
        browser->AddEntry(BrowserListComponent::kCabList,
                          CabRecord(name, folder.get().getChildFile(name).getFullPathName()));
    browser->SortList(filebrowser::BrowserSortNone);
    const auto snapshot = [this] { return manager->GetSnapshot(); };
    EXPECT_EQ(snapshot().browserItemCount, 4);

    ASSERT_TRUE(manager->RunBrowserCommand(2204));
    EXPECT_EQ(snapshot().selectedBrowserItems, 4);
    ASSERT_TRUE(manager->RunBrowserCommand(2206));
    EXPECT_EQ(snapshot().selectedBrowserItems, 0) << "Inverse of all";

    // Favourites: mark rows 1 and 3, toggle 3 and 4, then show only the favourites.
    SelectRows(*browser, { 0, 2 });
    manager->RunBrowserCommand(2207);
    SelectRows(*browser, { 2, 3 });
    manager->RunBrowserCommand(2209);
    manager->RunBrowserCommand(2211);
    EXPECT_TRUE(snapshot().showsOnlyFavorites);
    EXPECT_EQ(ShownNames(*browser), juce::StringArray({ "Delta", "bravo" }));
    manager->RunBrowserCommand(2210);
    EXPECT_FALSE(snapshot().showsOnlyFavorites) << "Clear Favorites turns the filter off";
    EXPECT_EQ(ShownNames(*browser).size(), 4);
    EXPECT_TRUE(std::none_of(browser->ShownEntries().begin(), browser->ShownEntries().end(),
                             [](const BROWSER_DATA* entry) { return entry->favourite; }));

    // A sort is ticked until a removal changes the row count, and again after sorting anew.
    manager->RunBrowserCommand(2221);
    EXPECT_EQ(ShownNames(*browser), juce::StringArray({ "alpha", "bravo", "Charlie", "Delta" }));
    EXPECT_EQ(snapshot().sortOrder, 1);
    EXPECT_TRUE(snapshot().sortStillValid);
    SelectRows(*browser, { 1 });
    manager->RunBrowserCommand(2215);
    EXPECT_EQ(ShownNames(*browser), juce::StringArray({ "alpha", "Charlie", "Delta" }));
    EXPECT_FALSE(snapshot().sortStillValid);
    manager->RunBrowserCommand(2230);
    EXPECT_EQ(snapshot().sortOrder, 3);
    EXPECT_TRUE(snapshot().sortStillValid);

    // Show in Folder needs exactly one selected row.
    SelectRows(*browser, { 0 });
    EXPECT_EQ(snapshot().selectedBrowserItems, 1);

    // Show / Hide collapses the pane and opens it where it was.
    auto* splitter = dynamic_cast<LUMWindowSplitter*>(manager->FindWidget("windowSplitter"));
    ASSERT_NE(splitter, nullptr);
    splitter->SetPosition(false, 0.5);
    manager->Pane().LayoutPanes();
    const int open = splitter->getX();
    manager->RunBrowserCommand(2200);
    EXPECT_EQ(browser->getWidth(), 0);
    manager->RunBrowserCommand(2200);
    EXPECT_EQ(splitter->getX(), open);
    EXPECT_GT(browser->getWidth(), 0);

    // "Scratchpad 7" picks the seventh scratchpad and the setting keeps it.
    manager->RunBrowserCommand(2499);
    EXPECT_EQ(snapshot().scratchpadIndex, 6);
    EXPECT_EQ(rig->settings->m_browserScratchpad, 6);

    manager->RunBrowserCommand(2216);
    EXPECT_EQ(snapshot().browserItemCount, 0);
}

// With Auto-Audition on, selecting a cab row sends it to the chosen scratchpad at the next heartbeat; the
// list saved as a bank holds both cabs.
TEST_F(ManagerOverRig, AutoAuditionSendsTheSelectedCabToTheChosenScratchpad)
{
    testsupport::TempFolder folder;
    Connect();
    // Normal output: no enciphering, which needs the device's key.
    rig->settings->m_irOutputFormat = 1;
    ShowFilled(1);
    auto* browser = manager->Pane().GetBrowser();
    ASSERT_NE(browser, nullptr);
    for (const auto* name : { "First Cab", "Audition Cab" })
        browser->AddEntry(BrowserListComponent::kCabList,
                          CabRecord(name, folder.get().getChildFile(juce::String(name) + ".syx").getFullPathName()));
    browser->SortList(filebrowser::BrowserSortNone);

    manager->RunBrowserCommand(2219); // Scratchpad 3
    manager->RunBrowserCommand(2212);
    ASSERT_TRUE(manager->GetSnapshot().autoAudition);
    browser->list->SetCellSelected(1, true, true, true);
    const auto scratchpadName = [this] {
        juce::MemoryBlock dump, image;
        rig->backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) {
            const auto& stored = s.cabDumps.count(kScratchpad3Cab) != 0 ? s.cabDumps[kScratchpad3Cab]
                                                                        : s.fullResIrDumps[kScratchpad3FullRes];
            dump = juce::MemoryBlock(stored.data(), stored.size());
        });
        juce::String name;
        if (ir::ParseCabSysex(static_cast<const uint8_t*>(dump.getData()), dump.getSize(), image))
            ir::GetCabIrName(static_cast<const uint32_t*>(image.getData()), name);
        return name.trim();
    };
    ASSERT_TRUE(
        mwtest::EmulatedRig::RunUntil([&] { return scratchpadName().isNotEmpty(); }, [this] { BeatWithMessages(); }));
    EXPECT_EQ(scratchpadName(), "Audition Cab");

    // Bank > Save As... writes the list as one cab bank, ".syx" appended to the chosen name.
    rig->prompts.fileAnswers.push_back(folder.get().getChildFile("cabs"));
    manager->RunBrowserCommand(2203);
    juce::MemoryBlock written;
    ASSERT_TRUE(folder.get().getChildFile("cabs.syx").loadFileAsData(written));
    EXPECT_EQ(written.getSize(), browser->Entries(1)[0]->data.getSize() + browser->Entries(1)[1]->data.getSize());
    EXPECT_EQ(rig->settings->m_mruDirectory, folder.get().getFullPathName() + "/");
}
