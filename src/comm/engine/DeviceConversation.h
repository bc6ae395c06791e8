#pragma once
#include "comm/engine/BlockValueQueries.h"
#include "comm/wire/CommandIds.h"
#include "comm/engine/CommContext.h"
#include "comm/engine/ParamSetRequest.h"
#include "comm/engine/ParameterAction.h"
#include "comm/engine/ReplyHandlers.h"
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/CommandRecord.h"
#include "comm/wire/DumpRecords.h"
#include "comm/wire/DumpRequests.h"
#include <juce_data_structures/juce_data_structures.h>
#include <array>
#include <optional>
#include <vector>

namespace comm
{
// The conversation of one panel (or control) with the device, which the panel owns: sends the panel's requests
// through the engine, keeps its transactions in submission order, coalesces fast streams of one parameter, records
// undo steps, and hands the replies to the handlers the panel registered when the panel polls. Message thread only.
class DeviceConversation
{
public:
    explicit DeviceConversation(const CommContext& context);
    virtual ~DeviceConversation();
    DeviceConversation(const DeviceConversation&) = delete;
    DeviceConversation& operator=(const DeviceConversation&) = delete;

    // Message thread (the heartbeat): hands every ended transaction to the reply handlers, oldest first, after the
    // owner's ReplyHandlers::repliesDue.
    void PollTransactions();
    void CancelPending();

    // Ends a pass over the replies: releases the last transaction taken, sends the values that waited for their
    // slot and tells the owner (ReplyHandlers::repliesTaken).
    void FinishReplies();

    // The collaborators the owner keeps itself, made after the conversation: its link to the effect model, to the
    // settings, to the device model.
    void UseEffectModel(CommEffectModel* effects) { m_context.effects = effects; }
    void UseSettings(CommSettings* settings) { m_context.settings = settings; }
    void UseDeviceModel(CommDeviceModel* device) { m_context.device = device; }

    // The handlers of the replies this component reads, registered by its owner: PollTransactions delivers to them.
    ReplyHandlers& Replies() { return m_replies; }
    const ReplyHandlers& Replies() const { return m_replies; }

    // Sends the set, merged with the next ones of the same parameter when coalesce is true; with an undo manager,
    // as an undoable step (ParameterAction::Record), which sends it through here without one. Virtual for a test's
    // double that keeps the sets instead.
    virtual void SetParameter(const ParamSetRequest& request, bool coalesce, juce::UndoManager* undoManager);
    // A gesture of the player (a knob or slider drag, from press to release) is one undo step of undoManager, however
    // slowly it moves.
    void BeginUndoGesture(juce::UndoManager& undoManager);
    void EndUndoGesture();
    void WriteControlRecord(const PerformCtrlRecord& record);
    void ProcessCommandReply(SysExTransaction* transaction);

    // Null when there is no engine. The component shares the transaction with the engine until it
    // has handled the outcome.
    SysExTransaction* SendMessage(const juce::MidiMessage& message);
    // A dump request, its transaction starting with the reply count the request fixes.
    SysExTransaction* SendDumpRequest(const DumpRequest& dump);
    void SendCommand25(juce::uint32 arg1, juce::uint32 arg2);
    void SendCommand26(juce::uint32 arg1, juce::uint32 arg2);
    void SendCommand27(juce::uint32 arg1, juce::uint32 arg2);
    void SendCommand28(juce::uint32 arg1, juce::uint32 arg2);
    void SendCommand57(juce::uint32 arg1, juce::uint32 arg2);
    void SendCommand34(juce::uint32 arg1, juce::uint32 arg2);
    void SendCommand35(juce::uint32 arg1, juce::uint32 arg2);
    void SendCommand(juce::uint32 arg1, juce::uint32 arg3, juce::uint32 arg2);
    void RequestBlockData(int blockId);
    void SendControlChange(juce::uint32 controller);
    void QueueParameterSet(const ParamSetRequest& request, juce::uint32 slot);
    // Sends every value still waiting to be merged at once and frees the slots: the next value of any
    // parameter starts a new merge.
    void FlushCoalescing();
    void SendNameCommand(juce::uint32 effectId, juce::uint32 firstParameterId, const juce::String& name);
    // The periodic block-value query: asks for the change counter of every due block of the set.
    void SetBlockValueQueries(BlockValueQueries* queries) { m_blockQueries = queries; }
    void QueryBlockValues();

