/*
 * Runs a capture by polling: Refresh sends the requests, and the replies arrive through handlers
 * registered at construction. A status reply can set the state to Finished, which the next Refresh
 * turns into two fetch requests whose replies fill the samples and the dump separately. Curves
 * take two steps, a question for the revision and then a request for the values if it has changed.
 * Pending flags and time stamps hold back a repeated poll until a reply comes or kRetryMs has
 * passed.
 */
#include "ircapturejobs/CaptureSession.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/DumpRequests.h"
#include "comm/wire/SysExFunction.h"
#include "ir/CaptureCipher.h"
#include "ircapturejobs/CaptureReplyWalk.h"
#include <cstring>

namespace ircapturejobs
{
namespace
{
constexpr int kSubCommandByte = 6;

// The unsigned difference stays right when the millisecond counter wraps. A pending poll is due
// again after 3001 ms, not at exactly 3000.
bool Due(const CurvePoll& poll, juce::uint32 nowMs)
{
    return !poll.pending || nowMs - poll.stampMs > CaptureSession::kRetryMs;
}
}

CaptureSession::CaptureSession(const comm::CommContext& context, const ir::CaptureKey& key)
    : m_conversation(context), m_key(key)
{
    RegisterReplies();
}

void CaptureSession::RegisterReplies()
{
    auto& replies = m_conversation.Replies();
    // The hook is looked up when a reply arrives, so the owner may set or change it after
    // construction.
    const auto takeValue = [this](const comm::ParamValueEntry& entry) {
        if (onParamValue)
            onParamValue(entry);
    };
    replies.value.Register(takeValue);
    replies.readValue.Register(takeValue);
    replies.curveRevision.Register(
        [this](juce::uint32, juce::uint32 curve, juce::uint32 revision) { TakeCurveRevision(curve, revision); });
    replies.curveData.Register([this](juce::uint32, juce::uint32 curve, const juce::uint8* data, int count) {
        TakeCurve(curve, data, count);
    });
    replies.cabName.Register([this](const juce::String& name, juce::uint32 value) {
        if (onNameReadBack)
            onNameReadBack(name, value);
    });
    replies.otherFunction.Register([this](comm::SysExTransaction& transaction) { TakeCaptureReply(transaction); });
}

void CaptureSession::Open()
{
    m_lastCycleMs = 0;
    // A fresh record's revision of 0xFFFFFFFF differs from an ordinary reported one, so the values
    // are fetched again even if the device's curve has not changed. The status record and the
    // chosen slot are kept.
    for (auto& curve : m_curves)
        curve = CurvePoll {};
}

void CaptureSession::Refresh(juce::uint32 nowMs, juce::uint32 periodMs, bool lumen,
                             const std::function<void(juce::uint32)>& pollValues)
{
    if (periodMs != 0 && nowMs - m_lastCycleMs > periodMs)
    {
        m_lastCycleMs = nowMs;
        if (m_state != CaptureState::Started)
        {
            if (pollValues)
                pollValues(nowMs);
            PollCurves(nowMs);
        }
        PollStatus(nowMs);
    }
    // This stands outside the period test, so a result is fetched even when periodMs is 0. A
    // status reply handled by PollTransactions below is acted on in the next call.
    if (m_state == CaptureState::Finished)
        SendFetch(lumen);
    m_conversation.PollTransactions();
}

void CaptureSession::PollCurves(juce::uint32 nowMs)
{
    for (size_t curve = 0; curve < m_curves.size(); ++curve)
    {
        auto& poll = m_curves[curve];
        if (!Due(poll, nowMs))
            continue;
        poll.pending = true;
        poll.stampMs = nowMs;
        m_conversation.SendCommand34(kCaptureGraphId, static_cast<juce::uint32>(curve));
    }
}

void CaptureSession::PollStatus(juce::uint32 nowMs)
{
    if (m_statusPending && nowMs - m_lastStatusMs <= kRetryMs)
        return;
    m_statusPending = true;
    m_lastStatusMs = nowMs;
    SendSubCommand(kCaptureStatus);
}

// The old samples and dump go before the requests are sent, so a failed fetch leaves them empty
// instead of showing an earlier capture. Setting Idle at once keeps later cycles from sending the
// same fetch again.
void CaptureSession::SendFetch(bool lumen)
{
    m_samples.clear();
    m_dump.reset();
    SendSubCommand(lumen ? kFetchLumenCaptureData : kFetchCaptureData);
    SendSubCommand(lumen ? kFetchLumenDump : kFetchCabDump);
    m_state = CaptureState::Idle;
}

void CaptureSession::SendSubCommand(CaptureSubCommand sub)
{
    m_conversation.SendDumpRequest(comm::RequestIrCapture(m_conversation.EngineModel(), sub, 0));
}

void CaptureSession::StartTestOrCapture(bool capture)
{
    SendSubCommand(capture ? kRunCapture : kRunTest);
    // A test leaves the state as it is, so values and curves go on being polled while it runs.
    if (capture)
        m_state = CaptureState::Started;
}

void CaptureSession::SaveTo(const CaptureSlot& slot, const juce::String& nameField, juce::uint32 firmwareMajor)
{
    // The slot must be set first: CommitName takes its location from it, and so does the read-back
    // after the store is acknowledged.
    m_chosen = slot;
    CommitName(nameField, firmwareMajor);
    SendSubCommand(kStoreCapture);
}

void CaptureSession::CommitName(const juce::String& nameField, juce::uint32 firmwareMajor)
{
    if (!m_chosen)
        return;
    const auto model = m_conversation.GetCodec().model;
    m_conversation.SendMessage(
        BuildCaptureNameMessage(model, CaptureLocation(model, firmwareMajor, *m_chosen), CaptureNameOf(nameField)));
}

void CaptureSession::SendNameReadBack()
{
    if (!m_chosen)
        return;
    auto& codec = m_conversation.GetCodec();
    comm::CommandRecord record;
    record.commandId = codec.model >= 16 && codec.model <= 18 ? comm::CommandIds::kCabName : 0;
    // The read-back uses the plain row number, not the bank code of the name message: bank 3, slot
    // 5 is 3077 here even where that message carried 1029.
    record.arg3 = m_chosen->RowNumber();
    juce::MidiMessage message;
    if (comm::EncodeCommandMessage(codec, message, record))
        m_conversation.SendMessage(message);
}

// Reading the notice clears it, so each refusal is reported at most once.
bool CaptureSession::TakeMissingKeyNotice()
{
    const bool missing = m_missingKey;
    m_missingKey = false;
    return missing;
}

void CaptureSession::TakeCurveRevision(juce::uint32 curve, juce::uint32 revision)
{
    if (curve >= m_curves.size())
        return;
    auto& poll = m_curves[curve];
    // An unchanged revision also answers the poll, so the flag is cleared before the comparison;
    // otherwise the next poll would wait for the retry time.
    poll.pending = false;
    if (revision == poll.revision)
        return;
    poll.revision = revision;
    m_conversation.SendCommand35(kCaptureGraphId, curve);
}

// A reply shorter than the 128 values gives the values present; the rest read 0.
void CaptureSession::TakeCurve(juce::uint32 curve, const juce::uint8* data, int count)
{
    if (curve >= m_curves.size() || !onCurve)
        return;
    std::array<float, kCurveValueCount> values {};
    // The count is in floats, not bytes, and is held to 0 to 128 so that a longer reply cannot
    // overrun the array.
    const int present = data != nullptr ? juce::jlimit(0, kCurveValueCount, count) : 0;
    std::memcpy(values.data(), data, static_cast<size_t>(present) * sizeof(float));
    onCurve(static_cast<int>(curve), values);
}

void CaptureSession::TakeCaptureReply(comm::SysExTransaction& transaction)
{
    if (transaction.GetRequestFunction() != comm::FN_IR_CAPTURE_REQUEST)
        return;
    const int count = transaction.GetReplyCount();
    // An incomplete set of replies is ignored as a whole, since a dump or a data run can be
    // checked only when all its messages are there.
    if (count < 1 || count != transaction.GetExpectedReplies()
        || transaction.request.getRawDataSize() <= kSubCommandByte)
        return;
    // The sub-command is read from the request, as it decides how the replies are used.
    const int sub = transaction.request.getRawData()[kSubCommandByte] & 0x7F;
    std::vector<juce::MidiMessage> replies(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        if (!transaction.GetReply(i, replies[static_cast<size_t>(i)]))
            return;
    const auto walked = WalkCaptureReplies(replies);
    // A refused status reply leaves m_statusPending set, so the status is asked for again once
    // kRetryMs has passed.
    if (!walked.ok)
        return;
    switch (sub)
    {
        case kStoreCapture: SendNameReadBack(); break;
        case kFetchCabDump:
        // The dump is kept as the device sent it, ready for export; the walk above has already
        // checked that it parses.
        case kFetchLumenDump: transaction.CollectReplies(m_dump); break;
        case kFetchCaptureData: KeepSamples(walked.words, kStandardCaptureWords); break;
        case kFetchLumenCaptureData: KeepSamples(walked.words, kLumenCaptureWords); break;
        case kCaptureStatus:
            if (walked.status)
                TrackStatus(*walked.status);
            break;
        default: break;
    }
}

void CaptureSession::KeepSamples(const std::vector<uint32_t>& words, uint32_t wordCount)
{
    // The size is tested before the key, so data of the wrong length raises no missing-key notice.
    if (words.size() != wordCount)
        return;
    if (!m_key)
    {
        m_missingKey = true;
        return;
    }
    m_samples = CaptureSamplesOf(words, wordCount, m_key);
}

// The first status reply of the session fetches whatever the device holds when it is idle; later, a fall to 0
// means a test or capture has ended.
void CaptureSession::TrackStatus(int reported)
{
    // The old values are saved before being overwritten because the test below compares with them.
    // A first reply of 0 gives Finished, a second 0 changes nothing, and 2 followed by 0 gives
    // Finished again.
    const int oldReplies = m_statusReplies;
    const int oldStatus = m_status;
    m_previousStatus = oldStatus;
    m_status = reported;
    ++m_statusReplies;
    m_statusPending = false;
    if (reported == 0 && (oldReplies == 0 || oldStatus != 0))
        m_state = CaptureState::Finished;
}
}
