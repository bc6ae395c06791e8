#include "CaptureTestSupport.h"
#include "emulator/ParamValues.h"
#include "ircapturejobs/CaptureReplyWalk.h"

using capturetest::CaptureOverEngine;
using capturetest::SubCommands;
using ircapturejobs::CaptureState;

namespace
{
// A finished status reply handed to the session as the engine would.
void DeliverStatus(ircapturejobs::CaptureSession& session, int status)
{
    comm::SysExTransaction transaction(3000);
    transaction.request = comm::RequestIrCapture(comm::MODEL_KESTREL, ircapturejobs::kCaptureStatus, 0).request;
    transaction.AddReply(capturetest::ToMessage(emulator::BuildFrame(16, 0x64, { 0x40, static_cast<uint8_t>(status) })),
                         0);
    session.Conversation().Replies().otherFunction.Deliver(transaction);
}

void SetIrType(emulator::KestrelEmulator& device, int type)
{
    device.WithState([type](emulator::DeviceState& state) {
        const auto* param = emulator::EffectCatalogue::BuiltIn().FindParam(1, 37);
        ASSERT_NE(param, nullptr);
        for (float normalized = 0.0f; normalized <= 1.0f; normalized += 0.01f)
            if (emulator::IntegerValue(*param, normalized) == type)
            {
                state.deviceBlocks[1].values[0][37] = normalized;
                return;
            }
        FAIL() << "no value gives the type";
    });
}
}

// The status replies decide when the result is fetched: the first idle reply of the session, and every fall to
// idle after a busy one.
TEST(CaptureStatusTracking, FetchesOnTheFirstIdleReplyAndOnEveryFallToIdle)
{
    const struct
    {
        std::vector<int> statuses;
        int fetches;
    } cases[] = {
        { { 0, 5, 5, 0 }, 2 },
        { { 7, 7 }, 0 },
        { { 7, 0 }, 1 },
        { { 0, 0, 0 }, 1 },
    };
    for (const auto& c : cases)
    {
        ircapturejobs::CaptureSession session { comm::CommContext {}, std::nullopt };
        int fetches = 0;
        for (const int status : c.statuses)
        {
            DeliverStatus(session, status);
            EXPECT_EQ(session.GetStatus(), status);
            if (session.GetState() == CaptureState::Finished)
            {
                ++fetches;
                session.Refresh(1000, 0, false, nullptr);
                EXPECT_EQ(session.GetState(), CaptureState::Idle);
            }
        }
        EXPECT_EQ(fetches, c.fetches) << ::testing::PrintToString(c.statuses);
    }
}

// A capture runs on the emulated Kestrel: while it is busy only the status is asked for; once idle the
// samples and the cab dump are fetched and the samples are the device's, deciphered.
TEST_F(CaptureOverEngine, ACaptureIsFetchedOnceTheDeviceIsIdle)
{
    ASSERT_TRUE(CycleUntil([this] { return session->GetStatus() == 0 && session->GetState() == CaptureState::Idle; }));
    session->StartTestOrCapture(true);
    EXPECT_EQ(session->GetState(), CaptureState::Started);
    const int pollsBefore = valuePolls;
    const auto sent = Cycle();
    EXPECT_EQ(SubCommands(sent), (std::vector<int> { ircapturejobs::kRunCapture, ircapturejobs::kCaptureStatus }));
    EXPECT_EQ(capturetest::CommandCount(sent, 34), 0);
    EXPECT_EQ(valuePolls, pollsBefore);
    EXPECT_TRUE(session->IsBusy());

    std::vector<int> fetch;
    ASSERT_TRUE(CycleUntil([&] {
        if (session->GetState() == CaptureState::Finished)
            fetch = SubCommands(Cycle());
        return !fetch.empty();
    }));
    fetch.erase(std::remove(fetch.begin(), fetch.end(), ircapturejobs::kCaptureStatus), fetch.end());
    EXPECT_EQ(fetch, (std::vector<int> { ircapturejobs::kFetchCaptureData, ircapturejobs::kFetchCabDump }));
    ASSERT_TRUE(CycleUntil([this] { return !session->GetSamples().empty() && session->GetDump().getSize() > 0; }));

    const auto expected = emulator::CaptureSamples(1, ircapturejobs::kStandardCaptureWords);
    ASSERT_EQ(session->GetSamples().size(), expected.size());
    for (size_t i = 0; i < expected.size(); i += 97)
        EXPECT_EQ(session->GetSamples()[i], static_cast<double>(expected[i])) << i;
    const auto* dump = static_cast<const uint8_t*>(session->GetDump().getData());
    EXPECT_EQ(dump[5], 0x7A);
    EXPECT_EQ(dump[session->GetDump().getSize() - 1], 0xF7);
}

