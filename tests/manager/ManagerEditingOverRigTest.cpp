#include "ManagerOverRig.h"
#include "controls/list/ListChangeCode.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/SysExFileClassifier.h"
#include "managerjobs/ManagerMenuRules.h"
#include "../filebrowser/ScanFixtures.h"
#include "ir/CabImage.h"
#include "picker/PickerColorStore.h"
#include <optional>

using managerrig::ManagerOverRig;

namespace managerediting
{
const juce::KeyPress kCopy('c', juce::ModifierKeys::commandModifier, 0);
const juce::KeyPress kCut('x', juce::ModifierKeys::commandModifier, 0);
const juce::KeyPress kPaste('v', juce::ModifierKeys::commandModifier, 0);
const juce::KeyPress kRevert('z', juce::ModifierKeys::commandModifier, 0);
const juce::KeyPress kDelete(juce::KeyPress::deleteKey);

void Select(manager::TulvarManageDialog& manager, std::initializer_list<int> indices)
{
    auto* list = manager.GetList();
    list->SetCellSelected(-1, false, false, false);
    for (const int index : indices)
        list->SetCellSelected(index, true, false, false);
}

// The list's name editor closed with a new name.
void RenameInPlace(manager::TulvarManageDialog& manager, int index, const juce::String& name)
{
    auto* list = manager.GetList();
    list->SetCellSelected(index, true, true, false);
    list->UpdateItem(index, [&name](SLC_ITEM& item) { item.name = name; });
    manager.Editing().CommitRename();
}

juce::String CellName(manager::TulvarManageDialog& manager, int index)
{
    const auto* item = manager.GetList()->ItemAt(index);
    return item != nullptr ? item->name : juce::String();
}
}

class ManagerEditingOverRig : public ManagerOverRig
{
protected:
    void FinishWorker()
    {
        ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return manager->Jobs().GetWorker() == nullptr; },
                                                  [this] { BeatWithMessages(); }));
    }

    // The names the tab listed when it was shown.
    juce::String Listed(int index) const { return manager->GetTabState(0).entries[(size_t) index].name.trim(); }

    // The presets tab shown filled beside the browser pane, the window holding the display's keys; null when the
    // window has no browser.
    BrowserListComponent* ShowBesideTheBrowserWithTheKeys()
    {
        Connect();
        ShowFilled(0);
        auto* browser = manager->Pane().GetBrowser();
        if (!StartupReadsEnded() || browser == nullptr)
            return nullptr;
        if (browser->getWidth() == 0)
            manager->Pane().ToggleBrowserPanel();
        return DeliverPosted() && HasDisplayFocus() ? browser : nullptr;
    }
};

