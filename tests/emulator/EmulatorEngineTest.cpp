/*
 * Drives the emulated Kestrel through the real MIDI engine, so a request passes through the ports,
 * the transaction queue, reply matching and time-outs before a test looks at the result. A test
 * submits a request, waits for its transaction to leave Pending, checks the state and then reads
 * the replies. Exchange leaves the manual clock alone and so suits requests that get an answer;
 * where silence is expected the clock has to move, or the transaction would stay pending. Faults
 * set on a device last until they are cleared, so tests that go on afterwards switch them off
 * first.
 */
#include "EmulatorEngineFixture.h"
#include "comm/engine/TransactionDump.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/DumpRequests.h"

using comm::SysExTransaction;
using namespace emulator;
using namespace emutest;

TEST(VirtualKestrelPorts, Names)
{
    VirtualKestrelBackend backend(3);
    const auto inputs = backend.AvailableInputs();
    ASSERT_EQ(inputs.size(), 3);
    // Port names count from 1 and the array from 0, so index 2 carries the 3. The size assertion
    // before it ends the test before a short list could be indexed.
    EXPECT_EQ(inputs[2].name, "Kestrel Virtual 3");
    EXPECT_EQ(backend.AvailableOutputs()[0].name, "Kestrel Virtual 1");
}

TEST_F(EmulatorThroughEngine, IdentificationRoundTrip)
{
    // The third argument is the model byte. 0x7F addresses any model, and the reply gives the
    // device's own model, 0x10, in that position.
    auto probe = Exchange(Frame(0x00, {}, 0x7F));
    ASSERT_EQ(probe->GetState(), SysExTransaction::Complete);
    juce::MidiMessage reply;
    ASSERT_TRUE(probe->GetReply(0, reply));
    EXPECT_EQ(ToBytes(reply), (Bytes { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x64, 0x00, 0x00, 0x41, 0xF7 }));

    auto firmware = Exchange(Frame(0x08));
    ASSERT_EQ(firmware->GetState(), SysExTransaction::Complete);
    comm::FirmwareVersionInfo version;
    ASSERT_TRUE(firmware->GetReply(0, reply));
    ASSERT_TRUE(comm::ParseFirmwareVersionReply(reply, version));
    EXPECT_EQ(version.major, 33u);

    auto info = Exchange(Frame(0x47));
    ASSERT_EQ(info->GetState(), SysExTransaction::Complete);
    comm::DeviceInfoRecord record;
    comm::StatusReply status;
    ASSERT_TRUE(info->GetReply(0, reply));
    ASSERT_TRUE(comm::ParseStatusOrInfoReply(reply, record, status));
    EXPECT_EQ(record.MemorySize(), 512);

    auto name = Exchange(Command(26, 1, 1334));
    ASSERT_EQ(name->GetState(), SysExTransaction::Complete);
    EXPECT_EQ(PayloadText(CommandReply(*name)), "Virtual Kestrel");
}

TEST_F(EmulatorThroughEngine, PresetUploadThenDumpIsByteIdentical)
{
    std::vector<uint16_t> words(3000);
    // The product passes 65535 from index 2114 on (2114 * 31 + 7 = 65541, kept as 5), so the words
    // use all 16 bits and a lost high bit would show in the comparison.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>(i * 31 + 7);
    const auto upload = BuildPresetDump(16, 0, 9, words);
    for (const auto& message : upload)
    {
        auto ack = Exchange(message);
        ASSERT_EQ(ack->GetState(), SysExTransaction::Complete);
        juce::MidiMessage reply;
        ASSERT_TRUE(ack->GetReply(0, reply));
        comm::StatusReply status;
        ASSERT_TRUE(comm::ParseStatusReply(reply, status));
        EXPECT_EQ(status.result, 0);
    }

    const auto request = comm::RequestPresetDump(comm::MODEL_KESTREL, 0, 9, 0);
    // A dump is several messages, so the transaction must know how many to wait for: 3000 words at
    // 1024 a message fill three data messages, and header and footer make five.
    auto dump = Exchange(ToBytes(request.request), request.expectedReplies.value_or(1));
    ASSERT_EQ(dump->GetState(), SysExTransaction::Complete);
    ASSERT_EQ(dump->GetReplyCount(), 5) << "header, three data messages, footer";
    juce::MidiMessage reply;
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_TRUE(dump->GetReply(i, reply));
        EXPECT_EQ(reply.getRawData()[5], i == 0 ? 0x77 : i == 4 ? 0x79 : 0x78);
    }
    juce::MemoryBlock received;
    dump->CollectReplies(received);
    const auto sent = JoinFrames(upload);
    ASSERT_EQ(received.getSize(), sent.size());
    // Compares the raw frames, so framing, packing and checksums have to agree as well as the
    // words.
    EXPECT_EQ(std::memcmp(received.getData(), sent.data(), sent.size()), 0);
}