// A full-resolution IR type fetches with sub-commands 8 and 10 and gives 65536 samples.
TEST_F(CaptureOverEngine, AFullResolutionTypeFetchesTheLargeCapture)
{
    SetIrType(Device(), 2);
    ASSERT_TRUE(CycleUntil([this] { return session->GetStatus() == 0 && session->GetState() == CaptureState::Idle; }));
    session->StartTestOrCapture(false);
    std::vector<int> fetch;
    ASSERT_TRUE(CycleUntil(
        [&] {
            if (session->GetState() == CaptureState::Finished)
                fetch = SubCommands(Cycle(kPeriodMs + 1, true));
            return !fetch.empty();
        },
        100, true));
    fetch.erase(std::remove(fetch.begin(), fetch.end(), ircapturejobs::kCaptureStatus), fetch.end());
    EXPECT_EQ(fetch, (std::vector<int> { ircapturejobs::kFetchLumenCaptureData, ircapturejobs::kFetchLumenDump }));
    ASSERT_TRUE(
        CycleUntil([this] { return !session->GetSamples().empty() && session->GetDump().getSize() > 0; }, 100, true));
    EXPECT_EQ(session->GetSamples().size(), ircapturejobs::kLumenCaptureWords);
    EXPECT_EQ(static_cast<const uint8_t*>(session->GetDump().getData())[5], 0x5A);
}

// The poll part runs once per period; a pending fetch goes out on every call all the same.
TEST_F(CaptureOverEngine, PollsRunOncePerPeriodButAPendingFetchGoesOutAtOnce)
{
    constexpr juce::uint32 kRate3Ms = 300;
    const auto first = Cycle(kRate3Ms + 1, false, kRate3Ms);
    EXPECT_EQ(SubCommands(first), std::vector<int> { ircapturejobs::kCaptureStatus });
    EXPECT_EQ(capturetest::CommandCount(first, 34), 2);
    EXPECT_EQ(valuePolls, 1);

    DeliverStatus(*session, 0);
    const auto second = Cycle(250, false, kRate3Ms);
    EXPECT_EQ(SubCommands(second),
              (std::vector<int> { ircapturejobs::kFetchCaptureData, ircapturejobs::kFetchCabDump }));
    EXPECT_EQ(capturetest::CommandCount(second, 34), 0);
    EXPECT_EQ(valuePolls, 1);
}

// A curve is fetched when its revision changes, and only then; its values reach the owner by curve number.
TEST_F(CaptureOverEngine, ACurveIsFetchedOnlyWhenItsRevisionChanges)
{
    std::map<int, std::array<float, ircapturejobs::kCurveValueCount>> curves;
    session->onCurve = [&](int curve, const std::array<float, ircapturejobs::kCurveValueCount>& values) {
        curves[curve] = values;
    };
    // The first revision always fetches, once per curve; a revision answered late fetches in the next cycle.
    int firstFetches = capturetest::CommandCount(Cycle(), 35);
    for (int i = 0; i < 10 && curves.size() < 2; ++i)
        firstFetches += capturetest::CommandCount(Cycle(1), 35);
    EXPECT_EQ(firstFetches, 2) << "the first revision always fetches";
    ASSERT_EQ(curves.size(), 2u);
    // Before any test or capture the device has no curve to give: the owner gets the middle line.
    EXPECT_EQ(curves[1][5], 0.0f);

    curves.clear();
    const auto unchanged = Cycle();
    EXPECT_EQ(capturetest::CommandCount(unchanged, 34), 2);
    EXPECT_EQ(capturetest::CommandCount(unchanged, 35), 0);
    Cycle(1);
    EXPECT_TRUE(curves.empty());

    // A test bumps the revision: both curves are fetched again.
    session->StartTestOrCapture(false);
    ASSERT_TRUE(CycleUntil([&] { return curves.size() == 2; }));
    EXPECT_EQ(curves[1][5], emulator::CaptureSamples(1, ircapturejobs::kCurveValueCount)[5]);
}

// A curve reply shorter than 128 values gives the values present and zeros after them.
TEST(CaptureCurves, AShortReplyIsPaddedWithZeros)
{
    ircapturejobs::CaptureSession session { comm::CommContext {}, std::nullopt };
    std::array<float, ircapturejobs::kCurveValueCount> received {};
    received.fill(-1.0f);
    session.onCurve = [&](int, const std::array<float, ircapturejobs::kCurveValueCount>& values) { received = values; };
    const std::array<float, 3> values { 1.5f, 2.5f, 3.5f };
    session.Conversation().Replies().curveData.Deliver(36, 1, reinterpret_cast<const juce::uint8*>(values.data()), 3);
    EXPECT_EQ(received[2], 3.5f);
    EXPECT_EQ(received[3], 0.0f);
    EXPECT_EQ(received[127], 0.0f);
}

