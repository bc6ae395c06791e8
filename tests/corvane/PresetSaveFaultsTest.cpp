#include "picker/PickerWindow.h"
#include "comm/wire/CommandIds.h"
// Last: it brings in Xlib, whose macros the headers above must not meet.
#include "ContentCommandsFixture.h"

namespace presetsavefaults
{
constexpr int kSavePreset = 1118;
constexpr int kSaveACopy = 1119;
constexpr int kCopySlot = 9;
const juce::String kEdited = "Kept Edit";

// One misbehaviour of the emulated Kestrel while a preset is saved, and whether the save still stores the preset.
struct SaveFault
{
    const char* name;
    std::function<void(emulator::VirtualKestrel&)> apply;
    bool stored;
    // Words the player reads about why the preset was not stored.
    const char* why;
};

const SaveFault kFaults[] = {
    { "PortVanishes", [](emulator::VirtualKestrel& device) { device.SetVanished(true); }, false, "disconnected" },
    { "AcknowledgementsRefused",
      [](emulator::VirtualKestrel& device) { device.Faults().refuseAcknowledgements = true; }, true, "" },
    { "SaveRefused",
      [](emulator::VirtualKestrel& device) {
          device.Faults().refusedCommand = static_cast<int>(comm::CommandIds::kSavePreset);
      },
      false, "refused" },
    { "DumpsShort", [](emulator::VirtualKestrel& device) { device.Faults().shortDumps = true; }, true, "" },
    { "RepliesSlow", [](emulator::VirtualKestrel& device) { device.Faults().replyDelayMs = 150; }, true, "" },
};

// Preset > Save Preset stores the current preset in its own slot; Preset > Save a Copy in the slot chosen in
// the picker.
struct SaveWay
{
    const char* name;
    bool copy;
};

const SaveWay kWays[] = { { "SavePreset", false }, { "SaveACopy", true } };

using Case = std::tuple<SaveWay, SaveFault>;

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}
}

// The command window with the shared picker the editor gives Save a Copy.
class PresetSaveFaults : public contenttest::ContentCommands,
                         public ::testing::WithParamInterface<presetsavefaults::Case>
{
protected:
    void SetUp() override
    {
        ContentCommands::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        picker = std::make_unique<PickerWindow>(content->getWidth(), content->getHeight(), "PickerWindow",
                                                &testsupport::EditorSkin(), rig.prompts);
        picker->SetClock(pickerClock);
        content->addChildComponent(*picker);
        content->AdoptSharedPicker(*picker);
        target->SetWindow(content, picker.get());
    }

    void TearDown() override
    {
        ContentCommands::TearDown();
        picker.reset();
    }

    juce::String SlotName(int slot)
    {
        return Emulated<juce::String>(
            [slot](emulator::DeviceState& s) { return s.presets[(size_t) slot].name.trim(); });
    }

    juce::String ListedName(int slot) const
    {
        juce::StringArray names;
        rig.device->GetPresetNames(names, false);
        return names[slot].trim();
    }

    // Chooses the slot in the picker Save a Copy shows and presses its Save button, agreeing to replace the slot.
    void SaveACopyTo(int slot)
    {
        Perform(presetsavefaults::kSaveACopy);
        ASSERT_TRUE(BeatUntil([this] { return picker->isVisible(); }));
        pickerClock.Advance(500);
        picker->GetControls().GetList()->SetCellSelected(slot, true, true, false);
        rig.prompts.okCancelAnswers.push_back(true);
        auto* save = picker->GetControls().GetSaveButton();
        save->PostChangeOf(ButtonClicked);
        save->dispatchPendingMessages();
        picker->dispatchPendingMessages();
    }

    juce::String MessagesSince(size_t first) const
    {
        juce::String all;
        for (size_t i = first; i < rig.prompts.shown.size(); ++i)
            if (rig.prompts.shown[i].title != "Confirm Save To")
                all << rig.prompts.shown[i].message << "\n";
        return all;
    }

    app::ManualClock pickerClock;
    std::unique_ptr<PickerWindow> picker;
};

// The player edits the current preset (its name) and saves it, or a copy of it, while the Kestrel misbehaves.
// Whatever it does, the slot holds the edit only when the player is not told otherwise, the editor's list of
// presets names what the slot holds, and a save that did not store the preset says so, which slot is unchanged
// and how to save again; the edit stays in the edit buffer.
TEST_P(PresetSaveFaults, ASaveCutShortSaysSoAndKeepsTheEdit)
{
    using namespace presetsavefaults;
    const auto& [way, fault] = GetParam();
    ASSERT_TRUE(BeatUntilConnected());
    rig.PublishDefinitionsCache();
    const int current = Emulated<int>([](emulator::DeviceState& s) { return s.currentPreset; });
    const int slot = way.copy ? kCopySlot : current;
    if (way.copy)
    {
        ASSERT_NE(current, kCopySlot) << "a copy goes to another slot";
    }
    const auto before = SlotName(slot);
    ASSERT_NE(before, kEdited);
    rig.device->SetPresetName(kEdited);
    ASSERT_TRUE(BeatUntil([this] {
        device::PresetStateBlock state;
        return rig.device->CurrentPreset().Get(state) && state.presetName.trim() == kEdited && Connected()
               && Emulated<bool>([](emulator::DeviceState& s) { return s.working.name.trim() == kEdited; });
    }));

    const auto shownBefore = rig.prompts.shown.size();
    auto& device = rig.backend->Device(1);
    if (way.copy)
    {
        SaveACopyTo(slot);
        if (HasFatalFailure())
            return;
        fault.apply(device);
    }
    else
    {
        fault.apply(device);
        Perform(kSavePreset);
    }
    ASSERT_TRUE(rig.device->Operations().IsRunning(device::OP_SAVE_PRESET));
    ASSERT_TRUE(BeatUntil([this] { return !rig.device->Operations().IsRunning(device::OP_SAVE_PRESET); }));
    for (int i = 0; i < 3; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);

    const auto told = MessagesSince(shownBefore);
    const bool stored = SlotName(slot) == kEdited;
    EXPECT_EQ(stored, fault.stored);
    if (stored)
    {
        EXPECT_TRUE(told.isEmpty()) << told;
        EXPECT_EQ(ListedName(slot), kEdited);
        return;
    }
    EXPECT_EQ(SlotName(slot), before);
    EXPECT_NE(ListedName(slot), kEdited) << "the list names a preset the slot does not hold";
    const auto number = juce::String(slot).paddedLeft('0', 3);
    EXPECT_TRUE(told.contains("Preset " + number + " was not saved")) << told;
    EXPECT_TRUE(told.contains(fault.why)) << told;
    EXPECT_TRUE(told.contains("still holds")) << told;
    EXPECT_TRUE(told.contains("save again")) << told;

    device.Faults().Clear();
    device.SetVanished(false);
    ASSERT_TRUE(BeatUntil([this] { return rig.engine->IsConnected() && Connected(); }));
    EXPECT_EQ(Emulated<juce::String>([](emulator::DeviceState& s) { return s.working.name.trim(); }), kEdited)
        << "the edit left the edit buffer";
    EXPECT_EQ(ListedName(slot), before);
}

INSTANTIATE_TEST_SUITE_P(EachFault, PresetSaveFaults,
                         ::testing::Combine(::testing::ValuesIn(presetsavefaults::kWays),
                                            ::testing::ValuesIn(presetsavefaults::kFaults)),
                         presetsavefaults::CaseName);