// Copy reads the preset from the device first; paste, a rename, a move dropped within the list and a clear are
// pending until SAVE, after which the emulated Kestrel holds each of them.
TEST_F(ManagerEditingOverRig, CopyPasteRenameMoveAndClearAreWrittenBySave)
{
    using namespace managerediting;
    Connect();
    ShowFilled(0);
    const juce::String source3 = managerrig::StoredPresetName(*rig, 3), source4 = managerrig::StoredPresetName(*rig, 4),
                       source5 = managerrig::StoredPresetName(*rig, 5);
    ASSERT_TRUE(source3.isNotEmpty() && source4.isNotEmpty() && source5.isNotEmpty());

    Select(*manager, { 3 });
    EXPECT_TRUE(manager->keyPressed(kCopy));
    ASSERT_NE(manager->Jobs().GetWorker(), nullptr) << "the copied preset is read from the device";
    EXPECT_EQ(manager->Jobs().GetWorker()->GetOperation(), managerjobs::MANAGE_EXPORT_PRESETS);
    FinishWorker();
    ASSERT_EQ(manager->GetTabState(0).clipboard.size(), 1u);
    EXPECT_FALSE(manager->GetTabState(0).clipboard.front().data.isEmpty());
    EXPECT_TRUE(manager->Cells().ShowsUnchanged(3)) << "a copy leaves its source as it was";

    Select(*manager, { 9 });
    EXPECT_TRUE(manager->keyPressed(kPaste));
    EXPECT_EQ(CellName(*manager, 9), source3);
    EXPECT_TRUE(manager->Cells().ShowsPending(9));

    RenameInPlace(*manager, 7, "Renamed Seven");

    auto* list = manager->GetList();
    list->drag.draggedIndices = { 4, 5 };
    list->drag.dropTargetIndex = 12;
    list->drag.sourceIsThisList = true;
    manager->Editing().HandleListDrop(controls::ListMoveDropped);
    FinishWorker();
    EXPECT_EQ(CellName(*manager, 12), Listed(4));
    EXPECT_EQ(CellName(*manager, 4), "<EMPTY>");
    EXPECT_TRUE(manager->Cells().ShowsPending(4) && manager->Cells().ShowsPending(13));

    Select(*manager, { 2 });
    EXPECT_TRUE(manager->keyPressed(kDelete));
    EXPECT_EQ(manager->GetTabState(0).locations.ReadFlags(2), (juce::uint32) managerjobs::LOCATION_CLEARED);

    rig->prompts.okCancelAnswers.push_back(true);
    manager->Jobs().CommitChanges();
    FinishWorker();
    EXPECT_FALSE(manager->GetTabState(0).locations.HasPending());
    EXPECT_EQ(managerrig::StoredPresetName(*rig, 9), source3);
    EXPECT_EQ(managerrig::StoredPresetName(*rig, 7), "Renamed Seven");
    EXPECT_EQ(managerrig::StoredPresetName(*rig, 12), source4);
    EXPECT_EQ(managerrig::StoredPresetName(*rig, 13), source5);
    for (const int cleared : { 2, 4, 5 })
        EXPECT_EQ(managerrig::StoredPresetName(*rig, cleared), "") << cleared;
    for (const int index : { 2, 4, 5, 7, 9, 12, 13 })
        EXPECT_TRUE(manager->Cells().ShowsSaved(index)) << index;
}

