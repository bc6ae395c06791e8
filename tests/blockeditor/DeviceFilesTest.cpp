/*
 * Sends NAM models and cab impulse responses through the editor's own controls to an emulated
 * device and checks what the device then holds. A test scripts the answers to the prompts, drops a
 * file or opens a menu, pumps messages until no operation is active, and then asks the emulator
 * directly for a dump or for its state. That last step goes around the editor, so a control that
 * merely looks right cannot pass. The expected NAM bytes come from reading and packing the same
 * document that was written to the file.
 */
#include "EditorRig.h"
#include "blockeditor/cabs/CabSlotRules.h"
#include "blockeditor/nammodel/EditorNamModels.h"
#include "blockeditor/nammodel/NamModelChoice.h"
#include "device/CabBanks.h"
#include "effects/EffectTypes.h"
#include "emulator/EmulatorTestSupport.h"
#include "nam/NamFileReader.h"
#include "nam/NamFixtures.h"
#include "nam/NamSysEx.h"
#include "paramctrl/widgets/CabNameLabel.h"
#include "support/TempFolder.h"
#include <juce_audio_formats/juce_audio_formats.h>
#include <gtest/gtest.h>

namespace devicefilestest
{
// The key under which MakeNamDropDown finds the drop-down's record among the rig's controls.
constexpr int kNamTypeKind = 64;

// A mono 48 kHz impulse response with a decaying tail.
void WriteImpulseWav(const juce::File& file)
{
    juce::AudioBuffer<float> samples(1, 2048);
    // The sign alternates with unequal heights while the envelope falls by a factor of e every 200
    // samples: sample 0 is 0.9, sample 1 about -0.6 and sample 200 about 0.33.
    for (int i = 0; i < samples.getNumSamples(); ++i)
        samples.setSample(0, i, (i % 2 == 0 ? 0.9f : -0.6f) * std::exp(-static_cast<float>(i) / 200.0f));
    juce::WavAudioFormat wav;
    // Ownership is released because a writer that was made deletes the stream itself; a second
    // owner here would delete it twice.
    auto* stream = file.createOutputStream().release();
    ASSERT_NE(stream, nullptr);
    std::unique_ptr<juce::AudioFormatWriter> writer(wav.createWriterFor(stream, 48000.0, 1, 24, {}, 0));
    ASSERT_NE(writer, nullptr);
    // The WAV header is completed when the writer is destroyed at the end of this function, so the
    // file is ready to read only after the return.
    ASSERT_TRUE(writer->writeFromAudioSampleBuffer(samples, 0, samples.getNumSamples()));
}

namtest::NamDocument NamedModel(const juce::String& name)
{
    auto document = namtest::StandardA2();
    // This is a raw piece of JSON and the name goes in unescaped, so it must hold no quotes or
    // backslashes. The install question shows this name.
    document.metadata = "\"name\": \"" + name + "\", \"gain\": 0.5, \"loudness\": -10";
    return document;
}

class DeviceFiles : public blockeditortest::EditorRig
{
protected:
    // What the emulator dumps of a NAM slot (selector 127: the scratch pad).
    emulator::Bytes NamDump(int selector, int slot)
    {
        emulator::Bytes joined;
        // The answer may be several frames; they are joined in the order they came, so that the
        // result compares with Packed in one step.
        for (const auto& frame : Device().Emulator().Respond(
                 emutest::Frame(0x1C, { static_cast<uint8_t>(selector), static_cast<uint8_t>(slot), 0 })))
            joined.insert(joined.end(), frame.begin(), frame.end());
        return joined;
    }

    // What NamDump should return once the document is in that slot. Bank and slot are inputs of
    // the packing, so they must be the ones given to the dump.
    static emulator::Bytes Packed(const namtest::NamDocument& document, int bank, int slot)
    {
        auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
        juce::uint32 code = 0;
        // EXPECT, not ASSERT: a fatal check can only stand in a function that returns void.
        EXPECT_TRUE(LUM_NAM::ReadNamA2Model(document.ToJson(), *model, &code));
        juce::MemoryBlock block;
        LUM_NAM::PackNamModelBlock(*model, bank, slot, 16, block);
        const auto* bytes = static_cast<const uint8_t*>(block.getData());
        return emulator::Bytes(bytes, bytes + block.getSize());
    }