TEST_F(EmulatorThroughEngine, DroppedAndCorruptedRepliesTimeOut)
{
    // The clock moves 1001 ms per wait step, so the 3000 ms limit is passed after three steps at
    // the earliest.
    Device().Faults().dropReplies = true;
    EXPECT_EQ(ExchangeExpectingSilence(Frame(0x08))->GetState(), SysExTransaction::Failed);
    Device().Faults().Clear();

    Device().Faults().badChecksum = true;
    auto corrupted = ExchangeExpectingSilence(Frame(0x08));
    EXPECT_EQ(corrupted->GetState(), SysExTransaction::Failed);
    EXPECT_EQ(corrupted->GetReplyCount(), 0) << "the engine drops a reply with a bad checksum";
    Device().Faults().Clear();

    Device().Faults().wrongCommandId = true;
    // Needs a command message, since a plain function reply has no command id to falsify. The
    // reply arrives with a neighbouring id, matches nothing, and the request runs into its
    // time-out.
    EXPECT_EQ(ExchangeExpectingSilence(Command(46))->GetState(), SysExTransaction::Failed);
    Device().Faults().Clear();

    // After three failed requests a normal one must still go through, which shows that no stale
    // transaction blocks the queue.
    EXPECT_EQ(Exchange(Frame(0x08))->GetState(), SysExTransaction::Complete);
}

// A block dump is answered whether or not the preset holds the block: the editor's collector reads the values of
// a block in the grid, and no values at all, in good time, for one that is not.
TEST_F(EmulatorThroughEngine, BlockDumpsAnswerForBlocksInAndOutOfThePreset)
{
    const struct
    {
        juce::uint16 effectId;
        bool inPreset;
    } cases[] = { { 58, true }, { 150, false } };
    for (const auto& c : cases)
    {
        const auto request = comm::RequestBlockDump(comm::MODEL_KESTREL, c.effectId);
        auto transaction = std::make_shared<SysExTransaction>(3000);
        transaction->request = request.request;
        transaction->SetExpectedReplies(request.expectedReplies.value_or(1));
        engine->SubmitTransaction(transaction);
        // The clock runs during this wait, so a missing answer would end as Failed at the state
        // check instead of holding the test for ten real seconds.
        WaitForEnd(*transaction, true);
        ASSERT_EQ(transaction->GetState(), SysExTransaction::Complete) << c.effectId;
        comm::BlockDumpImage image;
        ASSERT_TRUE(comm::ParseBlockDump(comm::CompletedDumpOf(*transaction), image)) << c.effectId;
        EXPECT_EQ(image.blockId, c.effectId);
        EXPECT_EQ(image.values.empty(), !c.inPreset) << c.effectId;
    }
}