    const std::vector<TransactionPtr>& GetPending() const { return m_pending; }
    SysExCodec& GetCodec() { return m_codec; }
    const SysExCodec& GetCodec() const { return m_codec; }
    // The model byte the engine frames the connected device's requests with (the first model before any
    // device was identified, and without an engine).
    juce::uint8 EngineModel() const;
    juce::uint32 GetLastReplyArg2() const { return m_lastReplyArg2; }

    static constexpr juce::uint32 requestTimeoutMs = 3000;
    static constexpr juce::uint32 valueCommand = CommandIds::kSetValueAsPanel;

private:
    CommContext m_context;
    std::vector<TransactionPtr> m_pending;
    SysExCodec m_codec;
    std::array<juce::uint8, 512> m_replyBuffer {};
    juce::uint32 m_lastReplyArg2 = 0;
    // The undo step last recorded, which a step of the same parameter soon after joins: kept by ParameterAction.
    ParameterAction m_lastAction;
    bool m_undoGesture = false;
    BlockValueQueries* m_blockQueries = nullptr;

    // A transaction of this component's that has ended, and how it ended.
    struct EndedRequest
    {
        SysExTransaction* transaction = nullptr;
        int state = SysExTransaction::Cancelled;
    };
    struct Slot
    {
        bool counted = false;
        ParamSetRequest queued { 0, 0xFFFF, 0, 0.0f };
        SysExTransaction* inFlight = nullptr;
        ParamSetRequest inFlightRequest;
    };

    // Writes the command id (by model), arg1 and arg2 (and arg3 when given) and sends.
    SysExTransaction* SendRecord(juce::uint32 commandId, juce::uint32 arg1, juce::uint32 arg2,
                                 const juce::uint32* arg3);
    SysExTransaction* SendFixedCommand(juce::uint32 commandId, juce::uint32 arg1, juce::uint32 arg2);
    SysExTransaction* SendParameter(const ParamSetRequest& request);
    SysExTransaction* Submit(TransactionPtr transaction);
    // Queues on the slot when its request in flight has the same target; otherwise sends at once.
    void SendOrQueue(const ParamSetRequest& request, Slot& slot);
    // Sends at once; a free slot takes the request as its one in flight.
    void SendAndOccupy(const ParamSetRequest& request, Slot& slot);
    void QueueOnSlot(const ParamSetRequest& request, Slot& slot);
    void SendQueuedValue(Slot& slot);
    // Forgets the slot's waiting value and gives back its hold on the refresh.
    void DropQueuedValue(Slot& slot);
    // One step of a pass over the replies: the oldest transaction when it has ended, taken off the pending list (the
    // one taken before is released first); none while the oldest still waits.
    std::optional<EndedRequest> TakeEndedRequest();
    // Hands the request to the reply handlers (a timed-out one that asked for it warns).
    void HandleEnded(const EndedRequest& ended);
    void ReleaseTransaction(SysExTransaction* transaction);
    void ReleaseTaken();
    // The command id of a well-formed command reply in the range this component handles.
    static std::optional<juce::uint32> CommandIdOf(const juce::MidiMessage& reply);
    // Hands the parameter value a value reply carries to the handler of its kind, the effect model's rules applied on
    // the way (ValueReplyRoute).
    void ReadValueReply(const juce::MidiMessage& reply, juce::uint32 commandId);

    ReplyHandlers m_replies;
    std::array<Slot, 2> m_slots;
    // Held from TakeEndedRequest until the next take or FinishReplies.
    TransactionPtr m_taken;

    // A read of a parameter sent ahead of a change to it, and the start of the change's undo step it tells.
    struct StartRead
    {
        const SysExTransaction* read = nullptr;
        juce::uint16 effectId = 0;
        juce::uint16 parameterId = 0;
        std::weak_ptr<ParameterAction::Start> start;
    };
    // Reads the parameter's value and its text from the device: once the owner has handled the reply, the value
    // it tells is the step's start (none when the read failed), and an undo that waited for it sets it.
    void ReadStartOfStep(juce::uint16 effectId, juce::uint16 parameterId, const ParameterAction::StepStart& start);
    void TakeStartOfStep(SysExTransaction* transaction);
    // The value a completed read of one parameter answered, the effect model's rules applied; none for another
    // answer.
    std::optional<ParamValueEntry> ReadAnswerOf(SysExTransaction& read);
    // Tells the player that undoing a step left the parameter as it was: the device never told where it started.
    void TellStepNotUndone() const;
    std::vector<StartRead> m_startReads;

    // Records the undo steps: reads the context and keeps the last step.
    friend class ParameterAction;
};
}
