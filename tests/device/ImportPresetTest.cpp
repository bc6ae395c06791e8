/*
 * Follows a preset import from raw file bytes to the presets stored in the emulated device. The
 * first tests take the steps one at a time: the header check, writing the destination into a
 * header, planning the items and describing the outcome. The later ones run a plan through the
 * real engine and its multi-message sender, then read the slots back from the emulator to see what
 * was stored. A preset spans several SysEx messages, so much of the checking concerns imports that
 * stop between or inside presets.
 */
#include "EmulatorBytes.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "device/jobs/PresetImport.h"
#include "device/jobs/PresetImportTransfer.h"
#include "emulator/DumpWriter.h"
#include "emulator/EmulatorEngineFixture.h"

using namespace device::jobs;

namespace
{

// Joins one preset dump for each fill value into a file, at locations counting up from 0. Each
// preset repeats a single word, so presets with different fills have different contents.
emulator::Bytes PresetFile(uint8_t model, std::initializer_list<uint16_t> fills, size_t words = 400)
{
    emulator::Bytes file;
    int location = 0;
    for (const auto fill : fills)
    {
        const auto dump =
            emulator::JoinFrames(emulator::BuildPresetDump(model, 0, location++, std::vector<uint16_t>(words, fill)));
        file.insert(file.end(), dump.begin(), dump.end());
    }
    return file;
}

// Each SysEx message ends in 0xF7 and its data bytes stay below 0x80, so counting that byte counts
// the messages.
uint32_t MessagesIn(const emulator::Bytes& bytes)
{
    return static_cast<uint32_t>(std::count(bytes.begin(), bytes.end(), 0xF7));
}
}

TEST(ImportPreset, HeaderCheckAcceptsTheModelAndItsRelatives)
{
    // Acceptance goes by model family: 16, 17 and 18 mix, as do 6 and 7, while 3 is refused on 16.
    // The last two rows are a message cut off after its model byte and a complete one with 0x2C in
    // place of 0x2B.
    const struct
    {
        uint8_t connected;
        emulator::Bytes data;
        bool accepted;
    } cases[] = {
        { 16, PresetFile(16, { 1 }), true },
        { 16, PresetFile(17, { 1 }), true },
        { 18, PresetFile(16, { 1 }), true },
        { 16, PresetFile(3, { 1 }), false },
        { 6, PresetFile(7, { 1 }), true },
        { 16, { 0xF0, 0x00, 0x6E, 0x2B, 0x10 }, false },
        { 16, { 0xF0, 0x00, 0x6E, 0x2C, 0x10, 0x77, 0xF7 }, false },
    };
    for (const auto& c : cases)
    {
        auto data = Block(c.data);
        EXPECT_EQ(CheckSysExHeader(c.connected, data, nullptr), c.accepted) << int(c.connected);
        EXPECT_EQ(data, Block(c.data)) << "without a translator the data stays as it is";
    }
}

TEST(ImportPreset, DestinationIsWrittenIntoThePresetHeaderOnly)
{
    const auto file = PresetFile(16, { 7 });
    auto data = Block(file);
    ASSERT_TRUE(SetPresetDestination(16, 2, 9, data));
    ASSERT_EQ(data.getSize(), file.size());
    const auto* bytes = static_cast<const uint8_t*>(data.getData());
    EXPECT_EQ(bytes[6], 2);
    EXPECT_EQ(bytes[7], 9);
    // The first 0xF7 ends the header message. Everything from the next byte on must match the
    // original file, as only the header carries the destination.
    const auto headerEnd = static_cast<size_t>(std::find(file.begin(), file.end(), 0xF7) - file.begin()) + 1;
    EXPECT_TRUE(std::equal(file.begin() + static_cast<long>(headerEnd), file.end(), bytes + headerEnd));

    // A cab dump has no preset header, so the call must fail and leave the block unchanged.
    auto cab = Block(emulator::JoinFrames(emulator::BuildCabDump(16, 3, std::vector<uint32_t>(10, 1))));
    const auto cabBefore = cab;
    EXPECT_FALSE(SetPresetDestination(16, 0, 1, cab));
    EXPECT_EQ(cab, cabBefore);

    // A header cut short is not rebuilt over the data message behind it.
    emulator::Bytes shortHeader { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x77, 0x00, 0xF7 };
    shortHeader.insert(shortHeader.end(), file.begin() + static_cast<long>(headerEnd), file.end());
    auto cut = Block(shortHeader);
    EXPECT_FALSE(SetPresetDestination(16, 2, 9, cut));
    EXPECT_EQ(cut, Block(shortHeader));
}

