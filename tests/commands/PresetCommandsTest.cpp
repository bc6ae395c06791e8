/*
 * Drives the preset menu commands against an emulated device and checks the picker, the prompts
 * and the device state that result. A command goes in through the target, RunAll carries the
 * operations it started to their end, and the emulator state or the recorded prompts then show the
 * outcome. Checks placed between the command and RunAll look at whether an operation was started
 * at all. Answers to questions are queued before the command that asks them.
 */
#include "PickerTargetRig.h"
#include "controls/ParamChangeCode.h"
#include "picker/PickerWindow.h"
#include "skin/SkinArchive.h"

using commandstest::MenuCommand;

namespace
{
// The command target with the shared picker inside an owner, as the main window holds it.
class PresetCommands : public commandstest::PickerTargetRig
{
protected:
    // Opens the picker for a command, waiting for the names when the device model lacks them.
    void OpenPicker(int command)
    {
        // The command may first have to fetch the names, so the picker is looked for only after
        // RunAll.
        target->perform(MenuCommand(command));
        RunAll();
        ASSERT_TRUE(picker->isVisible());
        // Moves the picker's own clock on, so that a press made straight after opening is not held
        // back by the acceptance guard.
        pickerClock.Advance(500);
    }

    void PressCell(int index, int clicks = 1)
    {
        // The index counts from zero like the preset numbers, so cell 4 stands for preset 004.
        auto* cell = picker->GetControls().GetList()->cells[index];
        const auto at = cell->getLocalBounds().getCentre().toFloat();
        const auto time = juce::Time::getCurrentTime();
        const juce::MouseEvent press(juce::Desktop::getInstance().getMainMouseSource(), at,
                                     juce::ModifierKeys::leftButtonModifier, juce::MouseInputSource::defaultPressure,
                                     0.0f, 0.0f, 0.0f, 0.0f, cell, cell, time, at, time, clicks, false);
        cell->mouseDown(press);
        // Dispatched from the inside out, cell, then list, then picker, so that a change handed
        // from one to the next is delivered before this method returns. In another order it could
        // still be pending when the test looks at the result.
        cell->dispatchPendingMessages();
        picker->GetControls().GetList()->dispatchPendingMessages();
        picker->dispatchPendingMessages();
    }

    void PressSave()
    {
        auto* save = picker->GetControls().GetSaveButton();
        // The click is posted as the button's change code, without a mouse event, and then
        // delivered to the picker by the two dispatches.
        save->PostChangeOf(ButtonClicked);
        save->dispatchPendingMessages();
        picker->dispatchPendingMessages();
    }

    int ItemCount() const { return picker->GetItems().size(); }
};
}

TEST_F(PresetCommands, ShowPresetListWaitsForTheNamesThenLoadsTheChosenPreset)
{
    // OpenPicker is not used here because the test has to look between the command and RunAll,
    // while the names are still being fetched.
    target->perform(MenuCommand(1117));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(manager->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES));
    RunAll();
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(ItemCount(), target->GetPresetCount());
    EXPECT_TRUE(picker->GetControls().GetManageButton()->isVisible());
    EXPECT_FALSE(picker->GetControls().GetSaveButton()->isVisible());
    EXPECT_EQ(picker->GetItems()[0]->numberText, "  000  ");

    pickerClock.Advance(500);
    // One press is enough here to load the preset and close the picker; when saving, the Save
    // button has to follow.
    PressCell(4);
    EXPECT_FALSE(picker->isVisible());
    RunAll();
    Device().Emulator().WithState([](emulator::DeviceState& s) { EXPECT_EQ(s.currentPreset, 4); });
}

TEST_F(PresetCommands, SaveACopyAsksBeforeReplacing)
{
    // The current preset is "My Tone" in the edit buffer and in its slot alike, so a state poll that reads its name
    // meanwhile reads the same.
    Device().Emulator().WithState([](emulator::DeviceState& s) {
        // The blanks around the name of slot 7 are there for the question below, which must show
        // it trimmed as "Target".
        s.working.name = "My Tone";
        s.presets[static_cast<size_t>(s.currentPreset)].name = "My Tone";
        s.presets[7].name = "  Target ";
    });
    MirrorDevicePreset();
    OpenPicker(1119);
    EXPECT_TRUE(picker->GetControls().GetSaveButton()->isVisible());
    EXPECT_FALSE(picker->GetControls().GetManageButton()->isVisible());

    prompts.okCancelAnswers = { false };
    PressCell(7);
    PressSave();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Confirm Save To");
    EXPECT_EQ(prompts.shown[0].message, "Are you sure you want to replace preset (007) \"Target\" with \"My Tone\"?");
    EXPECT_TRUE(picker->isVisible()) << "No leaves the picker open";
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_SAVE_PRESET));

    prompts.okCancelAnswers = { true };
    // The chosen cell outlasts the refusal, so pressing Save again without a new cell press still
    // writes to slot 7.
    PressSave();
    EXPECT_FALSE(picker->isVisible());
    RunAll();
    Device().Emulator().WithState([](emulator::DeviceState& s) { EXPECT_EQ(s.presets[7].name, "My Tone"); });
}

