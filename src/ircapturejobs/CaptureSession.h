#pragma once
#include "comm/engine/DeviceConversation.h"
#include "ir/CaptureCipher.h"
#include "ircapturejobs/CaptureRequests.h"
#include "ircapturejobs/CaptureSaveMessages.h"
#include <array>
#include <functional>
#include <vector>

namespace ircapturejobs
{
// The capture's state as the editor tracks it.
enum class CaptureState
{
    Idle, // nothing to fetch
    Started, // a capture was asked for; values and curves are not polled while it runs
    Finished // the device went idle: the next cycle fetches the result
};

// One capture curve's poll record.
struct CurvePoll
{
    bool pending = false;
    juce::uint32 stampMs = 0;
    juce::uint32 revision = 0xFFFFFFFF;
};

// The device side of the capture wizard: starts tests and captures, polls the device's capture status and its
// two curves, fetches the result when the device has finished (the raw samples and the device's cab dump),
// and stores a capture in a user cab slot. Every request is a transaction with a 3000 ms time-out and no
// alert; a missing or bad reply is dropped and the poll asks again. Message thread only.
class CaptureSession
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    static constexpr juce::uint32 kRetryMs = 3000;

    // The key deciphers the fetched capture data; without one the samples are refused with a notice.
    CaptureSession(const comm::CommContext& context, const ir::CaptureKey& key);

    // A new opening of the wizard: the next cycle polls at once and every curve is asked for afresh.
    void Open();

    // One visible cycle at nowMs. When more than periodMs (0: never) has passed since the last poll, the
    // owner's values are polled through pollValues (not while a capture runs), then the curves and the
    // status; a finished capture is fetched on every call, as full resolution when lumen. The replies are
    // then handed to the hooks.
    void Refresh(juce::uint32 nowMs, juce::uint32 periodMs, bool lumen,
                 const std::function<void(juce::uint32 nowMs)>& pollValues);

    // Test (sub-command 1) or capture (2, the state becomes Started).
    void StartTestOrCapture(bool capture);

    // Stores the capture in slot under the name: the name message for the slot's location, then the store
    // request; its acknowledgement asks for the stored name back.
    void SaveTo(const CaptureSlot& slot, const juce::String& nameField, juce::uint32 firmwareMajor);
    // The name field committed its text: the slot chosen last is renamed; nothing before a first save.
    void CommitName(const juce::String& nameField, juce::uint32 firmwareMajor);

    int GetStatus() const { return m_status; }
    bool IsBusy() const { return m_status != 0; }
    CaptureState GetState() const { return m_state; }
    const std::vector<double>& GetSamples() const { return m_samples; }
    const juce::MemoryBlock& GetDump() const { return m_dump; }
    const ir::CaptureKey& GetKey() const { return m_key; }
    const std::optional<CaptureSlot>& GetChosenSlot() const { return m_chosen; }
    const CurvePoll& GetCurvePoll(int curve) const
    {
        jassert(static_cast<size_t>(curve) < m_curves.size());
        return m_curves[static_cast<size_t>(curve)];
    }
    // True once after fetched samples could not be deciphered for want of the cipher key.
    bool TakeMissingKeyNotice();

    // The owner's hooks; empty ones are skipped.
    std::function<void(const comm::ParamValueEntry&)> onParamValue;
    std::function<void(int curve, const std::array<float, kCurveValueCount>& values)> onCurve;
    std::function<void(const juce::String& name, juce::uint32 value)> onNameReadBack;

private:
    // The replies the session reads, registered with its requests.
    void RegisterReplies();
    void TakeCurveRevision(juce::uint32 curve, juce::uint32 revision);
    void TakeCurve(juce::uint32 curve, const juce::uint8* data, int count);
    // The replies of a capture request: what the sub-command answered.
    void TakeCaptureReply(comm::SysExTransaction& transaction);
    void SendSubCommand(CaptureSubCommand sub);
    void PollCurves(juce::uint32 nowMs);
    void PollStatus(juce::uint32 nowMs);
    void SendFetch(bool lumen);
    void TrackStatus(int reported);
    void KeepSamples(const std::vector<uint32_t>& words, uint32_t wordCount);
    void SendNameReadBack();

    // The session's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    juce::uint32 m_lastCycleMs = 0;
    bool m_statusPending = false;
    juce::uint32 m_lastStatusMs = 0;
    int m_statusReplies = 0;
    int m_previousStatus = 0;
    int m_status = 0;
    CaptureState m_state = CaptureState::Idle;
    std::vector<double> m_samples;
    juce::MemoryBlock m_dump;
    std::array<CurvePoll, kCaptureCurveCount> m_curves {};
    std::optional<CaptureSlot> m_chosen;
    const ir::CaptureKey m_key;
    bool m_missingKey = false;
};
}
