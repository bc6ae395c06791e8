#include "comm/engine/DeviceConversation.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/DumpBuilders.h"
#include "effects/ReplyValueRules.h"
#include "EngineTestSupport.h"
#include <map>
#include <optional>

using comm::CommandRecord;
using comm::DeviceConversation;
using comm::ParamSetRequest;
using comm::ParamValueEntry;
using comm::SysExTransaction;

namespace
{
juce::MidiMessage CommandReply(juce::uint32 commandId, juce::uint32 arg1, juce::uint32 arg2, juce::uint32 arg3,
                               juce::uint32 status = 0, std::vector<juce::uint8> payload = {})
{
    comm::SysExCodec codec;
    CommandRecord record;
    record.commandId = commandId;
    record.arg1 = arg1;
    record.arg2 = arg2;
    record.arg3 = arg3;
    record.status = status;
    record.payloadLength = (juce::uint32) payload.size();
    std::copy(payload.begin(), payload.end(), record.payload.begin());
    juce::MidiMessage message;
    comm::EncodeCommandMessage(codec, message, record);
    return message;
}

juce::uint32 Bits(float value)
{
    juce::uint32 bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

CommandRecord Decoded(const juce::MidiMessage& message)
{
    CommandRecord record;
    comm::DecodeCommandMessage(message, record);
    return record;
}

float ValueOf(const juce::MidiMessage& message)
{
    const auto bits = Decoded(message).arg3;
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

struct FakeSettings : comm::CommSettings
{
    int GetMidiChannel() const override { return channel; }
    int GetRefreshSuspendCount() const override { return suspend; }
    void SetRefreshSuspendCount(int count) override { suspend = count; }
    int channel = 1;
    int suspend = 0;
};

struct FakeEffects : comm::CommEffectModel
{
    bool FindParamDef(juce::uint16 effect, juce::uint16 parameter, comm::ParamDefinitionInfo& definition) const override
    {
        auto it = definitions.find({ effect, parameter });
        if (it == definitions.end())
            return false;
        definition = it->second;
        return true;
    }
    std::optional<comm::ParamChannelValue> GetChannelParamValue(juce::uint16, juce::uint16, int) const override
    {
        return current;
    }
    // Every effect is an amplifier to the value rules; the effects asked about are kept.
    int ValueRuleBlockType(juce::uint16 effect) const override
    {
        blockTypesAsked.push_back(effect);
        return kestrel::kBlockTypeAmplifier;
    }
    void ParseDefinitionReply(juce::uint32, juce::uint32, const juce::MemoryBlock& bytes) override
    {
        definitionBytes = bytes;
    }

    std::map<std::pair<int, int>, comm::ParamDefinitionInfo> definitions;
    std::optional<comm::ParamChannelValue> current = comm::ParamChannelValue { 0.25f, 3 };
    juce::MemoryBlock definitionBytes;
    mutable std::vector<juce::uint16> blockTypesAsked;
};

// What the reply hooks of a conversation told, in order.
struct ReplyLog
{
    explicit ReplyLog(DeviceConversation& conversation)
    {
        auto& replies = conversation.Replies();
        replies.value.Register([this](const ParamValueEntry& entry) {
            values.push_back(entry);
            if (storesInto != nullptr)
                storesInto->current = comm::ParamChannelValue { entry.value, entry.integerValue };
        });
        replies.toneMatchExport.Register([this](juce::uint32 status) { statuses.push_back(status); });
        replies.curveRevision.Register(
            [this](juce::uint32, juce::uint32 arg2, juce::uint32) { arg2s.push_back(arg2); });
        replies.otherFunction.Register([this](SysExTransaction& t) { others.push_back(t.GetRequestFunction()); });
        replies.blockDump.Register(
            [this](juce::uint16 blockId, const comm::BlockDumpImage& image, const juce::MemoryBlock& bytes) {
                blocks.push_back(blockId);
                blockValues = image.values;
                blockBytes = bytes.getSize();
            });
    }

    // The effect model each value told is stored in, as a block page stores its replies; none when null.
    FakeEffects* storesInto = nullptr;
    std::vector<ParamValueEntry> values;
    std::vector<juce::uint32> statuses;
    std::vector<juce::uint32> arg2s;
    std::vector<int> others;
    std::vector<int> blocks;
    std::vector<juce::uint32> blockValues;
    size_t blockBytes = 0;
};

class RequestMixIn : public enginetest::EngineFixture
{
protected:
    RequestMixIn()
    {
        engine = std::make_unique<comm::MidiProcessing>(backend, clock);
        EXPECT_TRUE(OpenDefaultPorts());
        comm = std::make_unique<DeviceConversation>(comm::CommContext {
            engine.get(), &effects, &settings, nullptr, &clock, &prompts, effects::ApplyReplyValueRules });
        replies = std::make_unique<ReplyLog>(*comm);
    }
    ~RequestMixIn() override
    {
        comm.reset();
        replies.reset();
    }

    // Echoes every command request as a successful reply.
    void EchoCommands()
    {
        backend->SetResponder([this](const juce::MidiMessage& sent) {
            if (sent.getRawDataSize() > 5 && sent.getRawData()[5] == 0x01)
            {
                const auto r = Decoded(sent);
                backend->Deliver(CommandReply(r.commandId, r.arg1, r.arg2, r.arg3));
            }
        });
    }

    void WaitUntilAllEnded()
    {
        ASSERT_TRUE(enginetest::WaitFor(*engine, [&] {
            for (const auto& t : comm->GetPending())
                if (t->GetState() == SysExTransaction::Pending)
                    return false;
            return true;
        }));
    }

    juce::MidiMessage Sent(int index) { return backend->SentMessages()[index]; }

    FakeSettings settings;
    FakeEffects effects;
    app::ScriptedUiPrompts prompts;
    std::unique_ptr<DeviceConversation> comm;
    std::unique_ptr<ReplyLog> replies;
};
}

TEST_F(RequestMixIn, FastStreamOfOneParameterSendsOnlyTheLatestValue)
{
    comm->SetParameter({ 5, 7, 82, 0.1f }, true, nullptr);
    comm->SetParameter({ 5, 7, 82, 0.2f }, true, nullptr);
    comm->SetParameter({ 5, 7, 82, 0.3f }, true, nullptr);
    comm->SetParameter({ 5, 8, 82, 0.9f }, true, nullptr);
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 1; }));
    EXPECT_EQ(settings.suspend, 1);

    EchoCommands();
    backend->Deliver(CommandReply(82, 5, 7, Bits(0.1f)));
    WaitUntilAllEnded();
    comm->PollTransactions();
    WaitUntilAllEnded();

    ASSERT_EQ(backend->SentCount(), 3);
    EXPECT_EQ(Decoded(Sent(1)).arg2, 8u) << "another parameter goes out at once";
    EXPECT_FLOAT_EQ(ValueOf(Sent(2)), 0.3f);
    EXPECT_EQ(settings.suspend, 0);
}