// The right-click menu runs what the player chose: a cut and a paste at the end of the list that does not fit,
// alphabetising a run, and the revert key bringing back what the device listed.
TEST_F(ManagerEditingOverRig, ContextMenuCutsAlphabetisesAndRevertRestoresTheListing)
{
    using namespace managerediting;
    Connect();
    ShowFilled(0);
    auto& state = manager->GetTabState(0);
    const int count = state.locations.GetCount();

    Select(*manager, { 20, 21, 22 });
    rig->prompts.menuAnswers.push_back(managerjobs::MENU_CUT);
    manager->Editing().HandleContextMenu();
    FinishWorker();
    ASSERT_EQ(state.clipboard.size(), 3u);
    EXPECT_EQ(CellName(*manager, 21), "<EMPTY>");

    Select(*manager, { count - 2 });
    rig->prompts.menuAnswers.push_back(managerjobs::MENU_PASTE);
    manager->Editing().HandleContextMenu();
    EXPECT_TRUE(rig->prompts.shown.back().message.startsWith("Unable to complete the paste operation."));
    EXPECT_TRUE(manager->Cells().ShowsUnchanged(count - 2));

    // Three names in reverse order; the run is read from the device, then sorted.
    for (int i = 0; i < 3; ++i)
        RenameInPlace(*manager, 30 + i, juce::String::charToString((juce::juce_wchar)('c' - i)) + " tone");
    Select(*manager, { 30, 31, 32 });
    rig->prompts.menuAnswers.push_back(managerjobs::MENU_ALPHABETIZE);
    manager->Editing().HandleContextMenu();
    FinishWorker();
    EXPECT_EQ(CellName(*manager, 30), "a tone");
    EXPECT_EQ(CellName(*manager, 32), "c tone");
    EXPECT_EQ(state.locations.ReadFlags(30),
              (juce::uint32)(managerjobs::LOCATION_CHANGED | managerjobs::LOCATION_NAME_CHANGED));

    Select(*manager, { 21, 30 });
    EXPECT_TRUE(manager->keyPressed(kRevert));
    EXPECT_EQ(CellName(*manager, 21), Listed(21));
    EXPECT_TRUE(manager->Cells().ShowsUnchanged(21));
    EXPECT_EQ(state.locations.ReadFlags(30), 0u);
    EXPECT_TRUE(state.locations.Get(30)->data.isEmpty()) << "read again from the device when needed";

    // Undoing everything asks first.
    rig->prompts.okCancelAnswers.push_back(true);
    EXPECT_TRUE(manager->keyPressed(
        juce::KeyPress('z', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_TRUE(rig->prompts.shown.back().message.startsWith("Are you sure you want to undo all"));
    EXPECT_FALSE(state.locations.HasPending());
}

// Cab slots: an empty cab cannot be renamed; a cleared filled cab is saved as the erased image.
TEST_F(ManagerEditingOverRig, EmptyCabsRefuseARenameAndClearedCabsAreErasedBySave)
{
    using namespace managerediting;
    static constexpr int kUserCab = 2 * 1024 + 1;
    rig->backend->Device(1).Emulator().WithState([](emulator::DeviceState& s) { s.cabNames[kUserCab] = "Room Mic"; });
    rig->StopSharingDefinitions();
    Connect();
    ShowFilled(1);
    auto& state = manager->GetTabState(1);
    ASSERT_GT(state.locations.GetCount(), 2);
    ASSERT_EQ(state.entries[1].location, kUserCab);
    ASSERT_EQ(CellName(*manager, 1).trim(), "Room Mic");
    ASSERT_EQ(CellName(*manager, 2).trim(), "<EMPTY>");
    const auto badged = [this](int index) { return manager->GetList()->ItemAt(index)->showBadge; };
    EXPECT_TRUE(badged(1)) << "a listed cab shows its resolution";

    Select(*manager, { 2 });
    EXPECT_FALSE(manager->Editing().RenameSelected());
    EXPECT_TRUE(rig->prompts.shown.back().message.startsWith("Unable to rename User Cab."));

    Select(*manager, { 1, 2 });
    EXPECT_TRUE(manager->keyPressed(kDelete));
    EXPECT_TRUE(manager->Cells().IsLocationBlocked(1));
    EXPECT_TRUE(manager->Cells().ShowsUnchanged(2)) << "an empty cab is not cleared again";
    EXPECT_FALSE(badged(1)) << "a cleared cab keeps no badge of what it held";
    rig->prompts.okCancelAnswers.push_back(true);
    manager->Jobs().CommitChanges();
    FinishWorker();
    EXPECT_TRUE(manager->Cells().ShowsSaved(1));
    bool erased = false;
    rig->backend->Device(1).Emulator().WithState(
        [&](emulator::DeviceState& s) { erased = s.cabNames.count(kUserCab) == 0; });
    EXPECT_TRUE(erased);
}

// Export reads the selected presets from the device and writes one file each: several into the chosen folder under
// their numbers and names, one under the chosen name with ".syx" added; the chosen folder is remembered.
TEST_F(ManagerEditingOverRig, ExportWritesEachSelectedPresetToItsOwnFile)
{
    using namespace managerediting;
    Connect();
    ShowFilled(0);
    const juce::TemporaryFile folderHolder;
    const auto folder = folderHolder.getFile();
    ASSERT_TRUE(folder.createDirectory());
    // A file of the first name already there: the export takes the next free name.
    const auto taken = folder.getChildFile("010_" + juce::File::createLegalFileName(Listed(10)) + ".syx");
    ASSERT_TRUE(taken.replaceWithText("older"));

    Select(*manager, { 10, 11, 12 });
    rig->prompts.fileAnswers.push_back(folder);
    EXPECT_TRUE(manager->keyPressed(juce::KeyPress('e', juce::ModifierKeys::commandModifier, 0)));
    FinishWorker();
    juce::Array<juce::File> files;
    folder.findChildFiles(files, juce::File::findFiles, false, "*.syx");
    EXPECT_EQ(files.size(), 4);
    EXPECT_EQ(taken.loadFileAsString(), "older");
    for (const auto& file : files)
    {
        if (file == taken)
            continue;
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        EXPECT_EQ(comm::ClassifySysExFile(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize()),
                  comm::SYX_PRESET)
            << file.getFileName();
    }
    EXPECT_TRUE(folder.getChildFile("011_" + juce::File::createLegalFileName(Listed(11)) + ".syx").existsAsFile());
    EXPECT_EQ(rig->settings->m_mruDirectory, folder.getFullPathName());
    EXPECT_TRUE(manager->GetTabState(0).locations.Get(10)->data.isEmpty()) << "read again by the next export";

    Select(*manager, { 3 });
    rig->prompts.fileAnswers.push_back(folder.getChildFile("single"));
    manager->Editing().ExportSelected();
    FinishWorker();
    EXPECT_TRUE(folder.getChildFile("single.syx").existsAsFile());

    // Nothing is written while a change is pending.
    managerediting::RenameInPlace(*manager, 5, "Pending");
    Select(*manager, { 6 });
    manager->Editing().ExportSelected();
    EXPECT_EQ(manager->Jobs().GetWorker(), nullptr);
    EXPECT_FALSE(folder.getChildFile("006_" + juce::File::createLegalFileName(Listed(6)) + ".syx").existsAsFile());
}

// Reset Amp Blocks resets every channel of the preset's amps on the device and stores it: by the device's soft
// reset from firmware 28.06, before that by capturing each channel's shown settings, resetting the channel and
// writing them back. Either way a setting the amp's first page does not show is gone from the stored preset and
// the cell shows as saved; closing meanwhile asks whether to stop the reset. Before 28.06 without the amps'
// layouts the item is disabled; with a change pending it refuses.
TEST_F(ManagerEditingOverRig, ResetAmpBlocksResetsTheStoredAmpChannelsByFirmware)
{
    using namespace managerediting;
    constexpr int kAmp1 = 58;
    struct Row
    {
        int minor;
        bool layouts;
        int operation;
    } const rows[] = { { 6, false, managerjobs::MANAGE_SOFT_RESET_AMPS },
                       { 5, true, managerjobs::MANAGE_UPDATE_AMP_CHANNELS },
                       { 5, false, managerjobs::MANAGE_NONE } };
    for (const auto& row : rows)
    {
        SetUp();
        auto& layouts = managerrig::CompiledLayouts(rig->prompts);
        int hidden = -1;
        std::vector<int> shown;
        ASSERT_TRUE(managerrig::FindAmpSettings(
            layouts, effects::FirmwareVersion::FromDevice(28, (juce::uint32) row.minor), hidden, shown));
        int kPreset = -1;
        rig->backend->Device(1).Emulator().SetFirmware(28, row.minor);
        rig->backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) {
            for (size_t n = 4; n < s.presets.size() && kPreset < 0; ++n)
                if (emulator::GridHolds(s.presets[n], kAmp1))
                    kPreset = static_cast<int>(n);
            if (kPreset >= 0)
                for (size_t channel = 0; channel < 2; ++channel)
                {
                    s.presets[(size_t) kPreset].blocks[kAmp1].values[channel][0] = 0.0f;
                    s.presets[(size_t) kPreset].blocks[kAmp1].values[channel][hidden] = 0.25f;
                    s.presets[(size_t) kPreset].blocks[kAmp1].values[channel][shown[0]] = 0.75f;
                }
        });
        ASSERT_GE(kPreset, 0) << "a factory preset carries AMP 1 (and no AMP 2, which is left alone)";
        Connect(false, row.layouts ? &layouts : nullptr);
        ShowFilled(0);

        RenameInPlace(*manager, 3, "Pending");
        Select(*manager, { kPreset });
        const auto shownBefore = rig->prompts.shown.size();
        bool offered = false;
        rig->prompts.onMenu = [&offered](const juce::PopupMenu& menu, const app::UiPrompts::MenuPlacement&) {
            for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
                if (it.getItem().itemID == managerjobs::MENU_RESET_AMPS)
                    offered = it.getItem().isEnabled;
        };
        rig->prompts.menuAnswers.push_back(managerjobs::MENU_RESET_AMPS);
        manager->Editing().HandleContextMenu();
        rig->prompts.onMenu = nullptr;
        EXPECT_EQ(offered, row.operation != managerjobs::MANAGE_NONE) << row.minor;
        EXPECT_EQ(manager->Jobs().GetWorker(), nullptr);
        if (row.operation == managerjobs::MANAGE_NONE)
        {
            EXPECT_EQ(rig->prompts.shown.size(), shownBefore) << "the disabled item does nothing";
            TearDown();
            continue;
        }
        EXPECT_TRUE(
            rig->prompts.shown.back().message.startsWith("The \"Resets Amp Blocks\" operation can not be run."));

        manager->Editing().RevertSelected(true, false);
        Select(*manager, { kPreset });
        rig->prompts.menuAnswers.push_back(managerjobs::MENU_RESET_AMPS);
        manager->Editing().HandleContextMenu();
        ASSERT_NE(manager->Jobs().GetWorker(), nullptr) << row.minor;
        EXPECT_EQ(manager->Jobs().GetWorker()->GetOperation(), row.operation);
        EXPECT_TRUE(manager->Cells().ShowsPending(kPreset));
        // Closing meanwhile asks whether to stop the reset, which stores the preset; Cancel lets it go on.
        rig->prompts.okCancelAnswers.push_back(false);
        EXPECT_FALSE(manager->Close());
        EXPECT_TRUE(rig->prompts.shown.back().message.startsWith("Amp Reset operation in progress.\n"))
            << row.minor << ": " << rig->prompts.shown.back().message;
        EXPECT_FALSE(manager->Jobs().GetWorker()->IsPaused());
        FinishWorker();
        EXPECT_TRUE(manager->Cells().ShowsSaved(kPreset)) << row.minor;
        EXPECT_FALSE(manager->GetTabState(0).locations.HasPending());
        rig->backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) {
            const auto& amp = s.presets[(size_t) kPreset].blocks[kAmp1];
            for (size_t channel = 0; channel < 2; ++channel)
            {
                EXPECT_EQ(amp.values[channel].count(hidden), 0u) << row.minor << " channel " << channel;
                const auto kept = amp.values[channel].find(shown[0]);
                EXPECT_EQ(kept != amp.values[channel].end() && kept->second == 0.75f,
                          row.operation == managerjobs::MANAGE_UPDATE_AMP_CHANNELS)
                    << row.minor << " channel " << channel;
            }
        });
        TearDown();
    }
}

