#pragma once
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/CommandRecord.h"
#include "device/jobs/JobLink.h"
#include <functional>
#include <optional>

namespace comm
{
class MidiProcessing;
}

namespace device
{
// The request machinery every background worker of the device shares: one transaction at a time, awaited in
// slices of 20 ms so that the worker's exit request is seen quickly. Runs on the worker thread only; the codec
// belongs to the worker and is shared by all its requests.
class WorkerRequests
{
public:
    static constexpr juce::uint32 kRequestTimeoutMs = 3000;
    static constexpr int kReplyWaitStepMs = 20;

    WorkerRequests(juce::Thread& worker, comm::MidiProcessing* engine, comm::SysExCodec& codec);

    // Waits for the transaction to end; told to exit, withdraws or cancels it. Returns the final state: 0 pending
    // (null transaction, or given up while the engine holds it), 1 complete, 2 failed or timed out, 3 cancelled.
    int WaitForReply(comm::SysExTransaction* transaction);
    // Submits one request and waits for its end; a request the engine still holds is abandoned to it.
    // onComplete sees the completed transaction before it is freed.
    int Transact(const juce::MidiMessage& request, std::optional<int> expectedReplies, juce::uint32 timeoutMs,
                 const std::function<void(const comm::SysExTransaction&)>& onComplete);
    // Sends the outgoing record as it is and returns the transaction's final state.
    int SendOutgoing(juce::uint32 timeoutMs, const std::function<void(const comm::SysExTransaction&)>& onComplete);
    // The outgoing record is filled by fill (arguments it does not set keep their previous values) and sent; true
    // when the request completed, reply then being its first reply.
    bool RequestReply(juce::uint32 commandId, const std::function<void(comm::CommandRecord&)>& fill,
                      juce::MidiMessage& reply, juce::uint32 timeoutMs = kRequestTimeoutMs);
    // The same, decoded into the codec's reply record: true when the reply's status is 0.
    bool RequestCommand(juce::uint32 commandId, const std::function<void(comm::CommandRecord&)>& fill,
                        juce::uint32 timeoutMs = kRequestTimeoutMs);
    // Hands every record (command id and arguments) to the engine at once, then waits for each in turn: the
    // engine sends the next the moment the last is answered, without this thread's wake-up in between. The
    // replies come in the records' order; told to exit, the requests not yet answered are withdrawn.
    std::vector<jobs::CommandReply> ExchangeCommands(const std::vector<comm::CommandRecord>& records,
                                                     juce::uint32 timeoutMs = kRequestTimeoutMs);
    bool ChangePreset(juce::uint32 preset);
    bool SavePreset(juce::uint32 preset, juce::uint32 timeoutMs = kRequestTimeoutMs);
    // Sends a block of SysEx messages through the engine's paced sender, each waiting for the acknowledgement of
    // the one before; true only when every message was sent and acknowledged. The sender is claimed in one step
    // (another owner's sequence is waited out); a block without a message fails at once.
    bool SendMultiMessageAndWait(const juce::MemoryBlock& bytes);
    // The command id for the codec's model: models 16 to 18 use the id, any other model 0.
    juce::uint32 ModelCommandId(juce::uint32 id) const;

    comm::SysExCodec& Codec() { return m_codec; }
    comm::MidiProcessing* Engine() const { return m_engine; }

private:
    juce::Thread& m_worker;
    comm::MidiProcessing* m_engine;
    comm::SysExCodec& m_codec;
};
}