TEST_F(EmulatorThroughEngine, DelayedReplyArrivesAfterTheTimeout)
{
    // The reply is held for 5000 ms of the shared clock; the request times out after 3000 ms of it.
    Device().Faults().replyDelayMs = 5000;
    EXPECT_EQ(ExchangeExpectingSilence(Frame(0x08))->GetState(), SysExTransaction::Failed);
    Device().Faults().replyDelayMs = 0;
    // The held reply falls due 5000 ms after its request, so a further 5000 ms releases it
    // wherever the waiting loop left the clock.
    clock.Advance(5000);
    // Asks for a different function than before, so that the late 0x08 reply can be told from the
    // 0x47 reply.
    auto next = Exchange(Frame(0x47));
    ASSERT_EQ(next->GetState(), SysExTransaction::Complete);
    juce::MidiMessage reply;
    ASSERT_TRUE(next->GetReply(0, reply));
    EXPECT_EQ(reply.getRawData()[5], 0x47) << "the late firmware reply answers nothing";
}

TEST_F(EmulatorThroughEngine, StatusRefusalAndShortDumpReachTheEngine)
{
    Device().Faults().forcedStatus = 4;
    EXPECT_EQ(CommandReply(*Exchange(Command(46))).status, 4u);
    Device().Faults().Clear();

    Device().Faults().refuseAcknowledgements = true;
    // Only the header is sent; its refusal is an ordinary reply that ends the transaction, with
    // the result byte telling the failure.
    auto refused = Exchange(BuildPresetDump(16, 0, 1, { 1, 2, 3 }).front());
    juce::MidiMessage reply;
    ASSERT_TRUE(refused->GetReply(0, reply));
    comm::StatusReply status;
    ASSERT_TRUE(comm::ParseStatusReply(reply, status));
    EXPECT_EQ(status.function, 0x77);
    EXPECT_NE(status.result, 0);
    Device().Faults().Clear();

    Device().Faults().shortDumps = true;
    const auto request = comm::RequestCabDump(comm::MODEL_KESTREL, 2048);
    auto transaction = std::make_shared<SysExTransaction>(3000);
    transaction->request = request.request;
    transaction->SetExpectedReplies(request.expectedReplies.value_or(1));
    engine->SubmitTransaction(transaction);
    WaitForEnd(*transaction, true);
    EXPECT_EQ(transaction->GetState(), SysExTransaction::Failed) << "the dump never reaches its count";
}

TEST_F(EmulatorThroughEngine, VanishedPortComesBack)
{
    Device().SetVanished(true);
    engine->CheckDevices();
    EXPECT_EQ(ExchangeExpectingSilence(Frame(0x08))->GetState(), SysExTransaction::Failed);

    Device().SetVanished(false);
    engine->CheckDevices();
    // Exchange does not move the clock, so the reconnection, which depends on it, has to be
    // finished before the next request.
    ASSERT_TRUE(WaitUntilConnected());
    EXPECT_EQ(Exchange(Frame(0x08))->GetState(), SysExTransaction::Complete);
}

TEST_F(EmulatorThroughEngine, SecondDeviceIsIndependent)
{
    backend->Device(2).Faults().dropReplies = true;
    EXPECT_EQ(Exchange(Frame(0x08))->GetState(), SysExTransaction::Complete);
}

TEST_F(EmulatorThroughEngine, ThousandsOfRequestsLeaveNothingBehind)
{
    int completed = 0;
    for (int i = 0; i < 3000; ++i)
    {
        // Mixes a parameter write, a parameter read and a state read, the written values running
        // from 0 to 0.99.
        const auto request = i % 3 == 0   ? Command(82, 58, 1, Bits(static_cast<float>(i % 100) / 100.0f))
                             : i % 3 == 1 ? Command(26, 58, 1)
                                          : Command(46);
        completed += Exchange(request)->GetState() == SysExTransaction::Complete ? 1 : 0;
    }
    EXPECT_EQ(completed, 3000);
    EXPECT_EQ(Device().PendingRequests(), 0);
    size_t blocks = 0;
    // Blocks are kept by effect id, and looking one up carelessly can add an entry, so the count
    // would grow if any request did that.
    Device().Emulator().WithState([&](DeviceState& state) { blocks = state.working.blocks.size(); });
    EXPECT_EQ(blocks, 8u) << "the factory chain's blocks and nothing more";
}