TEST(ImportPreset, PlanGivesEachPresetItsSlot)
{
    // Losing the last 12 bytes damages only the second preset, yet the plan below comes out empty:
    // one bad preset rejects the whole file.
    auto truncated = PresetFile(16, { 1, 2 });
    truncated.resize(truncated.size() - 12);
    // Running out of slots is not an error: three presets from slot 510 of 512 give items for 510
    // and 511 and drop the third. Slot -1 means the current preset, which has room for one, so the
    // second preset is dropped as well.
    const struct
    {
        const char* what;
        emulator::Bytes file;
        int firstSlot;
        std::vector<int> slots;
        const char* error;
    } cases[] = {
        { "bank into free slots", PresetFile(16, { 1, 2, 3 }), 200, { 200, 201, 202 }, "" },
        { "bank past the last slot", PresetFile(16, { 1, 2, 3 }), 510, { 510, 511 }, "" },
        { "current preset takes one", PresetFile(16, { 1, 2 }), -1, { -1 }, "" },
        { "related model", PresetFile(17, { 1 }), 5, { 5 }, "" },
        { "unrelated model", PresetFile(3, { 1 }), 5, {}, "Import Preset Error: Unable to convert preset data." },
        { "truncated", truncated, 5, {}, "Import Preset Error: Unable to set destination preset number." },
        { "not a preset",
          emulator::JoinFrames(emulator::BuildCabDump(16, 3, std::vector<uint32_t>(10, 1))),
          5,
          {},
          "Import Preset Error: Unable to set destination preset number." },
        { "empty", {}, 5, {}, "Import Preset Error: Unable to set destination preset number." },
    };
    for (const auto& c : cases)
    {
        const auto plan = PlanPresetImport(Block(c.file), c.firstSlot, 512, 16, nullptr);
        std::vector<int> slots;
        for (const auto& item : plan.items)
            slots.push_back(item.slot);
        EXPECT_EQ(slots, c.slots) << c.what;
        EXPECT_EQ(plan.error, c.error) << c.what;
    }
    const auto plan = PlanPresetImport(Block(PresetFile(16, { 1, 2 })), 300, 512, 16, nullptr);
    ASSERT_EQ(plan.items.size(), 2u);
    // A slot is split into two 7-bit values, as SysEx data requires. The second preset goes to 300
    // + 1 = 301, giving 2 and 45.
    const auto* header = static_cast<const uint8_t*>(plan.items[1].bytes.getData());
    EXPECT_EQ(header[6], 301 / 128);
    EXPECT_EQ(header[7], 301 % 128);
}

TEST(ImportPreset, OutcomeCountsWholePresetsOnly)
{
    const auto plan = PlanPresetImport(Block(PresetFile(16, { 1, 2, 3 })), 40, 512, 16, nullptr);
    ASSERT_EQ(plan.items.size(), 3u);
    // The presets are the same size, so one message count serves all three. Whole presets are the
    // accepted messages divided by it, rounded down: 2 * per + 1 still gives 2.
    const auto per = plan.items[0].messageCount;
    const struct
    {
        uint32_t accepted;
        int written;
    } cases[] = { { 0, 0 }, { per - 1, 0 }, { per, 1 }, { 2 * per + 1, 2 }, { 3 * per, 3 } };
    for (const auto& c : cases)
    {
        const auto outcome = DescribeImportOutcome(plan, c.accepted);
        EXPECT_EQ(outcome.written, c.written) << c.accepted;
        EXPECT_EQ(outcome.complete, c.written == 3);
        EXPECT_EQ(outcome.message.isEmpty(), c.written == 3);
    }
    // Two whole presets from slot 40 fill 40 and 41, which makes the third the refused one.
    EXPECT_EQ(DescribeImportOutcome(plan, 2 * per).message,
              "Import Preset Error: The device did not accept preset 3 of 3. Written: 40, 41.");
}

