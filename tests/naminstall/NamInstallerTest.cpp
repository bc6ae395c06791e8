/*
 * Runs the capture installer against an emulated device and compares what the device's slots then
 * hold, byte for byte, with freshly packed captures. The tests hand file bytes to the installer
 * and tick it by hand until it asks for slots, answer through a scripted picker, then tick it
 * until it is idle. A recording UI keeps the alerts and progress texts, so the wording shown to
 * the player is checked beside the slot contents. Slots are counted from 0 in the picker and in
 * dumps but from 1 in messages, so index 40 reads as slot 41. A parameterised suite at the end
 * repeats a three-capture install with a device fault striking during the second upload.
 */
#include "device/DeviceTestFixture.h"
#include "nam/NamFileReader.h"
#include "nam/NamFixtures.h"
#include "nam/NamSysEx.h"
#include "naminstall/NamModelInstaller.h"
#include "support/EngineIdle.h"
#include "support/RequestKinds.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace LUM_NAM;

namespace
{
// Answers at once instead of opening windows, so an install can run to its end inside a test.
// Alerts keep their order, which lets the tests take the last one as the final outcome.
class RecordingUi : public NamInstallerUi
{
public:
    struct Alert
    {
        bool warning;
        juce::String title;
        juce::String message;
    };
    std::vector<Alert> alerts;
    juce::StringArray progressTexts;
    // The reply to any OK/Cancel question; it stays true unless a test changes it.
    bool answer = true;

    void ShowAlert(bool warning, const juce::String& title, const juce::String& message) override
    {
        alerts.push_back({ warning, title, message });
    }
    bool AskOkCancel(const juce::String&, const juce::String&) override { return answer; }
    // An empty text is not recorded, so progressTexts holds nothing but wording with content.
    void ShowProgress(const juce::String& text) override
    {
        if (text.isNotEmpty())
            progressTexts.add(text);
    }
    void SetProgress(double) override {}
};

// Plays the player's part in choosing slots: Show keeps what the installer offered, and Answer
// later hands back a result and selection.
class ScriptedPicker : public NamSlotPicker
{
public:
    std::vector<NamSlotEntry> slots;
    int blockSize = 0;
    juce::String prompt;
    bool open = false;
    // Stays Open, with an empty selection, until Answer is called, so an early GetSelectedItems
    // reports that no choice has been made.
    int result = Open;
    juce::Array<int> selection;

    // The listener is registered here, so an Answer given before Show would reach nobody.
    void Show(const std::vector<NamSlotEntry>& entries, int block, const juce::String& text,
              juce::ChangeListener& listener) override
    {
        slots = entries;
        blockSize = block;
        prompt = text;
        open = true;
        addChangeListener(&listener);
    }
    void Close() override { open = false; }
    int GetSelectedItems(juce::Array<int>& items) const override
    {
        items = selection;
        return result;
    }
    // Result and selection are stored before the message goes out, because a listener reads them
    // back through GetSelectedItems. The message is synchronous: the listener has run by the time
    // Answer returns, and faults or request handlers meant for the writes must therefore be set up
    // beforehand.
    void Answer(int answer, juce::Array<int> chosen)
    {
        result = answer;
        selection = std::move(chosen);
        sendSynchronousChangeMessage();
    }
};

juce::MemoryBlock FileData(const namtest::NamDocument& document)
{
    // The string needs a name of its own because the raw pointer points into it; the block copies
    // the bytes, without the terminating null.
    const auto text = document.ToJson();
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

// The name goes into the JSON text as it stands, so it must hold no quote or backslash. The seed
// gives the first submodel its own weights, so that two captures can be told apart by more than
// their names.
namtest::NamDocument Named(const juce::String& name, int seed)
{
    auto document = namtest::StandardA2();
    document.metadata = "\"name\": \"" + name + "\", \"gain\": 0.5, \"loudness\": -10";
    document.root.submodels[0].second = namtest::LeafNode(1871, seed);
    return document;
}

// The UI and the picker live in the fixture while each installer is a local of its test, so both
// outlive the installer that refers to them.
class NamInstaller : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(IdentifyWithOneFactoryNamModel()); }

