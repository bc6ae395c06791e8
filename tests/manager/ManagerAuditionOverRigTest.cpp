#include "ManagerOverRig.h"
#include "../filebrowser/ScanFixtures.h"
#include "emulator/DeviceState.h"
#include "filebrowser/BrowserScan.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "managerjobs/ManagerMenuRules.h"
#include "nam/NamFileReader.h"
#include "nam/NamSysEx.h"
#include "support/TempFolder.h"

using managerrig::ManagerOverRig;

namespace auditionrig
{
// The emulator's keys of the second cab scratchpad: its cab number, and the full-resolution form's.
constexpr int kScratchpad2Cab = 5 * 1024 + 1;
constexpr int kScratchpad2FullRes = 5 * 16384 + 1;

// The name of the cab the emulator holds in the second scratchpad; empty while none arrived.
juce::String Scratchpad2Name(mwtest::EmulatedRig& rig)
{
    juce::MemoryBlock dump, image;
    rig.backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) {
        const auto& stored = s.cabDumps.count(kScratchpad2Cab) != 0 ? s.cabDumps[kScratchpad2Cab]
                                                                    : s.fullResIrDumps[kScratchpad2FullRes];
        dump = juce::MemoryBlock(stored.data(), stored.size());
    });
    juce::String name;
    if (ir::ParseCabSysex(static_cast<const uint8_t*>(dump.getData()), dump.getSize(), image))
        ir::GetCabIrName(static_cast<const uint32_t*>(image.getData()), name);
    return name.trim();
}

// The NAM model in the emulator's scratch pad, reset while none arrived.
std::unique_ptr<LUM_NAM::NAM_MODEL> NamScratchpadModel(mwtest::EmulatedRig& rig)
{
    juce::MemoryBlock dump;
    rig.backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) {
        const auto found = s.namDumps.find(s.identity.NamSlotCount());
        if (found != s.namDumps.end())
            dump = juce::MemoryBlock(found->second.data(), found->second.size());
    });
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    if (dump.isEmpty() || !LUM_NAM::ParseNamModelSyx(dump, *model, bank, slot))
        LUM_NAM::ResetNamModel(*model);
    return model;
}

// The name of the NAM model in the emulator's scratch pad; empty while none arrived.
juce::String NamScratchpadName(mwtest::EmulatedRig& rig)
{
    const auto model = NamScratchpadModel(rig);
    const auto& name = model->metadata.name;
    return juce::String::fromUTF8(name, (int) strnlen(name, sizeof(name)));
}
}

using namespace auditionrig;

// Audition to Scratchpad on the cab tab sends the selected cell's cab, here one placed from a file and not yet
// saved, to the chosen scratchpad; the cell stays pending.
TEST_F(ManagerOverRig, AuditionToScratchpadSendsTheSelectedCellsCab)
{
    constexpr int kCell = 3;
    Connect();
    // Normal output: no enciphering, which needs the device's key.
    rig->settings->m_irOutputFormat = 1;
    ShowFilled(1);
    BROWSER_DATA record;
    record.name = "Audition Cab";
    record.kind = BrowserKindCabSyx;
    record.data = scantest::CabDump(16, "Audition Cab", false);
    ASSERT_TRUE(manager->Import().PlaceFileInLocation(record, kCell));

    // "Audition to:" the scratchpad button, which names the chosen scratchpad; the arrow beside it offers all
    // sixteen, and the seventh runs "Scratchpad 7".
    manager->RunBrowserCommand(2218); // Scratchpad 2
    auto* caption = dynamic_cast<juce::Label*>(manager->FindWidget("cab_AuditionLabel"));
    auto* scratchpad = dynamic_cast<juce::Button*>(manager->FindWidget("cab_scratchpad"));
    auto* arrow = manager->FindWidget("cab_arrowScratchpad");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(scratchpad, nullptr);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(caption->isShowing());
    EXPECT_EQ(caption->getText(), "Audition to:");
    EXPECT_TRUE(scratchpad->isVisible());
    EXPECT_EQ(scratchpad->getButtonText(), " Scratchpad 2");
    EXPECT_TRUE(scratchpad->getBounds().contains(arrow->getBounds())) << "the arrow stands on its button";
    rig->prompts.menuAnswers.push_back(7);
    ASSERT_TRUE(ClickWhenEnabled(*arrow, [this] { return !listener.commands.empty(); }));
    EXPECT_EQ(listener.commands.back(), 2499);

    manager->GetList()->SetCellSelected(kCell, true, true, false);
    manager->Editing().RunMenuItem(managerjobs::MENU_AUDITION);
    EXPECT_EQ(manager->Jobs().GetWorker(), nullptr) << "the cell holds its cab: nothing to read";
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return Scratchpad2Name(*rig) == "Audition Cab"; },
                                              [this] { BeatWithMessages(); }));
    EXPECT_TRUE(manager->Cells().ShowsPending(kCell));
}

