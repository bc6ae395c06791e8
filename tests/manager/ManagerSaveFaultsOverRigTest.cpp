#include "ManagerOverRig.h"
#include "../filebrowser/ScanFixtures.h"
#include "../ir/IrTestWav.h"
#include "support/RequestKinds.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "device/CabNamesRefresh.h"

using managerrig::ManagerOverRig;

namespace managersavefaults
{
const juce::KeyPress kCopyKey('c', juce::ModifierKeys::commandModifier, 0);
const juce::KeyPress kPasteKey('v', juce::ModifierKeys::commandModifier, 0);
constexpr int kFirstTarget = 10;
constexpr int kPasted = 8;
// The device misbehaves once this many of the pasted presets are stored.
constexpr int kStoredBeforeFault = 3;
// Cab and NAM uploads run to many acknowledged messages each: two slots after the fault show what it does.
constexpr int kDropped = kStoredBeforeFault + 2;

// One misbehaviour of the emulated Kestrel in the middle of a Manage Presets save, and what the player is told.
struct SaveFault
{
    const char* name;
    std::function<void(emulator::VirtualKestrel&)> apply;
    // Whether the port is gone: the window closes with it.
    bool portGone;
    // Whether every pasted preset still reaches the device.
    bool allStored;
    // Whether every reply is held back, so that an upload of many messages takes long.
    bool repliesHeld = false;
};

std::string FaultName(const ::testing::TestParamInfo<SaveFault>& info)
{
    return info.param.name;
}

const SaveFault kSaveFaults[] = {
    { "PortVanishes", [](emulator::VirtualKestrel& device) { device.SetVanished(true); }, true, false },
    { "AcknowledgementsRefused",
      [](emulator::VirtualKestrel& device) { device.Faults().refuseAcknowledgements = true; }, false, false },
    { "DumpsShort", [](emulator::VirtualKestrel& device) { device.Faults().shortDumps = true; }, false, true },
    { "RepliesSlow", [](emulator::VirtualKestrel& device) { device.Faults().replyDelayMs = 150; }, false, true, true },
};

// A tab whose slots take files: the player drops one file a slot, named so that the slot takes that name.
struct ImportTab
{
    const char* name;
    int tab;
    // How the texts name the tab's slots.
    const char* slotWords;
    std::function<void(const juce::File& folder, const juce::String& name)> write;
    // The name the device's slot at that location holds.
    std::function<juce::String(mwtest::EmulatedRig&, int location)> stored;
};

const ImportTab kImportTabs[] = {
    { "Cabs", 1, "cabs",
      [](const juce::File& folder, const juce::String& name) {
          irtest::WriteWav(folder.getChildFile(name + ".wav"), 48000.0, 1, 64,
                           [](int, int i) { return (float) i / 128.0f; });
      },
      managerrig::StoredCabName },
    { "NamModels", 3, "NAM models",
      [](const juce::File& folder, const juce::String& name) {
          folder.getChildFile(name + ".nam").replaceWithText(scantest::NamText(name));
      },
      managerrig::StoredNamName },
};

using ImportCase = std::tuple<ImportTab, SaveFault>;

// Every tab with every fault, but for slow replies on the NAM tab: a model is hundreds of acknowledged messages,
// which with each reply held take minutes.
std::vector<ImportCase> ImportCases()
{
    std::vector<ImportCase> cases;
    for (const auto& tab : kImportTabs)
        for (const auto& fault : kSaveFaults)
            if (tab.tab != 3 || !fault.repliesHeld)
                cases.emplace_back(tab, fault);
    return cases;
}

std::string ImportCaseName(const ::testing::TestParamInfo<ImportCase>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

void SelectOnly(manager::TulvarManageDialog& manager, const juce::Array<int>& indices)
{
    auto* list = manager.GetList();
    list->SetCellSelected(-1, false, false, false);
    for (const int index : indices)
        list->SetCellSelected(index, true, false, false);
}
}

// Saves in the shown tab the slots pasted or imported at list positions kFirstTarget on, while the emulated Kestrel
// misbehaves from the upload after the first kStoredBeforeFault on.
class ManagerSaveCutShort : public ManagerOverRig
{
protected:
    void FinishWorker()
    {
        ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return manager->Jobs().GetWorker() == nullptr; },
                                                  [this] { BeatWithMessages(); }));
    }

    juce::String MessagesSince(size_t first) const
    {
        juce::String all;
        for (size_t i = first; i < rig->prompts.shown.size(); ++i)
            all << rig->prompts.shown[i].message << "\n";
        return all;
    }

    // Saves the pending slots from kFirstTarget on, which are to hold the names expected, cut short by the fault.
    // Whatever the device does, every slot it does not hold is still pending in the window (reopened by
    // showTab, when the port went away and came back), every slot it holds is not, and the player is told how
    // many were stored and which, in the words of the tab's slots. storedName reads a list position's slot on
    // the device.
    void SaveCutShort(const managersavefaults::SaveFault& fault, int tab, const juce::StringArray& expected,
                      const juce::String& slotWords, const std::function<juce::String(int)>& storedName,
                      const std::function<void()>& showTab)
    {
        using namespace managersavefaults;
        const int count = expected.size();
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(manager->Cells().ShowsPending(kFirstTarget + i)) << i;

        rig->settings->m_promptManagerSave = false;
        const auto shownBefore = rig->prompts.shown.size();
        // The device turns faulty as the upload after the first kStoredBeforeFault begins, on its own thread, so
        // the fault falls between two slots however fast the save runs.
        auto& device = rig->backend->Device(1);
        device.OnRequest([&device, fault, started = 0](const juce::MidiMessage& request) mutable {
            if (testsupport::IsUploadHeader(request) && started++ == kStoredBeforeFault)
                fault.apply(device);
        });
        manager->Jobs().CommitChanges();
        ASSERT_NE(manager->Jobs().GetWorker(), nullptr);
        FinishWorker();
        device.OnRequest({});
        EXPECT_EQ(manager->isVisible(), !fault.portGone) << "the window closes with the port, and only then";
        ASSERT_TRUE(DeliverPosted());

        juce::StringArray storedNumbers;
        juce::Array<int> notStored;
        juce::StringArray notStoredNumbers;
        for (int i = 0; i < count; ++i)
        {
            const auto number = manager->GetTabState(tab).entries[(size_t) (kFirstTarget + i)].numberText.trim();
            if (storedName(kFirstTarget + i) == expected[i])
                storedNumbers.add(number);
            else
            {
                notStored.add(kFirstTarget + i);
                notStoredNumbers.add(number);
            }
        }
        const int stored = storedNumbers.size();
        if (!fault.allStored)
        {
            EXPECT_EQ(stored, kStoredBeforeFault);
        }
        const auto told = MessagesSince(shownBefore);
        if (fault.allStored)
        {
            EXPECT_EQ(stored, count);
            EXPECT_TRUE(told.isEmpty()) << told;
        }
        else
        {
            EXPECT_LT(stored, count);
            EXPECT_TRUE(told.contains(juce::String(stored) + " of " + juce::String(count) + " " + slotWords
                                      + " were stored (" + storedNumbers.joinIntoString(", ") + ")"))
                << told;
            const auto rest = fault.portGone ? "Not stored yet: " + notStoredNumbers.joinIntoString(", ")
                                             : juce::String(count - stored) + " " + slotWords + " were not saved";
            EXPECT_TRUE(told.contains(rest)) << "says which are still to be saved: " << told;
        }

        if (fault.portGone)
        {
            ASSERT_TRUE(ReconnectedAndRead(device));
            showTab();
            if (HasFatalFailure())
                return;
        }
        const auto& locations = manager->GetTabState(tab).locations;
        for (int i = 0; i < count; ++i)
        {
            const int target = kFirstTarget + i;
            const bool held = notStored.contains(target);
            EXPECT_EQ(locations.ReadFlags(target) != 0, held) << "slot " << target;
            EXPECT_EQ(manager->Cells().ShowsPending(target), held) << "slot " << target;
            if (held)
            {
                EXPECT_EQ(manager->GetList()->ItemAt(target)->name.trim(), expected[i]) << "slot " << target;
            }
        }
    }
};