    // A NAM model drop-down of the page, as the control manager makes it, with the editor as its listener.
    // A model drop-down of the editor's, bound by an attachment of its registry as a page's would be.
    struct AttachedDropDown
    {
        paramctrl::NamModelDropdown* operator->() const { return control.get(); }
        paramctrl::NamModelDropdown* get() const { return control.get(); }
        std::unique_ptr<paramctrl::NamModelDropdown> control;
        // After the control, so that it goes first.
        std::unique_ptr<blockeditor::ParamAttachment> attachment;
    };

    AttachedDropDown MakeNamDropDown()
    {
        AttachedDropDown dropDown;
        dropDown.control = paramctrl::CreateNamModelDropdown(*controls->DropDown(kNamTypeKind), prompts);
        dropDown->modelByte = manager->GetModelId();
        dropDown.attachment =
            editor->Attachments().Attach(*dropDown.control, blockeditor::ParamAttachment::Place::Page);
        // Moving the struct moves only the two pointers. The control stays at its address, so the
        // attachment made for it above still fits after the return.
        return dropDown;
    }

    juce::File WriteModel(const namtest::NamDocument& document, const juce::String& fileName)
    {
        const auto file = folder.child(fileName);
        EXPECT_TRUE(file.replaceWithText(document.ToJson()));
        return file;
    }

    // Tells that nothing is running any more, not that anything succeeded: it also holds when no
    // transfer was ever started. The tests therefore look at the completion flag or at the
    // device's content afterwards.
    bool TransfersEnded()
    {
        return PumpUntil([this] { return manager->Operations().ActiveCount() == 0; });
    }

    // What the emulator answers to a cab dump request.
    emulator::Bytes CabDump(int cabNumber)
    {
        emulator::Bytes joined;
        // The number travels as two 7-bit halves, low half first, since a SysEx data byte must
        // stay below 128: 1033 goes out as 9 and 8.
        for (const auto& frame : Device().Emulator().Respond(emutest::Frame(
                 0x19, { static_cast<uint8_t>(cabNumber & 0x7F), static_cast<uint8_t>(cabNumber >> 7) })))
            joined.insert(joined.end(), frame.begin(), frame.end());
        return joined;
    }

    // Whether the emulator took a full-resolution upload for the slot (the firmware's import form).
    bool HasUpload(int bank, int slot)
    {
        bool found = false;
        // The upload map has its own key, with 16384 numbers to a bank, unlike the 1024 of the cab
        // numbers given to CabDump: bank 1, slot 9 would be 16393 here and 1033 there.
        Device().Emulator().WithState(
            [&](emulator::DeviceState& state) { found = state.fullResIrDumps.count(bank * 16384 + slot) != 0; });
        return found;
    }

    void RightClick(juce::Component& target)
    {
        // The handler is called directly with a made-up event, so no window or real pointer is
        // involved. Answers for the menu and the file chooser must be scripted before this call.
        const auto mods = juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier);
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), { 2.0f, 2.0f }, mods, 0.0f,
                                     0.0f, 0.0f, 0.0f, 0.0f, &target, &target, juce::Time::getCurrentTime(),
                                     { 2.0f, 2.0f }, juce::Time::getCurrentTime(), 1, false);
        target.mouseDown(event);
    }

    testsupport::TempFolder folder;
};
}

using namespace devicefilestest;