    // Ticks the installer like its timer while the device model runs, until it stops ticking (bounded).
    bool RunInstaller(NamModelInstaller& installer)
    {
        // The installer stops ticking both when it waits for a slot choice and when it has
        // finished, so a test calls this once before Answer and again after it. Active operations
        // are counted after the tick, so one started by that same tick still keeps the loop going.
        return PumpUntil([&] {
            if (installer.IsTicking())
                installer.timerCallback();
            return !installer.IsTicking() && manager->Operations().ActiveCount() == 0;
        });
    }

    // Asks the emulator directly, past the installer and the manager, so the answer shows what the
    // device holds and not what the program believes. Selector 0 takes a slot index; selector 127
    // with slot 0 is the Scratch Pad.
    emulator::Bytes DumpOf(int selector, int slot)
    {
        emulator::Bytes joined;
        for (const auto& frame : Device().Emulator().Respond(
                 emutest::Frame(0x1C, { static_cast<uint8_t>(selector), static_cast<uint8_t>(slot), 0 })))
            joined.insert(joined.end(), frame.begin(), frame.end());
        return joined;
    }

    // Builds the expected bytes with the program's own reader and packer, so a match proves that
    // the right capture reached the right place, not that the packing itself is correct. Bank and
    // slot must be those of the dump it is compared with.
    static emulator::Bytes Packed(const namtest::NamDocument& document, int bank, int slot)
    {
        auto model = std::make_unique<NAM_MODEL>();
        juce::uint32 code = 0;
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(ReadNamA2Model(document.ToJson(), *model, &code));
        juce::MemoryBlock block;
        PackNamModelBlock(*model, bank, slot, 16, block);
        const auto* bytes = static_cast<const uint8_t*>(block.getData());
        return emulator::Bytes(bytes, bytes + block.getSize());
    }

    RecordingUi ui;
    ScriptedPicker picker;
};
}

TEST_F(NamInstaller, InstallsTheA2FilesIntoTheChosenSlotsAndReportsTheOther)
{
    const auto first = Named("First Amp", 31);
    const auto third = Named("Third Amp", 33);
    auto leaf = first;
    // A bare leaf as the root, in place of the container, makes this file the one to be refused.
    leaf.root = namtest::LeafNode(12146, 3);
    NamModelInstaller installer(&manager->Nam(), &picker, ui, {});
    // The refused file sits between the two good ones, so names and data that fell out of step
    // when it is dropped would show up in the slots.
    std::vector<juce::MemoryBlock> data { FileData(first), FileData(leaf), FileData(third) };
    ASSERT_TRUE(installer.Start({ "first.nam", "leaf.nam", "third.nam" }, std::move(data), false));
    ASSERT_TRUE(RunInstaller(installer));

    ASSERT_EQ(installer.GetState(), NamModelInstaller::Choosing);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "Corvane");
    EXPECT_EQ(ui.alerts[0].message, "\"leaf.nam\" is not a NAM A2 model.\nOnly NAM A2 files are accepted.");
    EXPECT_EQ(picker.blockSize, 2);
    EXPECT_EQ(picker.prompt, "Select a location to save 2 captures.");
    ASSERT_EQ(picker.slots.size(), 128u);
    EXPECT_EQ(picker.slots[0].number, "001 ");
    EXPECT_TRUE(picker.slots[0].empty);
    EXPECT_EQ(picker.slots[3].name, "Factory Model");

    // Chosen in descending order on purpose of the check below: the first file still goes to index
    // 40 and the third to 41, so files follow ascending slots and not the order of the selection.
    picker.Answer(NamSlotPicker::Accepted, { 41, 40 });
    ASSERT_TRUE(RunInstaller(installer));
    EXPECT_EQ(installer.GetState(), NamModelInstaller::Idle);
    EXPECT_FALSE(picker.open);
    ASSERT_EQ(ui.alerts.size(), 2u);
    EXPECT_EQ(ui.alerts[1].message, "2 Captures successfully installed.");
    EXPECT_TRUE(ui.progressTexts.contains("Writing \"First Amp\" to NAM slot 41 (1 of 2)..."));
    EXPECT_TRUE(ui.progressTexts.contains("Writing \"Third Amp\" to NAM slot 42 (2 of 2)..."));
    EXPECT_EQ(DumpOf(0, 40), Packed(first, 0, 40));
    EXPECT_EQ(DumpOf(0, 41), Packed(third, 0, 41));
    EXPECT_TRUE(script.startedJobs.contains({ 34u, 0u })) << "the NAM names are read again";
}