class ManagerSaveFaultOverRig : public ManagerSaveCutShort,
                                public ::testing::WithParamInterface<managersavefaults::SaveFault>
{
};

// Eight presets pasted over 10 to 17 and saved.
TEST_P(ManagerSaveFaultOverRig, SaveCutShortKeepsWhatWasNotStoredAndSaysWhatWas)
{
    using namespace managersavefaults;
    Connect();
    ShowFilled(0);
    juce::Array<int> sources;
    juce::StringArray sourceNames;
    for (int i = 0; i < kPasted; ++i)
    {
        sources.add(i);
        sourceNames.add(managerrig::StoredPresetName(*rig, i));
        ASSERT_NE(sourceNames[i], managerrig::StoredPresetName(*rig, kFirstTarget + i))
            << "a stored paste must show on the device";
    }
    SelectOnly(*manager, sources);
    ASSERT_TRUE(manager->keyPressed(kCopyKey));
    FinishWorker();
    ASSERT_EQ(manager->GetTabState(0).clipboard.size(), (size_t) kPasted);
    SelectOnly(*manager, { kFirstTarget });
    ASSERT_TRUE(manager->keyPressed(kPasteKey));
    SaveCutShort(
        GetParam(), 0, sourceNames, "presets", [this](int index) { return managerrig::StoredPresetName(*rig, index); },
        [this] { ShowFilled(0); });
}