TEST_F(DeviceFiles, ANamFileDroppedOnTheModelDropDownIsInstalledInItsSlot)
{
    auto dropDown = MakeNamDropDown();
    // The value counts from 0 and the question from 1: value 4 aims at bank 0, slot 4, and the
    // prompt below says slot 5.
    blockeditor::SetNamTarget(dropDown.get(), 4, &manager->Nam());
    ASSERT_EQ(dropDown->targetBank, 0);
    ASSERT_EQ(dropDown->targetSlot, 4);
    const auto model = NamedModel("Dropped Amp");
    const auto file = WriteModel(model, "Dropped Amp.nam");
    ASSERT_TRUE(dropDown->isInterestedInFileDrag({ file.getFullPathName() }));

    // The answer has to be in place before the drop, because filesDropped asks its question before
    // it returns.
    prompts.okCancelAnswers = { true };
    dropDown->filesDropped({ file.getFullPathName() }, 3, 3);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Model: Dropped Amp\nInstall to slot 5?");
    ASSERT_TRUE(TransfersEnded());
    EXPECT_TRUE(manager->Nam().DidLastDownloadComplete());
    EXPECT_EQ(NamDump(0, 4), Packed(model, 0, 4)) << "the slot dumps back what was dropped";
}

TEST_F(DeviceFiles, TheScratchPadEntryAuditionsADroppedFile)
{
    auto dropDown = MakeNamDropDown();
    // The scratch pad is the entry right after the last slot: with n slots, values 0 to n - 1 are
    // slots and n is the scratch pad.
    blockeditor::SetNamTarget(dropDown.get(), static_cast<int>(manager->Features().GetNamSlotCount()), &manager->Nam());
    ASSERT_EQ(dropDown->targetBank, LUM_NAM::kNamScratchPadBank);
    ASSERT_EQ(dropDown->targetSlot, 0);
    const auto model = NamedModel("Audition");
    prompts.okCancelAnswers = { true };
    dropDown->filesDropped({ WriteModel(model, "Audition.nam").getFullPathName() }, 3, 3);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Audition NAM Model?");
    ASSERT_TRUE(TransfersEnded());
    EXPECT_EQ(NamDump(LUM_NAM::kNamScratchPadBank, 0), Packed(model, LUM_NAM::kNamScratchPadBank, 0));
}

TEST_F(DeviceFiles, ARefusedOrCancelledNamFileChangesNothing)
{
    auto dropDown = MakeNamDropDown();
    blockeditor::SetNamTarget(dropDown.get(), 6, &manager->Nam());
    // Taken before either drop, so that one comparison at the end covers both the refused and the
    // cancelled file.
    const auto before = NamDump(0, 6);
    auto leaf = NamedModel("Leaf");
    leaf.root = namtest::LeafNode(12146, 3); // no A2 container

    dropDown->filesDropped({ WriteModel(leaf, "Leaf.nam").getFullPathName() }, 3, 3);
    ASSERT_EQ(prompts.shown.size(), 1u) << "the refusal is shown";
    EXPECT_FALSE(manager->Nam().IsDownloadRunning());

    prompts.okCancelAnswers = { false };
    dropDown->filesDropped({ WriteModel(NamedModel("Kept Out"), "Kept Out.nam").getFullPathName() }, 3, 3);
    EXPECT_FALSE(manager->Nam().IsDownloadRunning()) << "cancelled at the question";
    // Messages are pumped even though nothing should be running: a transfer started by mistake
    // gets the time to reach the slot and show up in the dump.
    ASSERT_TRUE(TransfersEnded());
    EXPECT_EQ(NamDump(0, 6), before);
}