// A reset the device refuses stores nothing: the preset's cell shows unchanged again and nothing is left pending,
// so the next job runs (a queued mark left behind would refuse every later job as a pending change).
TEST_F(ManagerEditingOverRig, AResetTheDeviceRefusedLeavesNothingPending)
{
    using namespace managerediting;
    constexpr int kAmp1 = 58;
    int kPreset = -1;
    rig->backend->Device(1).Emulator().SetFirmware(28, 6);
    rig->backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) {
        for (size_t n = 4; n < s.presets.size() && kPreset < 0; ++n)
            if (emulator::GridHolds(s.presets[n], kAmp1))
                kPreset = static_cast<int>(n);
    });
    ASSERT_GE(kPreset, 0);
    Connect();
    ShowFilled(0);
    auto& faults = rig->backend->Device(1).Faults();
    faults.refusedCommand = static_cast<int>(comm::CommandIds::kAmpChannelSoftReset);
    Select(*manager, { kPreset });
    rig->prompts.menuAnswers.push_back(managerjobs::MENU_RESET_AMPS);
    manager->Editing().HandleContextMenu();
    ASSERT_NE(manager->Jobs().GetWorker(), nullptr);
    FinishWorker();
    EXPECT_TRUE(manager->Cells().ShowsUnchanged(kPreset));
    EXPECT_FALSE(manager->GetTabState(0).locations.HasPending());

    faults.refusedCommand = -1;
    const auto shownBefore = rig->prompts.shown.size();
    rig->prompts.menuAnswers.push_back(managerjobs::MENU_BLOCKS_TO_LIBRARY);
    manager->Editing().HandleContextMenu();
    EXPECT_EQ(rig->prompts.shown.size(), shownBefore) << "no pending change refused the job";
    ASSERT_NE(manager->Jobs().GetWorker(), nullptr);
    FinishWorker();
    EXPECT_TRUE(manager->Cells().ShowsSaved(kPreset));
}