TEST_F(RequestMixIn, FlushSendsTheWaitingValueAndFreesTheSlot)
{
    comm->SetParameter({ 5, 7, 82, 0.1f }, true, nullptr);
    comm->SetParameter({ 5, 7, 82, 0.4f }, true, nullptr);
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 1; }));
    EXPECT_EQ(settings.suspend, 1);

    comm->FlushCoalescing();
    EchoCommands();
    backend->Deliver(CommandReply(82, 5, 7, Bits(0.1f)));
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 2; }));
    EXPECT_FLOAT_EQ(ValueOf(Sent(1)), 0.4f) << "the waiting value is sent, not dropped";
    EXPECT_EQ(settings.suspend, 0);

    comm->SetParameter({ 5, 7, 82, 0.6f }, true, nullptr);
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 3; }))
        << "a freed slot holds back nothing until the next poll";
    EXPECT_FLOAT_EQ(ValueOf(Sent(2)), 0.6f);
}

// A value sent at once (an undo, a reset, a typed value) while an older value of its parameter waits to be merged
// replaces that value: sent after it, the older one would undo it on the device. Another parameter's waiting value
// still goes out.
TEST_F(RequestMixIn, AValueSentAtOnceReplacesTheWaitingValueOfItsParameter)
{
    const struct
    {
        const char* name;
        ParamSetRequest immediate;
    } cases[] = {
        { "undo with the drag's command", { 5, 7, 82, 0.0f } },
        { "reset", { 5, 7, 15, 0.0f } },
        { "another parameter", { 5, 8, 82, 0.9f } },
    };
    EchoCommands();
    int sentBefore = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        comm->SetParameter({ 5, 7, 82, 0.1f }, true, nullptr);
        comm->SetParameter({ 5, 7, 82, 0.4f }, true, nullptr);
        comm->SetParameter(c.immediate, false, nullptr);
        WaitUntilAllEnded();
        comm->PollTransactions();
        WaitUntilAllEnded();
        comm->PollTransactions();
        const auto sent = backend->SentMessages();
        const bool sameParameter = c.immediate.parameterId == 7;
        ASSERT_EQ(sent.size(), sentBefore + (sameParameter ? 2 : 3)) << "the waiting value is sent only for another";
        const auto last = Decoded(sent.getLast());
        EXPECT_EQ(last.arg2, 7u);
        EXPECT_FLOAT_EQ(ValueOf(sent.getLast()), sameParameter ? c.immediate.value : 0.4f);
        EXPECT_EQ(last.commandId, sameParameter ? c.immediate.commandId : 82u);
        EXPECT_EQ(settings.suspend, 0);
        sentBefore = sent.size();
    }
}