TEST_F(DeviceFiles, ACabImportedByTheCabLabelLandsInTheSlotAndExportsAsTheDeviceHoldsIt)
{
    paramctrl::CabNameLabel label(manager.get(), nullptr, prompts);
    label.bank = device::CAB_BANK_USER_1;
    label.slot = 9;
    label.setSize(200, 20);
    // Cab numbers run on through the banks, 1024 to a bank; the label keeps bank and slot apart.
    const int cabNumber = device::CAB_BANK_USER_1 * 1024 + 9;
    const auto before = CabDump(cabNumber);
    const auto wav = folder.child("Room.wav");
    WriteImpulseWav(wav);

    prompts.menuAnswers = { 1 }; // "Import Cab..."
    prompts.fileAnswers = { wav };
    RightClick(label);
    ASSERT_EQ(prompts.shown.size(), 1u) << prompts.shown.back().message;
    EXPECT_EQ(prompts.shown[0].title, "Import User Cab") << "only the file chooser, no refusal";
    ASSERT_TRUE(TransfersEnded());
    EXPECT_TRUE(HasUpload(device::CAB_BANK_USER_1, 9)) << "the emulator holds the imported cab";
    // Kept for two checks: it must differ from the dump before the import, and the exported file
    // must match it byte for byte.
    const auto held = CabDump(cabNumber);
    EXPECT_NE(held, before) << "the slot's dump is the imported cab";

    prompts.menuAnswers = { 2 }; // "Export Cab..."
    // The chosen name has no extension; the export adds .syx, which is why the checks below look
    // for the file under that name.
    const auto target = folder.child("exported");
    prompts.fileAnswers = { target };
    RightClick(label);
    ASSERT_TRUE(PumpUntil([&] { return target.withFileExtension(".syx").existsAsFile(); }));
    juce::MemoryBlock written;
    ASSERT_TRUE(target.withFileExtension(".syx").loadFileAsData(written));
    const auto* bytes = static_cast<const uint8_t*>(written.getData());
    EXPECT_EQ(emulator::Bytes(bytes, bytes + written.getSize()), held) << "the device's bytes, unchanged";
}

// The Cabinet's "Cabinet" page names the cabs its four slots play; an impulse response dropped on a slot's
// name, once the device reports a user bank for that slot, is imported into the slot the name shows.
TEST_F(DeviceFiles, TheCabinetPageNamesItsFourSlotsAndADroppedWavFillsTheUserSlotOfOne)
{
    const auto cabinet = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(11));
    editor->SelectBlock(cabinet, true);
    auto* cabinetTab = editor->GetPageTab(2); // the "Cabinet" page
    ASSERT_NE(cabinetTab, nullptr);
    cabinetTab->PostChangeOf(Activated, 0, true);
    juce::Array<paramctrl::CabNameLabel*> names;
    ASSERT_TRUE(RefreshUntil([&] {
        // The condition runs again on every round, so the list starts empty each time; otherwise
        // labels from earlier rounds would pile up and the count could pass four without ever
        // matching.
        names.clearQuick();
        for (int slot = 1; slot <= blockeditor::cabs::kCabSlotCount; ++slot)
            if (auto* label = dynamic_cast<paramctrl::CabNameLabel*>(
                    editor->FindParamControl(cabinet, blockeditor::cabs::CabNameLabelParam(slot)));
                label != nullptr && label->isVisible() && label->bank >= 0 && label->getText().isNotEmpty())
                names.add(label);
        return names.size() == blockeditor::cabs::kCabSlotCount;
    })) << names.size()
        << " slot names shown";

    // The device reports User 1, cab 9 for the second slot (its bank is parameter 1, its number parameter 5).
    for (const auto& [paramId, value] : { std::pair<juce::uint16, int> { 1, device::CAB_BANK_USER_1 }, { 5, 9 } })
    {
        // The entry is handed to the editor as a reply would be, so the label learns its bank and
        // slot without the emulator's preset being changed.
        comm::ParamValueEntry entry;
        entry.effectId = cabinet;
        entry.parameterId = paramId;
        entry.integerValue = value;
        entry.text = juce::String(value);
        editor->UpdateControlsFromValue(nullptr, entry);
    }
    // The labels were added in slot order from 1, so index 1 is the second slot.
    auto* second = names[1];
    ASSERT_EQ(second->bank, static_cast<int>(device::CAB_BANK_USER_1));
    ASSERT_EQ(second->slot, 9);

    const auto wav = folder.child("Dropped Room.wav");
    WriteImpulseWav(wav);
    ASSERT_TRUE(second->isInterestedInFileDrag({ wav.getFullPathName() }));
    second->filesDropped({ wav.getFullPathName() }, 3, 3);
    // A cab dropped on a label goes straight to its slot, whereas a NAM file is confirmed first; a
    // prompt here would therefore be a refusal.
    EXPECT_TRUE(prompts.shown.empty()) << prompts.shown.back().message;
    ASSERT_TRUE(TransfersEnded());
    EXPECT_TRUE(HasUpload(device::CAB_BANK_USER_1, 9)) << "the emulator holds the dropped cab";
}