// A double click on a browser row auditions it with Auto-Audition off: a preset goes to the edit buffer, a NAM
// model to the NAM scratch pad, also one listed from a ".nam" file without its hash, which arrives with the hash
// the whole file gives (the NAM SysEx case's model has the same weights, so the two differ by name).
TEST_F(ManagerOverRig, DoubleClickAuditionsPresetsAndNamModels)
{
    Connect();
    testsupport::TempFolder folder;
    const auto namFile = folder.child("auditioned.nam");
    ASSERT_TRUE(namFile.replaceWithText(scantest::NamText("Listed File")));
    auto wholeFile = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint32 code = 0;
    ASSERT_TRUE(LUM_NAM::ReadNamA2File(namFile, *wholeFile, &code));
    struct Case
    {
        int tab;
        juce::uint32 kind;
        juce::MemoryBlock data;
        std::function<juce::String()> arrived;
        const char* name = "Auditioned";
    };
    const Case cases[] = {
        { 0, BrowserKindPresetSyx, scantest::PresetDump(16, "Auditioned"),
          [this] {
              juce::String name;
              rig->backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) { name = s.working.name; });
              return name;
          } },
        { 3, BrowserKindNamSyx, scantest::NamSyx("Auditioned", 4), [this] { return NamScratchpadName(*rig); } },
        { 3,
          BrowserKindNam,
          {},
          [&] {
              const auto arrived = NamScratchpadModel(*rig);
              return std::memcmp(arrived->metadata.weightsHash, wholeFile->metadata.weightsHash, LUM_NAM::kNamHashSize)
                             == 0
                         ? NamScratchpadName(*rig)
                         : juce::String();
          },
          "Listed File" },
    };
    // The Auto-Audition button switches it on and shows it on; a double click needs it off.
    ShowFilled(0);
    auto* autoAudition = dynamic_cast<juce::Button*>(manager->FindWidget("btnAutoAudition"));
    ASSERT_NE(autoAudition, nullptr);
    ASSERT_TRUE(ClickWhenEnabled(*autoAudition, [this] { return manager->GetSnapshot().autoAudition; }));
    EXPECT_TRUE(autoAudition->getToggleState());
    ASSERT_TRUE(ClickWhenEnabled(*autoAudition, [this] { return !manager->GetSnapshot().autoAudition; }));
    // Left on (here by the Browser menu's command), it is switched off, button and all, when a tab is shown.
    manager->RunBrowserCommand(2212);
    ASSERT_TRUE(manager->GetSnapshot().autoAudition);
    ASSERT_TRUE(autoAudition->getToggleState());
    for (const auto& c : cases)
    {
        ShowFilled(c.tab);
        EXPECT_FALSE(autoAudition->getToggleState()) << "tab " << c.tab;
        auto* browser = manager->Pane().GetBrowser();
        ASSERT_NE(browser, nullptr);
        std::unique_ptr<BROWSER_DATA> record;
        if (c.kind == BrowserKindNam)
        {
            filebrowser::BrowserScanOptions options;
            options.scanType = filebrowser::ScanNamModels;
            filebrowser::ScanPaths(
                { namFile.getFullPathName() }, options, [] { return false; },
                [&](std::unique_ptr<BROWSER_DATA> found, const juce::String&) { record = std::move(found); });
            ASSERT_TRUE(record != nullptr && record->namHashLeft);
        }
        else
        {
            record = std::make_unique<BROWSER_DATA>();
            record->name = "Auditioned";
            record->kind = c.kind;
            record->data = c.data;
        }
        // The scratch pad is emptied between the cases.
        rig->backend->Device(1).Emulator().WithState(
            [](emulator::DeviceState& s) { s.namDumps.erase(s.identity.NamSlotCount()); });
        browser->AddEntry(c.tab, std::move(record));
        browser->SortList(filebrowser::BrowserSortNone);
        ASSERT_FALSE(manager->GetSnapshot().autoAudition);
        // The row just added, the last: the NAM cases share a tab.
        browser->list->SetCellSelected(static_cast<int>(browser->ShownEntries().size()) - 1, true, true, false);
        browser->list->Notify(controls::ListCellActivated);
        EXPECT_TRUE(
            mwtest::EmulatedRig::RunUntil([&] { return c.arrived() == c.name; }, [this] { BeatWithMessages(); }))
            << "tab " << c.tab;
        // The NAM player's scratch-pad entry is described by the model sent.
        if (c.tab == 3)
        {
            device::NamModelInfo scratchpad;
            ASSERT_TRUE(rig->device->Nam().GetNamModelInfo((int) rig->device->Nam().GetNamSlotCount(), scratchpad));
            EXPECT_EQ(scratchpad.Name(), c.name);
        }
    }

    // The listed file gone, the same row asked again says so and sends nothing.
    ASSERT_TRUE(namFile.deleteFile());
    rig->prompts.shown.clear();
    auto* browser = manager->Pane().GetBrowser();
    browser->list->Notify(controls::ListCellActivated);
    ASSERT_TRUE(
        mwtest::EmulatedRig::RunUntil([&] { return !rig->prompts.shown.empty(); }, [this] { BeatWithMessages(); }));
    EXPECT_EQ(rig->prompts.shown.back().message, "\"auditioned.nam\" does not contain a NAM A2 model.");
}