// The list's menu runs its own loop. A right click meanwhile opens no second menu, and a choice made after a job
// started meanwhile (here the copy's read of the preset) does nothing: the cell is not cleared under the job.
TEST_F(ManagerEditingOverRig, AMenuOverAnOpenMenuOrAStartedJobDoesNothing)
{
    using namespace managerediting;
    Connect();
    ShowFilled(0);
    Select(*manager, { 4 });
    int menus = 0;
    rig->prompts.onMenu = [&](const juce::PopupMenu&, const app::UiPrompts::MenuPlacement&) {
        if (++menus == 1)
            manager->Editing().HandleContextMenu();
    };
    rig->prompts.menuAnswers.push_back(managerjobs::MENU_SELECT_ALL);
    manager->Editing().HandleContextMenu();
    EXPECT_EQ(menus, 1) << "no second menu over the open one";

    Select(*manager, { 4 });
    rig->prompts.onMenu = [&](const juce::PopupMenu&, const app::UiPrompts::MenuPlacement&) {
        EXPECT_TRUE(manager->keyPressed(kCopy));
    };
    rig->prompts.menuAnswers = { managerjobs::MENU_CLEAR };
    manager->Editing().HandleContextMenu();
    rig->prompts.onMenu = nullptr;
    ASSERT_NE(manager->Jobs().GetWorker(), nullptr) << "the copy reads the preset";
    FinishWorker();
    EXPECT_TRUE(manager->Cells().ShowsUnchanged(4));
    EXPECT_FALSE(manager->GetTabState(0).locations.HasPending());
}