TEST_F(NamInstaller, ARefusalMidWayIsReportedAsAFailure)
{
    const auto first = Named("First Amp", 41);
    const auto second = Named("Second Amp", 42);
    NamModelInstaller installer(&manager->Nam(), &picker, ui, {});
    ASSERT_TRUE(installer.Start({ "a.nam", "b.nam" }, { FileData(first), FileData(second) }, false));
    ASSERT_TRUE(RunInstaller(installer));
    ASSERT_EQ(installer.GetState(), NamModelInstaller::Choosing);
    // Must be read before the answer starts the writes, as it is the yardstick for the refused
    // slot.
    const auto before = DumpOf(0, 11);

    // The allowance covers the first capture's messages and five more, so the first upload ends
    // whole and the refusal falls inside the second.
    Device().Faults().uploadMessagesBeforeRefusal = static_cast<int>(kNamMessageCount) + 5;
    picker.Answer(NamSlotPicker::Accepted, { 10, 11 });
    ASSERT_TRUE(RunInstaller(installer));
    // The fault is lifted before the slots are read back.
    Device().Faults().Clear();

    EXPECT_EQ(installer.GetState(), NamModelInstaller::Idle);
    ASSERT_FALSE(ui.alerts.empty());
    EXPECT_TRUE(ui.alerts.back().warning);
    EXPECT_EQ(ui.alerts.back().message,
              "\"First Amp\" is installed in NAM slot 11.\n\n\"Second Amp\" was not installed: the Kestrel did not "
              "take the capture. NAM slot 12 keeps the capture it had.\n\nCheck that the Kestrel is connected, then "
              "install it again.");
    // The last alert alone would not show it if a success had been announced earlier in the run.
    for (const auto& alert : ui.alerts)
        EXPECT_FALSE(alert.message.contains("successfully installed"));
    EXPECT_EQ(DumpOf(0, 10), Packed(first, 0, 10));
    EXPECT_EQ(DumpOf(0, 11), before) << "the refused slot keeps what it held";
}

TEST_F(NamInstaller, CancelledPickerWritesNothing)
{
    NamModelInstaller installer(&manager->Nam(), &picker, ui, {});
    ASSERT_TRUE(installer.Start({ "a.nam" }, { FileData(Named("Only", 5)) }, false));
    ASSERT_TRUE(RunInstaller(installer));
    EXPECT_EQ(picker.prompt, "Select a location to save 1 capture.");
    const auto before = DumpOf(0, 0);
    picker.Answer(NamSlotPicker::Cancelled, {});
    // Nothing is ticked between the answer and this check: cancelling must bring the installer
    // back to idle within the change message itself.
    EXPECT_EQ(installer.GetState(), NamModelInstaller::Idle);
    EXPECT_FALSE(picker.open);
    EXPECT_EQ(DumpOf(0, 0), before);
}

TEST_F(NamInstaller, AuditionWritesTheScratchPad)
{
    int completions = 0;
    NamModelInstaller installer(&manager->Nam(), &picker, ui, [&] { ++completions; });
    // With an empty name in the metadata, the file name has to serve as the capture's name.
    auto unnamed = Named("", 9);
    juce::StringArray names;
    // The bytes C3 A8 are one accented character in UTF-8, so the expected name holds a single
    // question mark, not two.
    names.add(juce::String::fromUTF8("Cr\xc3\xa8me.nam"));
    // The last argument asks for an audition, which goes to its end without a picker answer and
    // runs the completion callback once.
    ASSERT_TRUE(installer.Start(names, { FileData(unnamed) }, true));
    ASSERT_TRUE(RunInstaller(installer));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(ui.alerts.empty());
    EXPECT_TRUE(ui.progressTexts.contains("Writing \"Cr?me.nam\" to the NAM Scratch Pad..."));
    // Reading the name out of the device's own dump shows that the replaced character was also
    // stored, not just displayed.
    const auto named = DumpOf(127, 0);
    juce::String name;
    ASSERT_TRUE(GetNamModelNameFromSyx(juce::MemoryBlock(named.data(), named.size()), name));
    EXPECT_EQ(name, "Cr?me.nam");
}

