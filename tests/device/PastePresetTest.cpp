#include "DeviceTestFixture.h"
#include "EmulatorBytes.h"
#include "device/jobs/PresetImport.h"
#include "effects/presets/PresetTranslator.h"
#include "emulator/DumpWriter.h"
#include "emulator/PresetImage.h"
#include <atomic>
#include <thread>

namespace
{
using devicetest::DeviceModelFixture;

constexpr int kSlot = 5;

juce::MemoryBlock PresetDump(uint8_t model, uint16_t fill, size_t words = 400)
{
    return Block(emulator::JoinFrames(emulator::BuildPresetDump(model, 0, 9, std::vector<uint16_t>(words, fill))));
}

// Takes a related model's image over as it is, so that the converted bytes are known.
class CopyingTranslator : public effects::presets::PresetTranslator
{
public:
    bool TranslateToModel(int target) override
    {
        ++translations;
        SetResultImage(GetSourceImage(), static_cast<uint8_t>(target));
        return true;
    }

    int translations = 0;
};

// The device model, given a preset translator, identified on the emulated Kestrel.
class PastePreset : public DeviceModelFixture
{
protected:
    void SetUp() override
    {
        auto links = Links();
        links.translator = &translator;
        manager = std::make_unique<device::KvDeviceManager>(links);
        manager->AddIdentificationCandidate(16);
        ASSERT_TRUE(Identify());
    }

    ~PastePreset() override { manager.reset(); }

    emulator::Bytes DumpOf(int slot)
    {
        const auto request =
            emutest::Frame(0x03, { static_cast<uint8_t>(slot / 128), static_cast<uint8_t>(slot % 128), 0 });
        return emulator::JoinFrames(Device().Emulator().Respond(request));
    }

    // What the device should hold once the data was pasted into the slot.
    static emulator::Bytes Landed(juce::MemoryBlock data, int slot)
    {
        CopyingTranslator converter;
        EXPECT_TRUE(device::jobs::CheckSysExHeader(16, data, &converter));
        EXPECT_TRUE(device::jobs::SetPresetDestination(16, 0, static_cast<uint16_t>(slot), data));
        const auto* bytes = static_cast<const uint8_t*>(data.getData());
        return emulator::Bytes(bytes, bytes + data.getSize());
    }

    device::PresetStateMachine& Paste() { return manager->Operations().Get(device::OP_PASTE_PRESET); }
    comm::SysExMultiMsgTimer& Sender() { return engine->GetMultiMsgSender(); }

    CopyingTranslator translator;
};
}

TEST_F(PastePreset, PresetOfTheModelOrARelatedOneLandsInTheSlot)
{
    const struct
    {
        const char* what;
        juce::MemoryBlock data;
        int translations;
    } cases[] = {
        { "own model", PresetDump(16, 0x0123), 0 },
        { "related model, converted", PresetDump(17, 0x0456), 1 },
    };
    for (const auto& c : cases)
    {
        translator.translations = 0;
        const auto before = DumpOf(kSlot);
        const auto expected = Landed(c.data, kSlot);
        ASSERT_TRUE(manager->PastePreset(0, kSlot, c.data)) << c.what;
        EXPECT_FALSE(Paste().m_fullProgress) << "the wait shows the sender's progress";
        ASSERT_TRUE(RunToEnd(device::OP_PASTE_PRESET)) << c.what;

        EXPECT_EQ(Paste().m_result, app::kStateMachineCompleted) << c.what;
        EXPECT_EQ(Status(), 44u) << c.what;
        EXPECT_TRUE(prompts.shown.empty()) << c.what;
        const auto after = DumpOf(kSlot);
        ASSERT_GT(after.size(), 5u);
        EXPECT_EQ(after[4], 16) << c.what;
        EXPECT_NE(after, before) << c.what;
        EXPECT_EQ(after, expected) << c.what;
        EXPECT_EQ(translator.translations, c.translations) << c.what;
    }
}

TEST_F(PastePreset, DataThatCannotBePreparedIsReportedAndNothingIsSent)
{
    const struct
    {
        const char* what;
        juce::MemoryBlock data;
        const char* message;
    } cases[] = {
        { "unrelated model", PresetDump(3, 1), "Import Preset Error: Unable to convert preset data." },
        { "cab dump", Block(emulator::JoinFrames(emulator::BuildCabDump(16, 3, std::vector<uint32_t>(10, 1)))),
          "Import Preset Error: Unable to set destination preset number." },
        { "too short", Block({ 0xF0, 0x00, 0x6E, 0x2B, 0x10 }), "Import Preset Error: Unable to convert preset data." },
    };
    for (const auto& c : cases)
    {
        prompts.shown.clear();
        const auto before = DumpOf(kSlot);
        ASSERT_TRUE(manager->PastePreset(0, kSlot, c.data)) << c.what;
        ASSERT_TRUE(RunToEnd(device::OP_PASTE_PRESET)) << c.what;

        EXPECT_EQ(Paste().m_result, app::kStateMachineCompleted) << c.what;
        EXPECT_EQ(Status(), 44u) << c.what;
        ASSERT_EQ(prompts.shown.size(), 1u) << c.what;
        EXPECT_EQ(prompts.shown[0].title, "Corvane");
        EXPECT_EQ(prompts.shown[0].message, c.message);
        EXPECT_EQ(Sender().GetSentCount(), 0u) << c.what;
        EXPECT_EQ(DumpOf(kSlot), before) << c.what;
    }
}