// A colour mark travels with its preset and leaves the slot it was moved from; a renamed preset keeps its colour,
// filed under the saved name, so that the next listing still shows it.
TEST_F(ManagerEditingOverRig, ColourMarksMoveWithTheirPresetsAndARenameKeepsItsColour)
{
    using namespace managerediting;
    constexpr juce::uint32 kRed = 0xFFCC2020u, kBlue = 0xFF2020CCu;
    Connect();
    ShowFilled(0);
    const auto moved = Listed(3), renamed = Listed(6);
    ASSERT_TRUE(moved.isNotEmpty() && renamed.isNotEmpty() && moved != renamed);
    auto& colours = rig->settings->m_colorAssignments;
    picker::AssignColour(colours, 0, moved, kRed);
    picker::AssignColour(colours, 0, renamed, kBlue);
    ShowFilled(0);
    const auto mark = [this](int index) {
        const auto* item = manager->GetList()->ItemAt(index);
        return item->hasNumberBox ? item->numberBoxColour.getARGB() : 0u;
    };
    ASSERT_EQ(mark(3), kRed);
    ASSERT_EQ(mark(6), kBlue);

    auto* list = manager->GetList();
    list->drag.draggedIndices = { 3 };
    list->drag.dropTargetIndex = 10;
    list->drag.sourceIsThisList = true;
    manager->Editing().HandleListDrop(controls::ListMoveDropped);
    FinishWorker();
    EXPECT_EQ(mark(10), kRed);
    EXPECT_EQ(mark(3), 0u);
    RenameInPlace(*manager, 6, "Blue Renamed");
    EXPECT_EQ(mark(6), kBlue);

    rig->prompts.okCancelAnswers.push_back(true);
    manager->Jobs().CommitChanges();
    FinishWorker();
    EXPECT_EQ(picker::LookupColour(colours, 0, "Blue Renamed"), kBlue);
    EXPECT_EQ(picker::LookupColour(colours, 0, moved), kRed) << "a move keeps the name, and its colour";
    ShowFilled(0);
    EXPECT_EQ(mark(6), kBlue);
    EXPECT_EQ(mark(10), kRed);
}