TEST_F(PresetCommands, ClearSaveAndLibraryQuestions)
{
    // The answers are used in order: the first clear is refused and starts nothing, the second is
    // accepted.
    prompts.okCancelAnswers = { false, true };
    target->perform(MenuCommand(1100));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_CLEAR_PRESET));
    target->perform(MenuCommand(1100));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_CLEAR_PRESET));
    RunAll();
    Device().Emulator().WithState([](emulator::DeviceState& s) { EXPECT_EQ(s.working.grid[3 * 6].effectId, 0); });
    EXPECT_EQ(prompts.shown[0].message, "Are you sure you want to clear the current preset?");

    // Save does nothing while the preset name is being typed.
    bool typing = true;
    commands::WindowActions actions;
    // The flag is captured by reference, so changing it below alters what the target sees without
    // installing the actions again.
    actions.isPresetNameEditing = [&typing] { return typing; };
    target->SetWindowActions(std::move(actions));
    target->perform(MenuCommand(1118));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_SAVE_PRESET));
    typing = false;
    target->perform(MenuCommand(1118));
    EXPECT_TRUE(manager->Operations().IsRunning(device::OP_SAVE_PRESET));
    RunAll();

    // A blank preset name cannot name the library entries.
    Device().Emulator().WithState([](emulator::DeviceState& s) { s.working.name = "   "; });
    MirrorDevicePreset();
    // Drops the two clear questions asked above, so that the count of one below covers the library
    // command alone.
    prompts.shown.clear();
    target->perform(MenuCommand(1102));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_LIBRARY_QUERY));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Library");
    EXPECT_EQ(prompts.shown[0].message, "You must enter a valid preset name to run this command.");
}

TEST_F(PresetCommands, FileOperationsAndTheBundleGate)
{
    struct Case
    {
        int command;
        int operation;
    };
    const Case cases[] = { { 1000, device::OP_FILE_SNAPSHOT },
                           { 1002, device::OP_FILE_EXPORT_SYSEX },
                           { 1004, device::OP_FILE_EXPORT_TEMPLATES } };
    for (const auto& c : cases)
    {
        target->perform(MenuCommand(c.command));
        ASSERT_TRUE(manager->Operations().IsRunning(c.operation)) << c.command;
        EXPECT_EQ(manager->Operations().Get(c.operation).m_argumentA, 0x007F007Fu);
        // Ends this operation before the next command starts its own.
        RunAll();
    }

    // A device model built without a bundle worker: the export fails with a message, never a silent success.
    target->perform(MenuCommand(1005));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_EXPORT_PRESET_BUNDLE));
    RunAll();
    EXPECT_EQ(manager->Operations().Get(device::OP_EXPORT_PRESET_BUNDLE).m_result, app::kStateMachineFailed);
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().message,
              "Unable to export the preset bundle.\nPreset bundles are not supported here.");

    Device().Emulator().SetFirmware(16, 5);
    // Setting the firmware changes the emulator only. Going offline and identifying again lets the
    // device model take up 16.05, which is below the 17.00 the bundle command asks for.
    manager->SetOnline(false);
    ASSERT_TRUE(Identify());
    prompts.shown.clear();
    target->perform(MenuCommand(1005));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_EXPORT_PRESET_BUNDLE));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Please install Kestrel firmware 17.00 or greater for Preset Bundle support.");
}

TEST_F(PresetCommands, AnImportedPresetIsPastedIntoTheCurrentPreset)
{
    // An image of preset 9, read from the device, goes into the current preset.
    manager->RequestPresetChange(9);
    RunAll();
    // The export is run for what it leaves behind: GetLastPresetImage then holds the image of the
    // current preset, here 9.
    target->perform(MenuCommand(1002));
    RunAll();
    const auto image = manager->GetLastPresetImage();
    ASSERT_FALSE(image.isEmpty());
    // Moves away from preset 9, so that the name check at the end cannot pass merely because the
    // edit buffer already held that preset.
    manager->RequestPresetChange(2);
    RunAll();

    // The setting and an edited preset together make the import ask first; the first answer
    // refuses and the second accepts.
    settings.m_promptEdited = true;
    Device().Emulator().WithState([](emulator::DeviceState& s) { s.MarkEdited(); });
    MirrorDevicePreset();
    prompts.okCancelAnswers = { false, true };
    target->ImportPresetData(&image);
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_PASTE_PRESET));
    EXPECT_EQ(prompts.shown.back().message, "The current preset is edited.\nDo you want to import the preset?");
    // The same image is passed again, as a refused import leaves it unchanged.
    target->ImportPresetData(&image);
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_PASTE_PRESET));
    RunAll();
    Device().Emulator().WithState([](emulator::DeviceState& s) {
        // The name must be that of preset 9 although preset 2 is current, and the stored dump
        // shows that a whole image was uploaded and not just a name.
        EXPECT_EQ(s.working.name, s.presets[9].name);
        EXPECT_TRUE(s.working.uploadedDump.has_value());
    });
}