INSTANTIATE_TEST_SUITE_P(EachFault, ManagerSaveFaultOverRig, ::testing::ValuesIn(managersavefaults::kSaveFaults),
                         managersavefaults::FaultName);

class ManagerImportSaveFaultOverRig : public ManagerSaveCutShort,
                                      public ::testing::WithParamInterface<managersavefaults::ImportCase>
{
protected:
    void ShowTab(int tab)
    {
        if (tab == 3)
            ShowNamFilled();
        else
            ShowFilled(tab);
    }

    testsupport::TempFolder scratch;
};

// Files dropped on the cab or NAM list at 10 and saved: the same holds as for pasted presets.
TEST_P(ManagerImportSaveFaultOverRig, SaveCutShortKeepsWhatWasNotStoredAndSaysWhatWas)
{
    using namespace managersavefaults;
    const auto& [importTab, fault] = GetParam();
    const int tab = importTab.tab;
    // The cab list holds WAV files as the device's full-resolution cabs.
    rig->settings->m_irOutputFormat = 1;
    // The NAM tab lists the models that the definitions read brings: read them from the device.
    if (tab == 3)
        rig->StopSharingDefinitions();
    Connect();
    ShowTab(tab);
    if (HasFatalFailure())
        return;
    juce::StringArray names, paths;
    for (int i = 0; i < kDropped; ++i)
    {
        names.add("Dropped " + juce::String::charToString((juce::juce_wchar)('A' + i)));
        importTab.write(scratch.get(), names[i]);
        paths.add(scratch.get().getChildFile(names[i] + (tab == 3 ? ".nam" : ".wav")).getFullPathName());
    }
    DropFiles(kFirstTarget, paths);
    for (int i = 0; i < kDropped; ++i)
        ASSERT_EQ(manager->GetList()->ItemAt(kFirstTarget + i)->name.trim(), names[i]) << "the drop placed no file";
    const auto stored = importTab.stored;
    SaveCutShort(
        fault, tab, names, importTab.slotWords,
        [this, tab, stored](int index) {
            return stored(*rig, manager->GetTabState(tab).entries[(size_t) index].location);
        },
        [this, tab] { ShowTab(tab); });
}

INSTANTIATE_TEST_SUITE_P(EachFault, ManagerImportSaveFaultOverRig,
                         ::testing::ValuesIn(managersavefaults::ImportCases()), managersavefaults::ImportCaseName);