TEST_F(RequestMixIn, TimedOutSlotRequestFreesTheSlot)
{
    comm->QueueParameterSet({ 5, 7, 15, 0.1f }, 1);
    comm->QueueParameterSet({ 5, 7, 15, 0.2f }, 1);
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 1; }));
    clock.Advance(3001);
    WaitUntilAllEnded();
    comm->PollTransactions();
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 2; }));
    EXPECT_FLOAT_EQ(ValueOf(Sent(1)), 0.2f);
    EXPECT_EQ(Decoded(Sent(1)).commandId, 15u);
}

TEST_F(RequestMixIn, ChangesOfOneParameterUnder100MsFormOneUndoStep)
{
    EchoCommands();
    juce::UndoManager undo;
    for (int i = 0; i < 3; ++i)
    {
        comm->SetParameter({ 5, 7, 82, 0.5f + 0.1f * (float) i }, false, &undo);
        clock.Advance(50);
    }
    clock.Advance(100);
    comm->SetParameter({ 5, 7, 82, 0.9f }, false, &undo);
    comm->SetParameter({ 5, 8, 82, 0.9f }, false, &undo);

    int steps = 0;
    while (undo.canUndo() && steps < 10)
    {
        undo.undo();
        ++steps;
    }
    EXPECT_EQ(steps, 3);
    WaitUntilAllEnded();
    const auto sent = backend->SentMessages();
    ASSERT_EQ(sent.size(), 5 + 5);
    EXPECT_EQ(Decoded(sent.getLast()).commandId, 82u);
    EXPECT_FLOAT_EQ(ValueOf(sent.getLast()), 0.25f) << "undone to the value from before the drag";
}