// On the standard cab tab a cell's badge follows what its slot holds: a placed cab's resolution, a pasted Velvet
// cab's worked out from its image, none once cleared, and the listing's again after a revert.
TEST_F(ManagerEditingOverRig, CabCellsBadgeTheResolutionOfWhatTheyHold)
{
    using namespace managerediting;
    Connect();
    rig->settings->m_irOutputFormat = 1;
    ShowFilled(1);
    auto& state = manager->GetTabState(1);
    ASSERT_GT(state.locations.GetCount(), 6);
    for (const int empty : { 3, 5 })
        ASSERT_EQ(CellName(*manager, empty).trim(), "<EMPTY>") << empty;
    const auto badge = [this](int index) {
        const auto* item = manager->GetList()->ItemAt(index);
        return item->showBadge ? item->badgeText : juce::String();
    };
    BROWSER_DATA record;
    record.name = "Placed Cab";
    record.kind = BrowserKindCabSyx;
    record.data = scantest::CabDump(16, "Placed Cab", false);
    ASSERT_TRUE(manager->Import().PlaceFileInLocation(record, 3));
    EXPECT_EQ(badge(3), "S");

    // The placed image marked Velvet, then copied and pasted: the pasted slot works its resolution out anew.
    auto* placed = state.locations.Get(3);
    ASSERT_GE(placed->data.getSize(), (size_t) ir::kCabHeaderBytes);
    static_cast<juce::uint8*>(placed->data.getData())[ir::kCabMarkerByte] = ir::MARKER_VELVET;
    Select(*manager, { 3 });
    EXPECT_TRUE(manager->keyPressed(kCopy));
    FinishWorker();
    Select(*manager, { 5 });
    EXPECT_TRUE(manager->keyPressed(kPaste));
    EXPECT_EQ(CellName(*manager, 5).trim(), "Placed Cab");
    EXPECT_EQ(badge(5), "V");
    EXPECT_EQ(state.locations.Get(5)->cabResolution, 1);

    Select(*manager, { 5 });
    EXPECT_TRUE(manager->keyPressed(kDelete));
    EXPECT_EQ(badge(5), "");
    EXPECT_TRUE(manager->keyPressed(kRevert));
    EXPECT_EQ(CellName(*manager, 5).trim(), "<EMPTY>");
    EXPECT_EQ(badge(5), "") << "the listed empty slot";
    EXPECT_EQ(state.locations.ReadFlags(5), 0u);
}

// A player's clicks after Alphabetize: Shift+click makes a range, the right-click's menu (opened at the click)
// sorts it, and a plain click on a cell inside the range leaves that cell alone selected. The hand moves on at
// once: by the time the list reads a release, the pointer already rests elsewhere, and the click still counts
// (and its menu opens) where the button went up.
// A cell may tell its list of a press or release through the message loop, so each step waits until the selection
// it expects has come (or the time runs out), then asserts it.
TEST_F(ManagerEditingOverRig, AClickInsideTheRangeJustAlphabetisedSelectsThatCellAlone)
{
    using namespace managerediting;
    Connect();
    ShowFilled(0);
    auto* list = manager->GetList();
    auto* peer = manager->getPeer();
    ASSERT_TRUE(list != nullptr && peer != nullptr);
    for (int i = 0; i < 3; ++i)
        RenameInPlace(*manager, i, juce::String::charToString((juce::juce_wchar)('c' - i)) + " tone");

    // A second apart: no two clicks count as one double click.
    auto time = juce::Time::currentTimeMillis();
    const auto send = [&](juce::Point<int> where, juce::ModifierKeys mods) {
        peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse,
                               peer->getComponent().getLocalPoint(nullptr, where).toFloat(), mods,
                               juce::MouseInputSource::defaultPressure, 0.0f, time += 1000);
    };
    // The window holds its list disabled for a while after a device job: the hand waits until the cell takes clicks.
    const auto click = [&](int index, juce::ModifierKeys held, juce::ModifierKeys button) {
        auto* cell = list->cells[index];
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return cell->isEnabled(); }, [this] { BeatWithMessages(); }));
        const auto at = cell->localPointToGlobal(cell->getLocalBounds().getCentre());
        juce::ModifierKeys::currentModifiers = held;
        juce::Desktop::setMousePosition(at);
        send(at, held);
        send(at, held.withFlags(button.getRawFlags()));
        juce::Desktop::setMousePosition(manager->localPointToGlobal(juce::Point<int>(1, 1)));
        send(at, held);
        juce::ModifierKeys::currentModifiers = {};
    };
    const auto selected = [&] { return list->GetSelectedIndices(); };
    const auto settlesOn = [&](const juce::Array<int>& expected) {
        mwtest::EmulatedRig::RunUntil([&] { return selected() == expected; }, [this] { BeatWithMessages(); });
        return selected();
    };

    click(0, {}, juce::ModifierKeys::leftButtonModifier);
    ASSERT_EQ(settlesOn({ 0 }), juce::Array<int>({ 0 }));
    click(2, juce::ModifierKeys::shiftModifier, juce::ModifierKeys::leftButtonModifier);
    ASSERT_EQ(settlesOn({ 0, 1, 2 }), juce::Array<int>({ 0, 1, 2 }));
    rig->prompts.menuAnswers.push_back(managerjobs::MENU_ALPHABETIZE);
    std::optional<juce::Point<int>> menuAt;
    rig->prompts.onMenu = [&menuAt](const juce::PopupMenu&, const app::UiPrompts::MenuPlacement& placement) {
        menuAt = juce::Point<int>(placement.x, placement.y);
    };
    click(1, {}, juce::ModifierKeys::rightButtonModifier);
    mwtest::EmulatedRig::RunUntil([&] { return rig->prompts.menuAnswers.empty(); }, [this] { BeatWithMessages(); });
    rig->prompts.onMenu = nullptr;
    ASSERT_TRUE(rig->prompts.menuAnswers.empty()) << "the right click's release opened no menu";
    // The menu opens where the button went up, not at the window's corner nor where the pointer rests now.
    const auto clicked = list->cells[1]->localPointToGlobal(list->cells[1]->getLocalBounds().getCentre());
    ASSERT_TRUE(menuAt.has_value());
    EXPECT_LE(menuAt->getDistanceFrom(clicked), 2)
        << "menu at " << menuAt->toString() << ", click at " << clicked.toString();
    FinishWorker();
    ASSERT_EQ(CellName(*manager, 0), "a tone");
    ASSERT_EQ(selected(), juce::Array<int>({ 0, 1, 2 }));

    for (const int inside : { 1, 2, 0 })
    {
        click(inside, {}, juce::ModifierKeys::leftButtonModifier);
        EXPECT_EQ(settlesOn({ inside }), juce::Array<int>({ inside })) << "after a click on " << inside;
        click(0, {}, juce::ModifierKeys::leftButtonModifier);
        ASSERT_EQ(settlesOn({ 0 }), juce::Array<int>({ 0 }));
        click(2, juce::ModifierKeys::shiftModifier, juce::ModifierKeys::leftButtonModifier);
        ASSERT_EQ(settlesOn({ 0, 1, 2 }), juce::Array<int>({ 0, 1, 2 }));
    }
}

