#include "ManagerOverRig.h"

using managerrig::ManagerOverRig;

namespace managersavefaults
{
const juce::KeyPress kCopyKey('c', juce::ModifierKeys::commandModifier, 0);
const juce::KeyPress kPasteKey('v', juce::ModifierKeys::commandModifier, 0);
constexpr int kFirstTarget = 10;
constexpr int kPasted = 8;
// The device misbehaves once this many of the pasted presets are stored.
constexpr int kStoredBeforeFault = 3;

// One misbehaviour of the emulated Kestrel in the middle of a Manage Presets save, and what the player is told.
struct SaveFault
{
    const char* name;
    std::function<void(emulator::VirtualKestrel&)> apply;
    // Whether the port is gone: the window closes with it.
    bool portGone;
    // Whether every pasted preset still reaches the device.
    bool allStored;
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
    { "RepliesSlow", [](emulator::VirtualKestrel& device) { device.Faults().replyDelayMs = 150; }, false, true },
};

juce::String StoredName(mwtest::EmulatedRig& rig, int preset)
{
    juce::String name;
    rig.backend->Device(1).Emulator().WithState(
        [&](emulator::DeviceState& s) { name = s.presets[(size_t) preset].name.trim(); });
    return name;
}

void SelectOnly(manager::TulvarManageDialog& manager, const juce::Array<int>& indices)
{
    auto* list = manager.GetList();
    list->SetCellSelected(-1, false, false, false);
    for (const int index : indices)
        list->SetCellSelected(index, true, false, false);
}
}

class ManagerSaveFaultOverRig : public ManagerOverRig,
                                public ::testing::WithParamInterface<managersavefaults::SaveFault>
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
};

// Eight presets pasted over 10 to 17 and saved; the device misbehaves after three of them are stored. Whatever
// it does, every preset the device does not hold is still pending in the window (reopened, when the port went
// away and came back), every preset it holds is not, and the player is told how many of the eight were stored
// and which.
TEST_P(ManagerSaveFaultOverRig, SaveCutShortKeepsWhatWasNotStoredAndSaysWhatWas)
{
    using namespace managersavefaults;
    const auto& fault = GetParam();
    Connect();
    ShowFilled(0);
    juce::Array<int> sources, targets;
    juce::StringArray sourceNames;
    for (int i = 0; i < kPasted; ++i)
    {
        sources.add(i);
        targets.add(kFirstTarget + i);
        sourceNames.add(StoredName(*rig, i));
        ASSERT_NE(sourceNames[i], StoredName(*rig, kFirstTarget + i)) << "a stored paste must show on the device";
    }
    SelectOnly(*manager, sources);
    ASSERT_TRUE(manager->keyPressed(kCopyKey));
    FinishWorker();
    ASSERT_EQ(manager->GetTabState(0).clipboard.size(), (size_t) kPasted);
    SelectOnly(*manager, { kFirstTarget });
    ASSERT_TRUE(manager->keyPressed(kPasteKey));
    for (const int target : targets)
        ASSERT_TRUE(manager->Cells().ShowsPending(target));

    rig->settings->m_promptManagerSave = false;
    const auto shownBefore = rig->prompts.shown.size();
    manager->Jobs().CommitChanges();
    ASSERT_NE(manager->Jobs().GetWorker(), nullptr);
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil(
        [this] {
            const auto* worker = manager->Jobs().GetWorker();
            return worker != nullptr
                   && worker->IsListIndexDone(static_cast<juce::uint32>(kFirstTarget + kStoredBeforeFault - 1));
        },
        [this] { BeatWithMessages(); }));
    auto& device = rig->backend->Device(1);
    fault.apply(device);
    FinishWorker();
    EXPECT_EQ(manager->isVisible(), !fault.portGone) << "the window closes with the port, and only then";
    ASSERT_TRUE(DeliverPosted());

    juce::StringArray storedNumbers;
    juce::Array<int> notStored;
    juce::StringArray notStoredNumbers;
    for (int i = 0; i < kPasted; ++i)
    {
        if (StoredName(*rig, kFirstTarget + i) == sourceNames[i])
            storedNumbers.add(manager->GetTabState(0).entries[(size_t) (kFirstTarget + i)].numberText.trim());
        else
        {
            notStored.add(kFirstTarget + i);
            notStoredNumbers.add(manager->GetTabState(0).entries[(size_t) (kFirstTarget + i)].numberText.trim());
        }
    }
    const int stored = storedNumbers.size();
    EXPECT_GE(stored, kStoredBeforeFault);
    const auto told = MessagesSince(shownBefore);
    if (fault.allStored)
    {
        EXPECT_EQ(stored, kPasted);
        EXPECT_TRUE(told.isEmpty()) << told;
    }
    else
    {
        EXPECT_LT(stored, kPasted);
        EXPECT_TRUE(told.contains(juce::String(stored) + " of " + juce::String(kPasted) + " presets were stored ("
                                  + storedNumbers.joinIntoString(", ") + ")"))
            << told;
        const auto rest = fault.portGone ? "Not stored yet: " + notStoredNumbers.joinIntoString(", ")
                                         : juce::String(kPasted - stored) + " presets were not saved";
        EXPECT_TRUE(told.contains(rest)) << "says which are still to be saved: " << told;
    }

    if (fault.portGone)
    {
        ASSERT_TRUE(ReconnectedAndRead(device));
        ShowFilled(0);
    }
    const auto& locations = manager->GetTabState(0).locations;
    for (int i = 0; i < kPasted; ++i)
    {
        const int target = kFirstTarget + i;
        const bool held = notStored.contains(target);
        EXPECT_EQ(locations.ReadFlags(target) != 0, held) << "preset slot " << target;
        EXPECT_EQ(manager->Cells().ShowsPending(target), held) << "preset slot " << target;
        if (held)
        {
            EXPECT_EQ(manager->GetList()->ItemAt(target)->name, sourceNames[i]) << "preset slot " << target;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachFault, ManagerSaveFaultOverRig, ::testing::ValuesIn(managersavefaults::kSaveFaults),
                         managersavefaults::FaultName);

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