// A change to a parameter whose value the effect model does not hold yet (a page whose reads are still unanswered)
// reads the value ahead of the change: undone, it sets the value the device answered, from the owner's effect model
// or, when the owner keeps no values, from the answer itself; undone before the answer is taken, it sets it once it
// is. When the device never answers, the change still goes out, the undo sets nothing (any value would be a guess)
// and the player is told.
TEST_F(RequestMixIn, AChangeToAValueNotYetReadIsUndoneToTheValueReadAheadOfIt)
{
    const struct
    {
        const char* name;
        bool answered;
        bool ownerKeepsValues;
        bool undoneBeforeTheAnswerIsTaken;
        bool redoneBeforeTheAnswerIsTaken;
        std::optional<float> lastSent; // after the change, what the undo (or the redo) sent
        bool told;
    } cases[] = {
        { "answered", true, true, false, false, 0.6f, false },
        { "answered to an owner that keeps no values", true, false, false, false, 0.6f, false },
        { "undone before the answer is taken", true, true, true, false, 0.6f, false },
        { "undone and redone before the answer is taken", true, true, true, true, 0.9f, false },
        { "unanswered", false, true, false, false, std::nullopt, true },
        { "undone before the read went unanswered", false, true, true, false, std::nullopt, true },
    };
    bool answerReads = true;
    backend->SetResponder([&](const juce::MidiMessage& sent) {
        if (sent.getRawDataSize() <= 5 || sent.getRawData()[5] != 0x01)
            return;
        const auto r = Decoded(sent);
        if (r.commandId != comm::CommandIds::kGetValue)
            backend->Deliver(CommandReply(r.commandId, r.arg1, r.arg2, r.arg3));
        else if (answerReads)
            backend->Deliver(CommandReply(r.commandId, r.arg1, r.arg2, Bits(0.6f)));
    });
    int sentBefore = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        answerReads = c.answered;
        replies->storesInto = c.ownerKeepsValues ? &effects : nullptr;
        effects.current.reset();
        prompts.shown.clear();
        juce::UndoManager undo;
        comm->SetParameter({ 5, 7, 82, 0.9f }, false, &undo);
        if (!c.answered)
        {
            ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == sentBefore + 1; }));
            clock.Advance(DeviceConversation::requestTimeoutMs + 1);
        }
        WaitUntilAllEnded();
        auto sent = backend->SentMessages();
        ASSERT_EQ(sent.size(), sentBefore + 2) << "the change goes out after the read, answered or not";
        EXPECT_EQ(Decoded(sent[sentBefore]).commandId, comm::CommandIds::kGetValue) << "the value is read first";
        EXPECT_FLOAT_EQ(ValueOf(sent[sentBefore + 1]), 0.9f);

        if (c.undoneBeforeTheAnswerIsTaken)
        {
            ASSERT_TRUE(undo.undo());
            if (c.redoneBeforeTheAnswerIsTaken)
            {
                ASSERT_TRUE(undo.redo());
            }
        }
        comm->PollTransactions();
        if (!c.undoneBeforeTheAnswerIsTaken)
        {
            ASSERT_TRUE(undo.undo());
        }
        WaitUntilAllEnded();
        comm->PollTransactions();
        sent = backend->SentMessages();
        ASSERT_EQ(sent.size(), sentBefore + (c.lastSent.has_value() ? 3 : 2));
        if (c.lastSent.has_value())
        {
            EXPECT_EQ(Decoded(sent.getLast()).commandId, DeviceConversation::valueCommand);
            EXPECT_FLOAT_EQ(ValueOf(sent.getLast()), *c.lastSent);
        }
        EXPECT_EQ(prompts.shown.size(), c.told ? 1u : 0u) << "whether the player is told the change stays";
        sentBefore = sent.size();
    }
}

// A drag of a parameter whose value the effect model does not hold yet is one step that starts where the drag did:
// undone before the device's answers are taken, it ends at the value from before the drag, not at one it passed.
TEST_F(RequestMixIn, ADragOfAValueNotYetReadIsUndoneToTheValueFromBeforeIt)
{
    // The device answers a read with the value it holds, which each set changes.
    float held = 0.6f;
    backend->SetResponder([&](const juce::MidiMessage& sent) {
        if (sent.getRawDataSize() <= 5 || sent.getRawData()[5] != 0x01)
            return;
        const auto r = Decoded(sent);
        if (r.commandId != comm::CommandIds::kGetValue)
            std::memcpy(&held, &r.arg3, 4);
        backend->Deliver(CommandReply(r.commandId, r.arg1, r.arg2, Bits(held)));
    });
    replies->storesInto = &effects;
    effects.current.reset();
    juce::UndoManager undo;
    for (const float value : { 0.7f, 0.8f, 0.9f })
        comm->SetParameter({ 5, 7, 82, value }, false, &undo);
    WaitUntilAllEnded();

    ASSERT_TRUE(undo.undo());
    comm->PollTransactions();
    WaitUntilAllEnded();
    comm->PollTransactions();
    const auto sent = backend->SentMessages();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(Decoded(sent.getLast()).commandId, DeviceConversation::valueCommand);
    EXPECT_FLOAT_EQ(ValueOf(sent.getLast()), 0.6f) << "the device is back at the value from before the drag";
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(RequestMixIn, EnumeratedParameterUndoesWithItsCommandAndIntegerValue)
{
    EchoCommands();
    effects.definitions[{ 5, 7 }] = { 0, 0.0f, 1.0f, 4 };
    juce::UndoManager undo;
    comm->SetParameter({ 5, 7, 9, 2.0f }, false, &undo);
    undo.undo();
    WaitUntilAllEnded();
    ASSERT_EQ(backend->SentCount(), 2);
    EXPECT_EQ(Decoded(Sent(1)).commandId, 9u);
    EXPECT_FLOAT_EQ(ValueOf(Sent(1)), 3.0f);
}

TEST_F(RequestMixIn, ControlChangeExpectsNoReplyAndClampsTheChannel)
{
    for (int channel : { 0, 5, 20 })
    {
        settings.channel = channel;
        comm->SendControlChange(0x87);
    }
    WaitUntilAllEnded();
    for (const auto& t : comm->GetPending())
        EXPECT_EQ(t->GetState(), SysExTransaction::Complete);
    const auto sent = backend->SentMessages();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].getRawData()[0], 0xB0);
    EXPECT_EQ(sent[1].getRawData()[0], 0xB4);
    EXPECT_EQ(sent[2].getRawData()[0], 0xBF);
    EXPECT_EQ(sent[0].getRawData()[1], 0x07);
}