TEST_F(PastePreset, EmptyDataOrARunningPasteStartsNothing)
{
    EXPECT_FALSE(manager->PastePreset(0, kSlot, {}));
    EXPECT_EQ(manager->Operations().ActiveCount(), 0);

    ASSERT_TRUE(manager->PastePreset(0, kSlot, PresetDump(16, 1)));
    EXPECT_FALSE(manager->PastePreset(1, 7, PresetDump(16, 2)));
    EXPECT_EQ(manager->Operations().ActiveCount(), 1);
    EXPECT_EQ(Paste().m_location2, kSlot);
    EXPECT_EQ(Paste().m_sendData, PresetDump(16, 1));
}

// A transfer started elsewhere holds the paste in its first step, silently; once that transfer has ended
// (here, failed) the paste goes on, and its own outcome decides its result.
TEST_F(PastePreset, WaitsWhileAnotherTransferRuns)
{
    Device().Faults().dropReplies = true;
    const auto other = PresetDump(16, 7);
    Sender().QueueBytes(other.getData(), other.getSize(), 16);
    Sender().StartSending(1);
    ASSERT_TRUE(Sender().IsBusy());

    ASSERT_TRUE(manager->PastePreset(0, kSlot, PresetDump(3, 1)));
    for (int i = 0; i < 20; ++i)
        manager->Pump();
    EXPECT_TRUE(Paste().m_active);
    EXPECT_EQ(Paste().CurrentStepId(), (juce::uint32) device::STEP_PRESET_IMPORT);
    EXPECT_TRUE(prompts.shown.empty());

    ASSERT_TRUE(RunToEnd(device::OP_PASTE_PRESET, [this] { return Sender().IsBusy(); }));
    EXPECT_EQ(Sender().GetState(), (juce::uint32) comm::SysExMultiMsgTimer::TransactionFailed);
    EXPECT_EQ(Paste().m_result, app::kStateMachineCompleted) << "nothing of its own was sent";
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Import Preset Error: Unable to convert preset data.");
}

TEST_F(PastePreset, RefusalPartWayFailsTheOperation)
{
    const auto before = DumpOf(kSlot);
    Device().Faults().uploadMessagesBeforeRefusal = 2;
    ASSERT_TRUE(manager->PastePreset(0, kSlot, PresetDump(16, 3)));
    ASSERT_TRUE(RunToEnd(device::OP_PASTE_PRESET));

    EXPECT_EQ(Paste().m_result, app::kStateMachineFailed);
    EXPECT_EQ(Paste().m_endStep, (juce::uint32) device::STEP_TRANSFER_CHECK);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.startsWith("The Kestrel refused the data sent for \"Paste Preset\": "))
        << prompts.shown[0].message;
    EXPECT_TRUE(prompts.shown[0].message.contains("(status 3)")) << prompts.shown[0].message;
    EXPECT_FALSE(prompts.shown[0].message.contains("time-out")) << "the device answered: no time-out";
    Device().Faults().Clear();
    EXPECT_EQ(DumpOf(kSlot), before);
}

// A preset image damaged on disk is refused by the device; the player reads why and the slot keeps its preset.
TEST_F(PastePreset, ADamagedImageIsRefusedInWords)
{
    const auto before = DumpOf(kSlot);
    emulator::PresetContent content;
    content.name = "Damaged";
    auto words = emulator::BuildPresetImage(content);
    words[40] ^= 0x0100;
    const auto data = Block(emulator::JoinFrames(emulator::BuildPresetDump(16, 0, 9, words)));
    ASSERT_TRUE(manager->PastePreset(0, kSlot, data));
    ASSERT_TRUE(RunToEnd(device::OP_PASTE_PRESET));

    EXPECT_EQ(Paste().m_result, app::kStateMachineFailed);
    EXPECT_EQ(Paste().m_refusalCode, 19u);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.contains("Bad image checksum")) << prompts.shown[0].message;
    EXPECT_TRUE(prompts.shown[0].message.contains("Nothing was changed on the Kestrel")) << prompts.shown[0].message;
    EXPECT_EQ(DumpOf(kSlot), before);
}

namespace
{
class PastePresetConcurrency : public PastePreset
{
};
}

// Workers convert presets through the model as well; the one translator serves them one at a time.
TEST_F(PastePresetConcurrency, ConversionsFromSeveralThreadsEachGetTheirOwnResult)
{
    const juce::MemoryBlock sources[] = { PresetDump(17, 0x0111, 8000), PresetDump(18, 0x0222, 8000),
                                          PresetDump(17, 0x0333, 8000) };
    std::vector<emulator::Bytes> expected;
    for (const auto& source : sources)
    {
        juce::MemoryBlock data = source;
        CopyingTranslator converter;
        EXPECT_TRUE(device::jobs::CheckSysExHeader(16, data, &converter));
        const auto* bytes = static_cast<const uint8_t*>(data.getData());
        expected.emplace_back(bytes, bytes + data.getSize());
    }

    std::atomic<int> mismatches { 0 };
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 3; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 40; ++i)
            {
                juce::MemoryBlock data = sources[t];
                const bool converted = manager->CheckSysExHeader(data);
                const auto* bytes = static_cast<const uint8_t*>(data.getData());
                if (!converted || emulator::Bytes(bytes, bytes + data.getSize()) != expected[t])
                    ++mismatches;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(translator.translations, 3 * 40);
}