// Save All Blocks to Library reads every block of the chosen presets into the library, one folder per preset
// named by its shown number and its device name; a name that points out of the folder stays inside it.
TEST_F(ManagerOverRig, SaveAllBlocksFillsALibraryFolderPerPreset)
{
    testsupport::TempFolder folder;
    library.SetLibraryFolder(folder.get());
    Connect(true);
    rig->settings->m_presetDisplayOffset = 1;
    int gridBlocks = 0;
    rig->backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) {
        s.presets[4].name = "  Lead  ";
        s.presets[5].name = "../x";
        for (const auto& cell : s.presets[4].grid)
            gridBlocks += cell.effectId != 0 && cell.effectId < 1024 ? 1 : 0;
    });
    ShowFilled(0);
    auto* list = manager->GetList();
    list->SetCellSelected(4, true, true, false);
    list->SetCellSelected(5, true, false, false);
    manager->Editing().RunMenuItem(managerjobs::MENU_BLOCKS_TO_LIBRARY);
    ASSERT_NE(manager->Jobs().GetWorker(), nullptr);
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return manager->Jobs().GetWorker() == nullptr; },
                                              [this] { BeatWithMessages(); }));

    const auto files = folder.get().findChildFiles(juce::File::findFiles, true, "*.blk");
    std::map<juce::String, int> perFolder;
    for (const auto& file : files)
    {
        ++perFolder[file.getParentDirectory().getFileName()];
        EXPECT_EQ(file.getParentDirectory().getParentDirectory().getParentDirectory(), folder.get());
    }
    EXPECT_EQ(perFolder["0005_Lead"], gridBlocks + 2); // with the controllers and performance blocks
    EXPECT_EQ(perFolder.count("0006_..x"), 1u);
    EXPECT_GT(gridBlocks, 0);
    EXPECT_EQ(library.GetNumRecords(), static_cast<int>(files.size()));
    for (int i = 0; i < library.GetNumRecords(); ++i)
        EXPECT_EQ(library.GetRecord(i)->blockDumps.size(), 1u) << library.GetRecord(i)->name;
    EXPECT_TRUE(manager->Cells().ShowsSaved(4));
    EXPECT_TRUE(manager->Cells().ShowsSaved(5));
}