TEST_F(DeviceFiles, TheNamPlayersPageAimsItsModelDropDownAtTheSlotItShows)
{
    const auto namPlayer = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(60));
    editor->SelectBlock(namPlayer, false);
    auto* dropDown = FindControl<paramctrl::NamModelDropdown>();
    ASSERT_NE(dropDown, nullptr) << "the model slot is the NAM drop-down";

    const struct
    {
        int value;
        int bank, slot;
    } cases[] = { { 3, 0, 3 },
                  { static_cast<int>(manager->Features().GetNamSlotCount()), LUM_NAM::kNamScratchPadBank, 0 } };
    // Both kinds of target go through the same control in turn, so the second round also shows
    // that bank and slot 3 of the first do not linger.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        comm::ParamValueEntry entry;
        entry.effectId = namPlayer;
        entry.parameterId = dropDown->paramId;
        entry.integerValue = c.value;
        entry.text = juce::String(c.value);
        editor->UpdateControlsFromValue(nullptr, entry);
        EXPECT_EQ(dropDown->targetBank, c.bank);
        EXPECT_EQ(dropDown->targetSlot, c.slot);
    }
}

TEST_F(DeviceFiles, AModelSentWhileADownloadRunsIsRefusedAndChangesNothing)
{
    auto first = MakeNamDropDown();
    blockeditor::SetNamTarget(first.get(), 4, &manager->Nam());
    auto second = MakeNamDropDown();
    blockeditor::SetNamTarget(second.get(), 5, &manager->Nam());
    const auto untouched = NamDump(0, 5);
    const auto model = NamedModel("First In");

    // Both questions are answered with yes, so it is the running download that stops the second
    // model and not a cancel.
    prompts.okCancelAnswers = { true, true };
    first->filesDropped({ WriteModel(model, "First In.nam").getFullPathName() }, 3, 3);
    // No messages may be pumped between the two drops: the first download could end in the
    // meantime, and the second would then be accepted.
    ASSERT_TRUE(manager->Nam().IsDownloadRunning());
    second->filesDropped({ WriteModel(NamedModel("Too Late"), "Too Late.nam").getFullPathName() }, 3, 3);
    ASSERT_EQ(prompts.shown.size(), 3u) << "two questions, then the refusal";
    EXPECT_EQ(prompts.shown[2].message, blockeditor::kNamDownloadRunningText);

    ASSERT_TRUE(TransfersEnded());
    EXPECT_TRUE(manager->Nam().DidLastDownloadComplete());
    EXPECT_EQ(NamDump(0, 4), Packed(model, 0, 4)) << "the running download finished as it was";
    EXPECT_EQ(NamDump(0, 5), untouched) << "the refused model was never sent";
}

// The end of "Refresh NAM Models" gives the NAM Player's model control the new name of the slot it plays.
TEST_F(DeviceFiles, ARefreshedNamListRenamesTheNamPlayersModel)
{
    // The player plays slot 1 (value 0) of the emulator.
    const auto namPlayer = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(60));
    editor->SelectBlock(namPlayer, true);
    auto* shown = FindControl<paramctrl::NamModelDropdown>();
    ASSERT_NE(shown, nullptr);

    // The file goes in through a second drop-down, apart from the one on the page, so the page's
    // control has to learn the new name from the refresh.
    auto dropDown = MakeNamDropDown();
    blockeditor::SetNamTarget(dropDown.get(), 0, &manager->Nam());
    prompts.okCancelAnswers = { true };
    dropDown->filesDropped({ WriteModel(NamedModel("Fresh Amp"), "Fresh Amp.nam").getFullPathName() }, 3, 3);
    // The install must be over before the refresh starts, so that the list is read with the new
    // model already in the slot.
    ASSERT_TRUE(TransfersEnded());

    ASSERT_TRUE(manager->Nam().RefreshNamModels());
    // Both conditions belong together: the refresh has ended, and the name has reached the page's
    // control. Either one alone could hold before the other.
    EXPECT_TRUE(RefreshUntil([&] {
        return manager->Operations().ActiveCount() == 0 && shown->valueText.contains("Fresh Amp");
    })) << shown->valueText;
}