TEST_F(RequestMixIn, ControlRecordAndNameCommandWriteTheirParameters)
{
    comm->WriteControlRecord({ 10, false, 1, 2, 3, "A", "B" });
    comm->WriteControlRecord({ 2, true, 7, 0, 0, "AB", "" });
    comm->SendNameCommand(200, 40, "  Hello  ");
    // Every request was handed to the engine in order; read them back from the pending list.
    const auto& pending = comm->GetPending();
    ASSERT_EQ((int) pending.size(), 1 + 1 + 1 + 3 + 1 + 1 + 5);
    const auto param = [&](size_t i) { return Decoded(pending[i]->request).arg2; };
    const auto value = [&](size_t i) { return ValueOf(pending[i]->request); };
    EXPECT_EQ(param(0), 7150u);
    EXPECT_EQ(param(3), 7178u + 32u);
    EXPECT_FLOAT_EQ(value(3), (float) 'A');
    EXPECT_FLOAT_EQ(value(4), (float) 'B');
    EXPECT_FLOAT_EQ(value(5), 0.0f);
    EXPECT_EQ(param(6), 7338u + 32u);
    EXPECT_FLOAT_EQ(value(7), 7.0f);
    EXPECT_EQ(param(8), 40u);
    EXPECT_FLOAT_EQ(value(8), (float) ('H' + 256 * 'e'));
    EXPECT_FLOAT_EQ(value(10), (float) 'o');
    EXPECT_FLOAT_EQ(value(11), 0.0f);
}

struct ReplyCase
{
    const char* name;
    juce::uint32 command;
    juce::uint16 effect;
    juce::uint16 parameter;
    float value;
    juce::uint32 status;
    std::vector<juce::uint8> payload;
    int kind; // 0: no definition
    bool reachesHook;
    float expectedValue;
    int expectedInteger;
    const char* expectedText;
};

class RequestMixInReplies : public ::testing::TestWithParam<ReplyCase>
{
};

