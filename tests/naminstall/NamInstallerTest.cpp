#include "device/DeviceTestFixture.h"
#include "nam/NamFileReader.h"
#include "nam/NamFixtures.h"
#include "nam/NamSysEx.h"
#include "naminstall/NamModelInstaller.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace LUM_NAM;

namespace
{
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
    bool answer = true;

    void ShowAlert(bool warning, const juce::String& title, const juce::String& message) override
    {
        alerts.push_back({ warning, title, message });
    }
    bool AskOkCancel(const juce::String&, const juce::String&) override { return answer; }
    void ShowProgress(const juce::String& text) override
    {
        if (text.isNotEmpty())
            progressTexts.add(text);
    }
    void SetProgress(double) override {}
};

class ScriptedPicker : public NamSlotPicker
{
public:
    std::vector<NamSlotEntry> slots;
    int blockSize = 0;
    juce::String prompt;
    bool open = false;
    int result = Open;
    juce::Array<int> selection;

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
    void Answer(int answer, juce::Array<int> chosen)
    {
        result = answer;
        selection = std::move(chosen);
        sendSynchronousChangeMessage();
    }
};

juce::MemoryBlock FileData(const namtest::NamDocument& document)
{
    const auto text = document.ToJson();
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

namtest::NamDocument Named(const juce::String& name, int seed)
{
    auto document = namtest::StandardA2();
    document.metadata = "\"name\": \"" + name + "\", \"gain\": 0.5, \"loudness\": -10";
    document.root.submodels[0].second = namtest::LeafNode(1871, seed);
    return document;
}

class NamInstaller : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(IdentifyWithOneFactoryNamModel()); }

    // Ticks the installer like its timer while the device model runs, until it stops ticking (bounded).
    bool RunInstaller(NamModelInstaller& installer)
    {
        return PumpUntil([&] {
            if (installer.IsTicking())
                installer.timerCallback();
            return !installer.IsTicking() && manager->Operations().ActiveCount() == 0;
        });
    }

    emulator::Bytes DumpOf(int selector, int slot)
    {
        emulator::Bytes joined;
        for (const auto& frame : Device().Emulator().Respond(
                 emutest::Frame(0x1C, { static_cast<uint8_t>(selector), static_cast<uint8_t>(slot), 0 })))
            joined.insert(joined.end(), frame.begin(), frame.end());
        return joined;
    }

    static emulator::Bytes Packed(const namtest::NamDocument& document, int bank, int slot)
    {
        auto model = std::make_unique<NAM_MODEL>();
        juce::uint32 code = 0;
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
    leaf.root = namtest::LeafNode(12146, 3);
    NamModelInstaller installer(&manager->Nam(), &picker, ui, {});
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
    const auto before = DumpOf(0, 11);

    Device().Faults().uploadMessagesBeforeRefusal = static_cast<int>(kNamMessageCount) + 5;
    picker.Answer(NamSlotPicker::Accepted, { 10, 11 });
    ASSERT_TRUE(RunInstaller(installer));
    Device().Faults().Clear();

    EXPECT_EQ(installer.GetState(), NamModelInstaller::Idle);
    ASSERT_FALSE(ui.alerts.empty());
    EXPECT_TRUE(ui.alerts.back().warning);
    EXPECT_EQ(ui.alerts.back().message, "\"Second Amp\" could not be sent to the device.");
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
    EXPECT_EQ(installer.GetState(), NamModelInstaller::Idle);
    EXPECT_FALSE(picker.open);
    EXPECT_EQ(DumpOf(0, 0), before);
}

TEST_F(NamInstaller, AuditionWritesTheScratchPad)
{
    int completions = 0;
    NamModelInstaller installer(&manager->Nam(), &picker, ui, [&] { ++completions; });
    auto unnamed = Named("", 9);
    juce::StringArray names;
    names.add(juce::String::fromUTF8("Cr\xc3\xa8me.nam"));
    ASSERT_TRUE(installer.Start(names, { FileData(unnamed) }, true));
    ASSERT_TRUE(RunInstaller(installer));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(ui.alerts.empty());
    EXPECT_TRUE(ui.progressTexts.contains("Writing \"Cr?me.nam\" to the NAM Scratch Pad..."));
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

    const auto other = Packed(Named("From Data", 13), 0, 77);
    ASSERT_TRUE(manager->Nam().UploadNamModelFromData(juce::MemoryBlock(other.data(), other.size())));
    ASSERT_TRUE(RunToEnd(device::OP_DOWNLOAD));
    EXPECT_EQ(DumpOf(127, 0), Packed(Named("From Data", 13), 127, 0));

    EXPECT_FALSE(manager->Nam().UploadNamModelFromData(juce::MemoryBlock("junk", 4)));
    Device().Emulator().SetFirmware(32, 0);
    manager->SetOnline(false);
    manager->Pump();
    ASSERT_TRUE(Identify());
    EXPECT_FALSE(manager->Nam().UploadNamModelFromFile(file, &code)) << "no NAM before firmware 33";
}