// A preset change holds the browser pane with the other controls while it runs; the pane, which had the keys,
// takes them back when it ends, so stepping through its entries with the keys goes on.
TEST_F(ManagerEditingOverRig, TheBrowserIsHeldThroughAPresetChangeAndKeepsTheKeys)
{
    auto* browser = ShowBesideTheBrowserWithTheKeys();
    ASSERT_NE(browser, nullptr);
    browser->list->grabKeyboardFocus();
    ASSERT_TRUE(browser->list->hasKeyboardFocus(true));

    // The device holds its answer, so the change is seen holding the controls before it ends.
    auto& faults = rig->backend->Device(1).Faults();
    faults.holdReplies = true;
    manager->GetList()->SetCellSelected(5, true, true, false);
    manager->GetList()->Notify(controls::ListCellActivated);
    const bool held =
        DeliverPosted()
        && mwtest::EmulatedRig::RunUntil([&] { return !browser->isEnabled(); }, [this] { BeatWithMessages(); });
    const bool listHeld = !manager->GetList()->isEnabled();
    faults.holdReplies = false;
    ASSERT_TRUE(held) << "the browser is held with the controls";
    EXPECT_TRUE(listHeld);
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return browser->isEnabled(); }, [this] { BeatWithMessages(); }));
    EXPECT_TRUE(manager->GetList()->isEnabled());
    EXPECT_TRUE(browser->list->hasKeyboardFocus(true)) << "the keys went back to the browser";
}

// The keys moved from the device list to the browser's stay there when the window hands them back (a message box
// closed): the window is told only when keys enter or leave it, not when they move between its lists.
TEST_F(ManagerEditingOverRig, KeysMovedToTheBrowserComeBackThereWhenTheWindowRegainsThem)
{
    auto* browser = ShowBesideTheBrowserWithTheKeys();
    ASSERT_NE(browser, nullptr);
    manager->GetList()->grabKeyboardFocus();
    browser->list->grabKeyboardFocus();
    ASSERT_TRUE(browser->list->hasKeyboardFocus(true));

    manager->getTopLevelComponent()->grabKeyboardFocus();
    manager->RestoreKeyboardFocus();
    EXPECT_TRUE(browser->list->hasKeyboardFocus(true));
}