TEST_F(NamInstaller, DeviceUploadsGoToTheScratchPad)
{
    testsupport::TempFolder folder;
    const auto document = Named("From File", 12);
    const auto file = folder.child("model.nam");
    file.replaceWithText(document.ToJson());
    juce::uint32 code = 9;
    ASSERT_TRUE(manager->Nam().UploadNamModelFromFile(file, &code));
    ASSERT_TRUE(RunToEnd(device::OP_DOWNLOAD));
    EXPECT_TRUE(manager->Nam().DidLastDownloadComplete());
    EXPECT_EQ(DumpOf(127, 0), Packed(document, 127, 0));

    // Packed for bank 0, slot 77, yet expected at 127, 0 below: the address carried by the data
    // does not decide where the upload lands.
    const auto other = Packed(Named("From Data", 13), 0, 77);
    ASSERT_TRUE(manager->Nam().UploadNamModelFromData(juce::MemoryBlock(other.data(), other.size())));
    ASSERT_TRUE(RunToEnd(device::OP_DOWNLOAD));
    EXPECT_EQ(DumpOf(127, 0), Packed(Named("From Data", 13), 127, 0));

    EXPECT_FALSE(manager->Nam().UploadNamModelFromData(juce::MemoryBlock("junk", 4)));
    Device().Emulator().SetFirmware(32, 0);
    // Going offline and identifying again makes the manager learn the changed firmware; the file
    // refused afterwards is the one it accepted at the start of this test.
    manager->SetOnline(false);
    manager->Pump();
    ASSERT_TRUE(Identify());
    EXPECT_FALSE(manager->Nam().UploadNamModelFromFile(file, &code)) << "no NAM before firmware 33";
}

namespace
{
// One misbehaviour of the Kestrel while a capture is on its way, and whether the install still ends whole.
struct InstallFault
{
    // Becomes the test's suffix, so it must be unique and made of letters, digits or underscores,
    // as GoogleTest requires.
    const char* name;
    std::function<void(emulator::VirtualKestrel&)> apply;
    // When true, the three captures must all be in place and reported as installed; when false,
    // just the first may be.
    bool whole;
    bool lost; // the Kestrel went away rather than refusing: the player may read that the connection was lost
};

// Short dumps and slow replies are to be ridden out, while a vanished port or refused
// acknowledgements end the install after the first capture.
const InstallFault kInstallFaults[] = {
    { "PortVanishes", [](emulator::VirtualKestrel& unit) { unit.SetVanished(true); }, false, true },
    { "AcknowledgementsRefused", [](emulator::VirtualKestrel& unit) { unit.Faults().refuseAcknowledgements = true; },
      false, false },
    { "DumpsShort", [](emulator::VirtualKestrel& unit) { unit.Faults().shortDumps = true; }, true, false },
    { "RepliesSlow", [](emulator::VirtualKestrel& unit) { unit.Faults().replyDelayMs = 150; }, true, false },
};

// Adds the parameter through WithParamInterface because NamInstaller already brings in the
// GoogleTest base class, which TestWithParam would bring in a second time.
class NamInstallFault : public NamInstaller, public ::testing::WithParamInterface<InstallFault>
{
protected:
    // Ticks like the installer's timer until done holds (bounded). Each tick lets what was sent reach the Kestrel,
    // moves the clock on by the tick and whatever the Kestrel holds its answers for, and waits for those answers
    // (unless the Kestrel is gone), so the engine's time-outs run only on what the Kestrel leaves unanswered.
    bool TickUntil(NamModelInstaller& installer, const std::function<bool()>& done)
    {
        // This limit of 60 seconds is real time, unlike the test clock advanced below, so a stuck
        // install fails the test instead of hanging it.
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while (!done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            if (installer.IsTicking())
                installer.timerCallback();
            manager->Pump();
            auto& sender = engine->GetMultiMsgSender();
            if (sender.IsBusy())
                sender.Step();
            testsupport::WaitUntilTakenIn(*engine, Device());
            // With slow replies one round moves the clock by 100 + 150 = 250 ms, enough for the
            // held answers to fall due.
            clock.Advance(100 + Device().Faults().replyDelayMs.load());
            if (!Device().IsVanished())
                testsupport::WaitUntilEngineIdle(*engine);
        }
        return true;
    }
};
}

