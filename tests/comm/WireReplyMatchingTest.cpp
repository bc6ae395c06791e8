/*
 * Checks how an arriving message is matched with the request in flight, and how dump headers,
 * footers and acknowledgements change the number of replies that request waits for. Match wraps a
 * single decision for the table tests, whereas CompletesAfter feeds a whole sequence and carries
 * the held and expected counts from one message to the next. An expected count of -1 means that
 * the number is still open.
 */
#include "WireDumpFixtures.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/ReplyMatching.h"
#include <gtest/gtest.h>

using namespace comm;
using namespace wiretest;

namespace
{
// Flips the low bit of the checksum, the last byte before the closing F7, so the rest of the
// message stays as it was and the byte stays within 7 bits.
juce::MidiMessage Corrupt(juce::MidiMessage message)
{
    std::vector<uint8_t> bytes = Bytes(message);
    bytes[bytes.size() - 2] ^= 0x01;
    return Msg(bytes);
}

// The defaults describe a plain request with no reply yet and one awaited. currentModel is the
// connected device's model, which may differ from the model inside the messages.
ReplyDecision Match(const juce::MidiMessage& reply, const juce::MidiMessage& request, int held = 0, int expected = 1,
                    uint8_t currentModel = 16)
{
    // The transaction lives only for this call, so the decision must not be expected to refer back
    // to it.
    const InFlightTransaction t { request, held, expected };
    return MatchReply(reply, &t, currentModel);
}

struct MatchCase
{
    const char* name;
    juce::MidiMessage request;
    juce::MidiMessage reply;
    bool isReply;
};

// The id is set in the codec's own outgoing command, which is then also the command that gets
// encoded.
juce::MidiMessage Command(uint32_t id)
{
    SysExCodec codec;
    codec.outgoing.commandId = id;
    juce::MidiMessage out;
    EncodeCommandMessage(codec, out, codec.outgoing);
    return out;
}

TEST(WireReplyMatching, WhichMessagesAnswerWhichRequests)
{
    const auto probe = Frame(MODEL_ANY, FN_PROBE);
    // An acknowledgement (0x64) names the function it answers in its first body byte: 0x12, 0x00
    // answers request 0x12, 0x13, 0x00 does not, and 0x12 alone is too short to count. For model 7
    // the checksum matters by function: a 0E reply passes with a wrong one, while 29 and 77 do
    // not.
    const std::vector<MatchCase> cases = {
        { "command, same id", Command(39), Command(39), true },
        { "command, other id", Command(39), Command(40), false },
        { "firmware reply", Frame(16, 0x08), Frame(16, 0x08, { 1, 2 }), true },
        { "firmware reply to other request", Frame(16, 0x47), Frame(16, 0x08, { 1, 2 }), false },
        { "ack of the request", Frame(16, 0x12, { 1 }), Frame(16, 0x64, { 0x12, 0x00 }), true },
        { "ack of another function", Frame(16, 0x12, { 1 }), Frame(16, 0x64, { 0x13, 0x00 }), false },
        { "probe reply", probe, Frame(16, 0x64, { 0x00, 0x00 }), true },
        { "ack too short", Frame(16, 0x12, { 1 }), Frame(16, 0x64, { 0x12 }), false },
        { "preset data to preset request", Frame(16, 0x03, { 0, 1, 0 }), Frame(16, 0x78, { 0, 0 }), true },
        { "preset data to cab request", Frame(16, 0x19, { 0, 0 }), Frame(16, 0x78, { 0, 0 }), false },
        { "cab data to 0x44", Frame(16, 0x44), Frame(16, 0x7B, { 0, 0 }), true },
        { "wrong checksum", Command(39), Corrupt(Command(39)), false },
        { "function 02 from current model", Frame(16, 0x02), Frame(16, 0x02), false },
        { "older 0E with wrong checksum", Frame(7, 0x0E), Corrupt(Frame(7, 0x0E, { 1 })), true },
        { "older 0D never a reply", Frame(7, 0x0D), Frame(7, 0x0D), false },
        { "older 29 answers 0E", Frame(7, 0x0E), Frame(7, 0x29), true },
        { "older 29 with wrong checksum", Frame(7, 0x0E), Corrupt(Frame(7, 0x29)), false },
        { "older 77 with wrong checksum", Frame(7, 0x46), Corrupt(Frame(7, 0x77)), false },
        { "older 77 answers 46", Frame(7, 0x46), Frame(7, 0x77), true },
        { "older 7D never", Frame(7, 0x7D), Frame(7, 0x7D), false },
        { "foreign maker 08", Frame(16, 0x08), MsgHex("F0 43 10 4C 08 00 F7"), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Match(c.reply, c.request).isReply, c.isReply) << c.name;
}

TEST(WireReplyMatching, NothingInFlightOrTooShort)
{
    // Without a transaction the answer is no, and the null pointer is never followed.
    EXPECT_FALSE(MatchReply(Command(39), nullptr, 16).isReply);
    // These five bytes end with the model, so there is no function byte to compare with the
    // request.
    EXPECT_FALSE(Match(MsgHex("F0 00 6E 2B 10"), Frame(16, 0x08)).isReply);
    // A request that is no frame has function 0: a command reply cannot answer it.
    EXPECT_FALSE(Match(Command(39), MsgHex("F0 F7")).isReply);
}

struct CountCase
{
    const char* name;
    juce::MidiMessage request;
    juce::MidiMessage header;
    int held;
    int expected;
};

TEST(WireReplyMatching, DumpHeadersSetTheReplyCount)
{
    // The count is header, data messages and footer, plus the replies already held. Lengths come
    // in 7-bit parts, low part first: 3000 is 56 + 23 * 128. Presets carry 1024 words per data
    // message, so 3000 words need 3 and the count is 5. Cabs carry 256 values, so 257 need 2 and
    // the count is 4. A NAM header gives no length and opens the count, until the footer closes it
    // at held + 1.
    const std::vector<CountCase> cases = {
        { "preset 3000 words", Frame(16, 0x03), Frame(16, 0x77, { 0, 1, 3000 & 0x7F, 3000 >> 7, 0 }), 0, 5 },
        { "preset 2048 words", Frame(16, 0x03), Frame(16, 0x77, { 0, 1, 0, 16, 0 }), 0, 4 },
        { "preset 0 words", Frame(16, 0x03), Frame(16, 0x77, { 0, 1, 0, 0, 0 }), 0, 2 },
        { "preset after an ack", Frame(16, 0x03), Frame(16, 0x77, { 0, 1, 0, 16, 0 }), 1, 5 },
        { "cab 257 values", Frame(16, 0x19), Frame(16, 0x7A, { 3, 0, 257 & 0x7F, 2 }), 0, 4 },
        { "lumen 1024 values", Frame(16, 0x1A), Frame(16, 0x5A, { 0, 0, 0, 0, 8, 0 }), 0, 6 },
        { "IR capture 16384 values", Frame(16, 0x40), Frame(16, 0x67, { 1, 0, 0 }), 0, 66 },
        { "block 300 values", Frame(16, 0x1F), Frame(16, 0x74, { 5, 0, 300 & 0x7F, 2 }), 0, 4 },
        { "system 2049 bytes", Frame(16, 0x43), Frame(16, 0x51, { 2049 & 0x7F, 2049 >> 7, 0 }), 0, 5 },
        { "NAM header opens", Frame(16, 0x1C), Frame(16, 0x54, { 1 }), 0, -1 },
        { "NAM footer closes", Frame(16, 0x1C), Frame(16, 0x56), 41, 42 },
        { "older block header", Frame(7, 0x1F), Frame(7, 0x74, { 5, 0, 0, 1, 0 }), 0, 5 },
        { "older system header", Frame(7, 0x43), Frame(7, 0x61, { 0, 1, 0 }), 0, 4 },
        { "older 32", Frame(7, 0x12), Frame(7, 0x32, { 0, 5, 0 }), 0, 7 },
    };
    for (const auto& c : cases)
    {
        // The count going in is 3, which no row expects as its result, so a count left unchanged
        // would show up.
        const ReplyDecision decision = Match(c.header, c.request, c.held, 3);
        EXPECT_TRUE(decision.isReply) << c.name;
        EXPECT_TRUE(decision.changesExpected) << c.name;
        EXPECT_EQ(decision.expectedReplies, c.expected) << c.name;
    }
}

TEST(WireReplyMatching, HeaderThatAnswersNothingChangesNoCount)
{
    const auto presetHeader = Frame(16, 0x77, { 0, 1, 0, 16, 0 });
    const ReplyDecision decision = Match(presetHeader, Command(39));
    EXPECT_FALSE(decision.isReply);
    EXPECT_FALSE(decision.changesExpected);

    // A NAM footer must not close the count of a preset request that is waiting for 18 replies.
    const ReplyDecision nam = Match(Frame(16, 0x56), Frame(16, 0x03), 4, 18);
    EXPECT_FALSE(nam.changesExpected);
}

TEST(WireReplyMatching, HeaderTooShortForItsLengthCountsAsEmpty)
{
    // The length takes three bytes but the body has one. It is read as 0, which leaves just header
    // and footer, 2 replies.
    const ReplyDecision decision = Match(Frame(16, 0x51, { 5 }), Frame(16, 0x43));
    EXPECT_TRUE(decision.isReply);
    EXPECT_EQ(decision.expectedReplies, 2);
}

TEST(WireReplyMatching, AcknowledgementInsideADumpDoesNotCompleteItEarly)
{
    const auto cabRequest = Frame(16, 0x19, { 3, 0 });
    const auto ack = Frame(16, 0x64, { 0x19, 0x00 });

    // Cab dump of 256 values: header, one data message, footer = 3 replies; an ack after the header
    // makes it 4, so the footer still arrives before completion.
    const ReplyDecision afterHeader = Match(ack, cabRequest, 1, 3);
    EXPECT_TRUE(afterHeader.isReply);
    EXPECT_TRUE(afterHeader.changesExpected);
    EXPECT_EQ(afterHeader.expectedReplies, 4);

    // Ack first: the header counts it among the replies held.
    const ReplyDecision header = Match(Frame(16, 0x7A, { 3, 0, 0, 2 }), cabRequest, 1, 11);
    // 0 + 2 * 128 is 256 values, so the dump is 3 messages, and the one held acknowledgement makes
    // 4. The earlier count of 11 is replaced, not added to.
    EXPECT_EQ(header.expectedReplies, 4);

    // A plain request completes with its ack; an open count stays open.
    EXPECT_FALSE(Match(Frame(16, 0x64, { 0x12, 0x00 }), Frame(16, 0x12, { 1 })).changesExpected);
    EXPECT_FALSE(Match(Frame(16, 0x64, { 0x40, 0x00 }), Frame(16, 0x40, { 2, 0 }), 0, 1).changesExpected);
    EXPECT_FALSE(Match(Frame(16, 0x64, { 0x1C, 0x00 }), Frame(16, 0x1C), 1, -1).changesExpected);
}

// Feeds replies to a transaction the way the engine does; returns how many were attached when it
// completed (the count reached its expected replies), or -1 when it never did.
int CompletesAfter(const juce::MidiMessage& request, int expected, const std::vector<juce::MidiMessage>& arriving)
{
    int held = 0;
    for (const auto& message : arriving)
    {
        // held leaves out the message being judged, so a footer arriving with 41 held sets the
        // count to 42.
        const InFlightTransaction t { request, held, expected };
        const ReplyDecision decision = MatchReply(message, &t, 16);
        // A message that answers nothing neither adds to the replies held nor touches the expected
        // count.
        if (!decision.isReply)
            continue;
        // The new count must be in place before the comparison below. A NAM footer changes -1 to
        // 42, and the same message then brings held to 42 and completes the transaction.
        if (decision.changesExpected)
            expected = decision.expectedReplies;
        if (++held == expected)
            return held;
    }
    return -1;
}

TEST(WireReplyMatching, DumpsCompleteAtTheirFooter)
{
    const auto cab = IrDump(16, Values(700), false);
    const auto ack = Frame(16, FN_STATUS, { 0x19, 0x00 });
    const auto cabRequest = Frame(16, 0x19, { 3, 0 });
    // The acknowledgement goes in at each place up to just before the footer. Behind the footer it
    // would come after completion. With 700 values the cab has 3 data messages, 5 messages in all,
    // so each run must end at 6.
    for (size_t ackAt = 0; ackAt <= cab.size() - 1; ++ackAt)
    {
        auto arriving = cab;
        arriving.insert(arriving.begin() + static_cast<std::ptrdiff_t>(ackAt), ack);
        EXPECT_EQ(CompletesAfter(cabRequest, 10, arriving), static_cast<int>(arriving.size())) << ackAt;
    }

    const auto preset = PresetDump(16, Words(3000));
    auto withStrangers = preset;
    // The cab data goes in first, between messages of the preset, and the command then goes ahead
    // of everything. Both are skipped, so the 5 messages of the preset still complete it.
    withStrangers.insert(withStrangers.begin() + 2, Frame(16, 0x7B, { 0, 0 }));
    withStrangers.insert(withStrangers.begin(), Command(39)); // answers nothing here
    EXPECT_EQ(CompletesAfter(Frame(16, 0x03, { 0, 1, 0 }), 18, withStrangers), 5);

    std::vector<juce::MidiMessage> nam = { Frame(16, 0x54) };
    for (int i = 0; i < 40; ++i)
        nam.push_back(Frame(16, 0x55, { 1 }));
    nam.push_back(Frame(16, 0x56));
    // The starting count of 3 has to give way when the header arrives, or the transaction would
    // end at the second data message instead of at the footer, the 42nd.
    EXPECT_EQ(CompletesAfter(Frame(16, 0x1C, { 0, 1, 0 }), 3, nam), 42);
}

TEST(WireReplyMatching, OlderPrefixCountsItsItems)
{
    // Preset count of model 16 is 18, bits 0 and 2 set: 18 + 2 * 10 + 1.
    const ReplyDecision decision = Match(Frame(7, 0x46, { 0x05, 0 }), Frame(7, 0x46), 0, 1, 16);
    // The item count follows the connected model, given as the last argument, although the prefix
    // itself comes from model 7.
    EXPECT_EQ(decision.expectedReplies, 39);
    EXPECT_EQ(Match(Frame(7, 0x46, { 0x01, 0 }), Frame(7, 0x46), 0, 1, 6).expectedReplies, 66 + 66 + 1);
    // For model 9 no preset count is available, so the number of replies stays open.
    EXPECT_EQ(Match(Frame(7, 0x46, { 0x01, 0 }), Frame(7, 0x46), 0, 1, 9).expectedReplies, -1);
}
}