TEST_P(RequestMixInReplies, RouteDecodedValues)
{
    const auto& c = GetParam();
    FakeEffects effects;
    if (c.kind != 0)
        effects.definitions[{ c.effect, c.parameter }] = { c.kind, 0.0f, 1.0f, 0 };
    DeviceConversation comm(
        comm::CommContext { nullptr, &effects, nullptr, nullptr, nullptr, nullptr, effects::ApplyReplyValueRules });
    ReplyLog replies(comm);

    SysExTransaction t(3000);
    t.AddReply(CommandReply(c.command, c.effect, c.parameter, Bits(c.value), c.status, c.payload), 1);
    comm.ProcessCommandReply(&t);

    ASSERT_EQ(replies.values.size(), c.reachesHook ? 1u : 0u);
    if (!c.reachesHook)
        return;
    const auto& entry = replies.values[0];
    EXPECT_EQ(entry.effectId, c.effect);
    EXPECT_FLOAT_EQ(entry.value, c.expectedValue);
    EXPECT_EQ(entry.integerValue, c.expectedInteger);
    EXPECT_EQ(entry.text, juce::String(c.expectedText));
    // The rules read the block type of the reply's effect from the effect model.
    EXPECT_EQ(effects.blockTypesAsked, std::vector<juce::uint16> { c.effect });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RequestMixInReplies,
    ::testing::Values(
        ReplyCase { "TextValueInHundredths", 9, 1, 1318, 0.7f, 0, { '2', '5', '0' }, 0, true, 2.5f, 0, "250" },
        // A switch (kind 13) set to one half reads as on.
        ReplyCase { "KnownParameterTakesItsDefinitionsRules", 9, 5, 7, 0.5f, 0, {}, 13, true, 0.5f, 1, "" },
        ReplyCase { "UnknownParameterKeepsItsIntegerValue", 82, 5, 7, 0.49f, 0, {}, 0, true, 0.49f, 0, "" },
        // The amplifier's level read with its name from a Kestrel is the value itself (rounded, it would be 4).
        ReplyCase { "NamedReadKeepsItsLabel", 26, 5, 128, 3.7f, 0, { 'L', 'v' }, 2, true, 3.7f, 3, "Lv" },
        ReplyCase { "FailedStatusReachesNoHook", 9, 5, 7, 0.5f, 2, {}, 0, false, 0, 0, "" },
        ReplyCase { "LabelHighBytesBecomeSpaces", 26, 5, 7, 0.5f, 0, { 'A', 0xC3, 'B' }, 0, true, 0.5f, 0, "A B" }),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(RequestMixInRouting, StatusAndArgumentHooks)
{
    DeviceConversation comm(comm::CommContext {});
    ReplyLog replies(comm);
    for (const auto& reply : { CommandReply(81, 0, 0, 0, 4), CommandReply(34, 1, 77, 0), CommandReply(34, 1, 78, 0, 1),
                               CommandReply(200, 1, 2, 3) })
    {
        SysExTransaction t(3000);
        t.AddReply(reply, 1);
        comm.ProcessCommandReply(&t);
    }
    EXPECT_EQ(replies.statuses, std::vector<juce::uint32> { 4 });
    EXPECT_EQ(replies.arg2s, std::vector<juce::uint32> { 77 });
    EXPECT_EQ(comm.GetLastReplyArg2(), 77u);
}

TEST(RequestMixInRouting, WithoutEngineNothingIsSentOrQueued)
{
    FakeSettings settings;
    DeviceConversation comm(comm::CommContext { nullptr, nullptr, &settings, nullptr, nullptr });
    EXPECT_EQ(comm.SendMessage(enginetest::Frame(0x08)), nullptr);
    comm.SetParameter({ 5, 7, 82, 0.1f }, true, nullptr);
    comm.SetParameter({ 5, 7, 82, 0.2f }, true, nullptr);
    comm.PollTransactions();
    EXPECT_TRUE(comm.GetPending().empty());
    EXPECT_EQ(settings.suspend, 0);
}

TEST_F(RequestMixIn, PollHandsRepliesOverInOrderAndFreesThem)
{
    backend->SetResponder([this](const juce::MidiMessage& sent) {
        if (sent.getRawData()[5] == 0x08)
            backend->Deliver(enginetest::Frame(0x08, { 1, 2 }));
    });
    comm->SendMessage(enginetest::Frame(0x08));
    comm->SendMessage(enginetest::Frame(0x08));
    WaitUntilAllEnded();
    comm->PollTransactions();
    EXPECT_EQ(replies->others, (std::vector<int> { 0x08, 0x08 }));
    EXPECT_TRUE(comm->GetPending().empty());
}

TEST_F(RequestMixIn, DestroyingWithRequestsInFlightReturnsAtOnce)
{
    comm->SendMessage(enginetest::Frame(0x08));
    comm->SendMessage(enginetest::Frame(0x09));
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 1; }));
    comm.reset();
    RunPasses();
    clock.Advance(3001);
    RunPasses();
    // The engine frees both; the sanitizer build's leak check proves it.
}

TEST_F(RequestMixIn, BlockDataReachesItsHookWhenWhole)
{
    engine->SetSysExModel(16);
    juce::MidiMessage header, data, footer;
    comm::BlockDumpHeader fields;
    fields.blockId = 58;
    fields.valueCount = 2;
    comm::BuildBlockDumpHeader(header, 16, fields);
    comm::BuildBlockDumpData(data, 16, 2, { 5, 6 });
    footer = enginetest::Frame(0x76);
    backend->SetResponder([&](const juce::MidiMessage& sent) {
        if (sent.getRawData()[5] != 0x1F)
            return;
        for (const auto* reply : { &header, &data, &footer })
            backend->Deliver(*reply);
    });
    comm->RequestBlockData(58);
    WaitUntilAllEnded();
    comm->PollTransactions();
    EXPECT_EQ(replies->blocks, std::vector<int> { 58 });
    EXPECT_EQ(replies->blockValues, (std::vector<juce::uint32> { 5, 6 }));
    EXPECT_EQ(replies->blockBytes,
              (size_t) (header.getRawDataSize() + data.getRawDataSize() + footer.getRawDataSize()));
}