// Three captures go to NAM slots 21 to 23 and the Kestrel misbehaves a quarter into the second. An install cut
// short never reads as a success: the player is told which captures are in which slots, which slots keep what
// they had, and what to do next; the Kestrel's slots hold exactly that.
TEST_P(NamInstallFault, AnInstallCutShortSaysWhatEachSlotHolds)
{
    const auto& fault = GetParam();
    const namtest::NamDocument documents[] = { Named("First Amp", 51), Named("Second Amp", 52),
                                               Named("Third Amp", 53) };
    NamModelInstaller installer(&manager->Nam(), &picker, ui, {});
    ASSERT_TRUE(installer.Start({ "a.nam", "b.nam", "c.nam" },
                                { FileData(documents[0]), FileData(documents[1]), FileData(documents[2]) }, false));
    ASSERT_TRUE(TickUntil(installer, [&] { return installer.GetState() == NamModelInstaller::Choosing; }));
    // Taken while the device still behaves; the slots of the second and third captures are
    // compared with these when the install is cut short.
    const emulator::Bytes before[] = { DumpOf(0, 20), DumpOf(0, 21), DumpOf(0, 22) };

    // The fault comes on at the Kestrel ten messages into the second capture's upload, however fast the install
    // runs.
    auto& unit = Device();
    // The fault is captured by value and the counters live inside the handler. The second
    // condition is evaluated just while the header count is 2, so the second header itself sees
    // into as 0 and the tenth message after it sees 10. The counter then moves past 10, so the
    // fault is applied once.
    unit.OnRequest([&unit, fault, headers = 0, into = 0](const juce::MidiMessage& request) mutable {
        headers += testsupport::IsUploadHeader(request) ? 1 : 0;
        if (headers == 2 && into++ == 10)
            fault.apply(unit);
    });
    picker.Answer(NamSlotPicker::Accepted, { 20, 21, 22 });
    ASSERT_TRUE(TickUntil(installer, [&] {
        return installer.GetState() == NamModelInstaller::Idle && !installer.IsTicking()
               && manager->Operations().ActiveCount() == 0;
    }));
    // The handler is removed before the slots are read back, so it cannot act on later requests.
    unit.OnRequest({});
    EXPECT_TRUE(ui.progressTexts.contains("Writing \"Second Amp\" to NAM slot 22 (2 of 3)..."));
    // Faults and the vanished state are reset separately, and both must be gone before DumpOf can
    // be relied on for the true slot contents.
    Device().Faults().Clear();
    Device().SetVanished(false);

    ASSERT_FALSE(ui.alerts.empty());
    const auto& told = ui.alerts.back();
    // Checked for each fault, since the first upload is complete before the handler can strike.
    EXPECT_EQ(DumpOf(0, 20), Packed(documents[0], 0, 20));
    if (fault.whole)
    {
        EXPECT_EQ(told.message, "3 Captures successfully installed.");
        EXPECT_EQ(DumpOf(0, 21), Packed(documents[1], 0, 21));
        EXPECT_EQ(DumpOf(0, 22), Packed(documents[2], 0, 22));
        return;
    }
    EXPECT_EQ(DumpOf(0, 21), before[1]) << "the slot cut short keeps what it held";
    EXPECT_EQ(DumpOf(0, 22), before[2]) << "the slot never reached keeps what it held";
    EXPECT_TRUE(told.warning);
    EXPECT_FALSE(told.message.contains("successfully")) << told.message;
    EXPECT_TRUE(told.message.contains("\"First Amp\" is installed in NAM slot 21.")) << told.message;
    EXPECT_TRUE(told.message.contains("\"Second Amp\" and \"Third Amp\" were not installed")) << told.message;
    EXPECT_TRUE(told.message.contains("NAM slots 22 and 23 keep the captures they had")) << told.message;
    EXPECT_TRUE(told.message.contains("install them again")) << told.message;
    // The message may mention a lost connection when the device vanished, but is not required to;
    // after a refusal it must not.
    if (!fault.lost)
    {
        EXPECT_FALSE(told.message.contains("connection to the Kestrel was lost")) << told.message;
    }
}

INSTANTIATE_TEST_SUITE_P(EachFault, NamInstallFault, ::testing::ValuesIn(kInstallFaults),
                         [](const ::testing::TestParamInfo<InstallFault>& param) { return param.param.name; });