// Fetched capture data is kept only when every check passes.
TEST(CaptureReplyChecks, OnlyCompleteAndConsistentCaptureDataGivesSamples)
{
    emulator::KestrelEmulator device;
    device.SetCaptureKey(capturetest::TestKey());
    device.Respond(capturetest::CaptureRequest(ircapturejobs::kRunCapture));
    const auto good = device.Respond(capturetest::CaptureRequest(ircapturejobs::kFetchCaptureData));
    ASSERT_EQ(good.size(), 34u);

    device.Faults().badCaptureChecksum = true;
    const auto badChecksum = device.Respond(capturetest::CaptureRequest(ircapturejobs::kFetchCaptureData));
    device.Faults().badCaptureChecksum = false;

    // The last word dropped, the checksum made to fit: 8191 words.
    auto shortData = good;
    {
        std::vector<uint32_t> words;
        comm::ParseIrCaptureData(capturetest::ToMessage(shortData[32]), words);
        const uint32_t last = words.back();
        words.pop_back();
        emulator::Bytes body;
        emulator::AppendSeptets(body, static_cast<uint32_t>(words.size()), 2);
        for (const auto word : words)
            emulator::AppendSeptets(body, word, 5);
        shortData[32] = emulator::BuildFrame(16, 0x68, body);
        uint32_t checksum = 0;
        for (size_t i = 0; i < 5; ++i)
            checksum |= static_cast<uint32_t>(shortData[33][6 + i] & 0x7F) << (7 * i);
        emulator::Bytes footer;
        emulator::AppendSeptets(footer, checksum ^ last, 5);
        shortData[33] = emulator::BuildFrame(16, 0x69, footer);
    }
    auto foreign = good;
    foreign.insert(foreign.begin() + 5, emulator::BuildFrame(16, 0x7B, { 0, 0 }));

    const struct
    {
        const char* what;
        const emulator::Frames& frames;
        bool samples;
    } cases[] = {
        { "as sent", good, true },
        { "checksum one bit off", badChecksum, false },
        { "8191 words", shortData, false },
        { "a foreign function among them", foreign, false },
    };
    for (const auto& c : cases)
    {
        const auto walked = ircapturejobs::WalkCaptureReplies(capturetest::ToMessages(c.frames));
        const auto samples =
            ircapturejobs::CaptureSamplesOf(walked.words, ircapturejobs::kStandardCaptureWords, capturetest::TestKey());
        EXPECT_EQ(!samples.empty(), c.samples) << c.what;
    }
}

// Replies that do not number what the transaction expects, or data the key is missing for, leave the samples
// empty; a missing key is noticed once, by the session without it, while another session of the same process
// holds one.
TEST(CaptureReplyChecks, AWrongReplyCountOrAMissingKeyKeepsNoSamples)
{
    emulator::KestrelEmulator device;
    device.SetCaptureKey(capturetest::TestKey());
    device.Respond(capturetest::CaptureRequest(ircapturejobs::kRunCapture));
    const auto frames = device.Respond(capturetest::CaptureRequest(ircapturejobs::kFetchCaptureData));

    const auto deliver = [&](ircapturejobs::CaptureSession& session, int expected) {
        comm::SysExTransaction transaction(3000);
        transaction.request = comm::RequestIrCapture(comm::MODEL_KESTREL, ircapturejobs::kFetchCaptureData, 0).request;
        transaction.SetExpectedReplies(expected);
        for (const auto& frame : frames)
            transaction.AddReply(capturetest::ToMessage(frame), 0);
        session.Conversation().Replies().otherFunction.Deliver(transaction);
    };
    ircapturejobs::CaptureSession session { comm::CommContext {}, capturetest::TestKey() };
    deliver(session, static_cast<int>(frames.size()) + 1);
    EXPECT_TRUE(session.GetSamples().empty());
    deliver(session, static_cast<int>(frames.size()));
    EXPECT_EQ(session.GetSamples().size(), ircapturejobs::kStandardCaptureWords);

    ircapturejobs::CaptureSession keyless { comm::CommContext {}, std::nullopt };
    deliver(keyless, static_cast<int>(frames.size()));
    EXPECT_TRUE(keyless.GetSamples().empty());
    EXPECT_TRUE(keyless.TakeMissingKeyNotice());
    EXPECT_FALSE(keyless.TakeMissingKeyNotice());
    deliver(session, static_cast<int>(frames.size()));
    EXPECT_EQ(session.GetSamples().size(), ircapturejobs::kStandardCaptureWords);
    EXPECT_FALSE(session.TakeMissingKeyNotice());
}