namespace
{
// Adds the import transfer to the engine fixture. The prompts and the last outcome stay here so
// that a test can inspect them after the transfer object is gone.
class ImportThroughEngine : public emutest::EmulatorThroughEngine
{
protected:
    // Runs the transfer like the heartbeat does (bounded in real time).
    bool Transfer(const emulator::Bytes& file, int firstSlot)
    {
        PresetImportTransfer transfer(engine->GetMultiMsgSender(), prompts);
        // A plan with an error is refused here, before anything is sent, and outcome keeps its
        // earlier value.
        if (!transfer.Start(PlanPresetImport(Block(file), firstSlot, 512, 16, nullptr), 16))
            return false;
        const auto end = juce::Time::getMillisecondCounter() + 20000;
        while (!transfer.Poll() && juce::Time::getMillisecondCounter() < end)
        {
            // Each pass steps the sender if it has work, notifies the engine and sleeps briefly
            // before polling again. Without these steps the transfer would wait for progress that
            // nobody makes.
            auto& sender = engine->GetMultiMsgSender();
            if (sender.IsBusy())
                sender.Step();
            engine->notify();
            juce::Thread::sleep(1);
        }
        outcome = transfer.GetOutcome();
        // False if the 20 seconds ran out first, so a stuck transfer fails the test instead of
        // hanging it.
        return !transfer.IsRunning();
    }

    // Asks the emulator directly, bypassing the engine, and joins the reply frames into one stream
    // that can be compared with a file. Slot 300 is requested as 2 and 44.
    emulator::Bytes DumpOf(int slot)
    {
        const auto request =
            emutest::Frame(0x03, { static_cast<uint8_t>(slot / 128), static_cast<uint8_t>(slot % 128), 0 });
        emulator::Bytes joined;
        for (const auto& frame : Device().Emulator().Respond(request))
            joined.insert(joined.end(), frame.begin(), frame.end());
        return joined;
    }

    app::ScriptedUiPrompts prompts;
    ImportOutcome outcome;
};
}

TEST_F(ImportThroughEngine, PresetLandsInTheChosenSlotAndDumpsBackIdentically)
{
    const auto file = PresetFile(16, { 0x1234 });
    ASSERT_TRUE(Transfer(file, 200));
    EXPECT_TRUE(outcome.complete);
    EXPECT_TRUE(prompts.shown.empty());

    // The device puts its own slot into the dump header, so the expected file needs slot 200, sent
    // as 1 and 72, before the bytes can match.
    auto expected = PresetFile(16, { 0x1234 });
    auto block = Block(expected);
    ASSERT_TRUE(SetPresetDestination(16, 200 / 128, 200 % 128, block));
    const auto* bytes = static_cast<const uint8_t*>(block.getData());
    EXPECT_EQ(DumpOf(200), emulator::Bytes(bytes, bytes + block.getSize()));
}

TEST_F(ImportThroughEngine, RefusalPartWayIsReportedAndLeavesLaterSlotsAlone)
{
    const auto first = DumpOf(300);
    const auto untouched = DumpOf(301);
    const auto alsoUntouched = DumpOf(302);
    const auto file = PresetFile(16, { 1, 2, 3 });
    // A third of the messages is one preset. Two more let the second preset begin and then be
    // refused, so slot 300 is complete and 301 is not.
    Device().Faults().uploadMessagesBeforeRefusal = static_cast<int>(MessagesIn(file) / 3 + 2);
    ASSERT_TRUE(Transfer(file, 300));

    EXPECT_EQ(outcome.written, 1);
    EXPECT_EQ(outcome.writtenSlots, juce::Array<int>({ 300 }));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Corvane");
    EXPECT_EQ(prompts.shown[0].message, "Import Preset Error: The device did not accept preset 2 of 3. Written: 300.");
    Device().Faults().Clear();
    // Slot 301 received part of a preset but must still hold its old content, since an incomplete
    // upload may not be stored.
    EXPECT_EQ(DumpOf(301), untouched);
    EXPECT_EQ(DumpOf(302), alsoUntouched);
    EXPECT_NE(DumpOf(300), first) << "the accepted preset was stored";
}

TEST_F(ImportThroughEngine, BadFileShowsItsErrorAndSendsNothing)
{
    const auto before = DumpOf(5);
    EXPECT_FALSE(Transfer(PresetFile(3, { 1 }), 5));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Import Preset Error: Unable to convert preset data.");
    EXPECT_EQ(DumpOf(5), before);
}