// The port goes away with a rename not saved and no save running: the window closes, says the change is kept,
// and shows it again, still pending, once the port is back; closing it then and agreeing to drop the change
// drops it for good.
TEST_F(ManagerOverRig, PortGoneWithoutASaveKeepsTheChangesUntilThePlayerDropsThem)
{
    Connect();
    ShowFilled(0);
    managerrig::RenameCell(*manager, 7, "Kept Seven");
    ASSERT_TRUE(manager->Cells().ShowsPending(7));
    auto& device = rig->backend->Device(1);
    const auto shownBefore = rig->prompts.shown.size();
    device.SetVanished(true);
    ASSERT_TRUE(
        mwtest::EmulatedRig::RunUntil([this] { return !manager->isVisible(); }, [this] { BeatWithMessages(); }));
    ASSERT_TRUE(DeliverPosted());
    ASSERT_EQ(rig->prompts.shown.size(), shownBefore + 1);
    EXPECT_EQ(rig->prompts.shown.back().message,
              "The Kestrel was disconnected, so Manage closed.\n\nYour unsaved changes (1 presets) are kept: once the "
              "Kestrel is back, open Manage again to see and save them.");

    ASSERT_TRUE(ReconnectedAndRead(device));
    ShowFilled(0);
    EXPECT_TRUE(manager->Cells().ShowsPending(7));
    EXPECT_EQ(manager->GetList()->ItemAt(7)->name, "Kept Seven");

    rig->prompts.okCancelAnswers.push_back(true);
    EXPECT_TRUE(manager->Close());
    EXPECT_TRUE(rig->prompts.shown.back().message.startsWith("Warning: your unsaved changes will be discarded."));
    ShowFilled(0);
    EXPECT_FALSE(manager->GetTabState(0).locations.HasPending());
    EXPECT_NE(manager->GetList()->ItemAt(7)->name, "Kept Seven");
}

// The port goes away while the device model reads the cab names again, with cabs dropped and not saved: once it
// is back, and before any read brings the names again (the player has the start-up cab read turned off), the cab
// tab shows the dropped cabs still pending, on the names the device model held before the read.
TEST_F(ManagerOverRig, PortGoneDuringACabNamesReadKeepsTheDroppedCabsPending)
{
    using namespace managersavefaults;
    rig->settings->m_irOutputFormat = 1;
    Connect();
    ASSERT_TRUE(StartupReadsEnded());
    ShowFilled(1);
    if (HasFatalFailure())
        return;
    const auto slotCount = manager->GetTabState(1).entries.size();
    testsupport::TempFolder scratch;
    juce::StringArray names, paths;
    for (int i = 0; i < 2; ++i)
    {
        names.add("Dropped " + juce::String::charToString((juce::juce_wchar)('A' + i)));
        irtest::WriteWav(scratch.get().getChildFile(names[i] + ".wav"), 48000.0, 1, 64,
                         [](int, int s) { return (float) s / 128.0f; });
        paths.add(scratch.get().getChildFile(names[i] + ".wav").getFullPathName());
    }
    DropFiles(kFirstTarget, paths);
    for (int i = 0; i < names.size(); ++i)
        ASSERT_TRUE(manager->Cells().ShowsPending(kFirstTarget + i)) << "the drop placed no file";

    // The port goes as the read asks for its twentieth cab name, on the device's own thread.
    auto& device = rig->backend->Device(1);
    device.OnRequest([&device, asked = 0](const juce::MidiMessage& request) mutable {
        if (comm::CommandIdOf(request) == static_cast<int>(comm::CommandIds::kCabName) && ++asked == 20)
            device.SetVanished(true);
    });
    device::StartCabNamesRefresh(rig->device.get(), device::kCabJobUserAndScratchpad);
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil(
        [this] { return !manager->isVisible() && !rig->device->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES); },
        [this] { BeatWithMessages(); }));
    device.OnRequest({});
    ASSERT_TRUE(DeliverPosted());

    rig->settings->m_readCabsAtStartup = false;
    ASSERT_TRUE(ReconnectedAndRead(device));
    ShowFilled(1);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(manager->GetTabState(1).entries.size(), slotCount);
    for (int i = 0; i < names.size(); ++i)
    {
        EXPECT_TRUE(manager->Cells().ShowsPending(kFirstTarget + i)) << "slot " << kFirstTarget + i;
        EXPECT_EQ(manager->GetList()->ItemAt(kFirstTarget + i)->name.trim(), names[i]) << "slot " << kFirstTarget + i;
    }
}
