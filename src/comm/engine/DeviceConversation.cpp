/*
 * Sends requests to the device and hands the replies to the handlers in m_replies. A send wraps
 * its message in a transaction that goes into m_pending and on to the engine; PollTransactions
 * later takes ended ones off the front, reads them by function and command id, and releases them.
 * Parameter values also pass through slots, where a newer value replaces one still waiting behind
 * a request for the same target. Releasing a transaction frees its slot and settles an undo step
 * that waited for its start value. Without an engine nothing is sent.
 */
#include "comm/engine/DeviceConversation.h"
#include "comm/engine/TransactionDump.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/ValueReplyRoute.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/CommandReplyDecoders.h"
#include "comm/wire/DumpRequests.h"
#include "comm/wire/FloatWord.h"
#include "comm/wire/SysExFunction.h"
#include <algorithm>
#include <utility>

namespace comm
{
namespace
{
// Replies to these ids go to ReadParamValueReply, while the other value replies are decoded in
// ReadValueReply itself, so adding an id here also changes how its replies are read.
bool IsValueWriteCommand(juce::uint32 commandId)
{
    return (commandId >= CommandIds::kSetValue && commandId <= CommandIds::kLastValueCommand)
           || commandId == CommandIds::kSetValueAsPanel;
}

// Every value command, and the reads of a value with its name, of its live value and of its index.
bool CarriesValue(juce::uint32 commandId)
{
    return IsValueWriteCommand(commandId) || commandId == CommandIds::kReadValue || commandId == CommandIds::kGetValue
           || commandId == CommandIds::kGetInteger;
}

// The first min(length, 32) payload bytes as a zero-ended label, bytes of 0x80 and above as spaces.
void FillLabel(const CommandRecord& record, char (&label)[32])
{
    std::fill(std::begin(label), std::end(label), 0);
    // At most 32 bytes are copied and the last one is then overwritten with zero, so 31 characters
    // can survive: a 40-byte payload gives a count of 32, and index 31 becomes the terminator.
    const auto count = juce::jmin((juce::uint32) sizeof(label), record.payloadLength);
    for (juce::uint32 i = 0; i < count; ++i)
        label[i] = (char) (record.payload[i] >= 0x80 ? 0x20 : record.payload[i]);
    label[sizeof(label) - 1] = 0;
}
}

DeviceConversation::DeviceConversation(const CommContext& context) : m_context(context)
{
    m_codec.model = MODEL_KESTREL;
}

// Uses both the settings and the engine, so they must outlive the conversation.
DeviceConversation::~DeviceConversation()
{
    // A value still waiting holds the polls back: it goes with its panel, and so does its hold.
    for (auto& slot : m_slots)
        DropQueuedValue(slot);
    // The engine keeps its own reference to what it still holds and drops it when it lets go.
    auto* engine = m_context.engine;
    if (engine != nullptr && !m_pending.empty())
    {
        engine->CancelTransactions(m_pending);
        engine->RequestPurge();
    }
}

// Puts the transaction into m_pending before the engine sees it, so the list keeps submission
// order and holds a reference even if the request ends at once. The returned pointer is borrowed:
// it is good until the transaction has been taken off the list and released.
SysExTransaction* DeviceConversation::Submit(TransactionPtr transaction)
{
    jassert(transaction != nullptr);
    if (m_context.engine == nullptr)
        return nullptr;
    m_pending.push_back(transaction);
    m_context.engine->SubmitTransaction(transaction);
    return transaction.get();
}

SysExTransaction* DeviceConversation::SendMessage(const juce::MidiMessage& message)
{
    if (m_context.engine == nullptr)
        return nullptr;
    auto transaction = std::make_shared<SysExTransaction>(requestTimeoutMs);
    transaction->request = message;
    return Submit(std::move(transaction));
}

SysExTransaction* DeviceConversation::SendDumpRequest(const DumpRequest& dump)
{
    if (m_context.engine == nullptr)
        return nullptr;
    auto transaction = std::make_shared<SysExTransaction>(requestTimeoutMs);
    transaction->request = dump.request;
    // The count has to be in place before Submit, since the engine may act on the transaction as
    // soon as it has it. A dump without a count leaves the transaction's default.
    if (dump.expectedReplies.has_value())
        transaction->SetExpectedReplies(*dump.expectedReplies);
    return Submit(std::move(transaction));
}

SysExTransaction* DeviceConversation::SendRecord(juce::uint32 commandId, juce::uint32 arg1, juce::uint32 arg2,
                                                 const juce::uint32* arg3)
{
    juce::MidiMessage message;
    EncodeArgsCommand(m_codec, message, commandId, arg1, arg2, arg3);
    return SendMessage(message);
}

SysExTransaction* DeviceConversation::SendFixedCommand(juce::uint32 commandId, juce::uint32 arg1, juce::uint32 arg2)
{
    return SendRecord(SameId((uint16_t) commandId).For(m_codec.model), arg1, arg2, nullptr);
}

// Sends one request per id, with the id as the first argument. The answers come back through
// ProcessCommandReply, which passes the counters to ApplyCounterReply.
void DeviceConversation::QueryBlockValues()
{
    if (m_blockQueries == nullptr)
        return;
    for (const auto id : m_blockQueries->TakeIdsToQuery())
        SendRecord(CommandIds::QueryBlockValues.For(m_codec.model), id, 0, nullptr);
}

// The reply ends in TakeLiveValue; that of SendCommand26 ends in TakeNamedValue with a label, and
// that of SendCommand27 in TakeIndex.
void DeviceConversation::SendCommand25(juce::uint32 arg1, juce::uint32 arg2)
{
    SendFixedCommand(CommandIds::kReadValue, arg1, arg2);
}
void DeviceConversation::SendCommand26(juce::uint32 arg1, juce::uint32 arg2)
{
    SendFixedCommand(CommandIds::kGetValue, arg1, arg2);
}
void DeviceConversation::SendCommand27(juce::uint32 arg1, juce::uint32 arg2)
{
    SendFixedCommand(CommandIds::kGetInteger, arg1, arg2);
}
void DeviceConversation::SendCommand28(juce::uint32 arg1, juce::uint32 arg2)
{
    SendFixedCommand(CommandIds::kDefinition, arg1, arg2);
}
void DeviceConversation::SendCommand57(juce::uint32 arg1, juce::uint32 arg2)
{
    SendFixedCommand(CommandIds::kModifierOf, arg1, arg2);
}

// The third word goes out as an explicit zero, where the commands above pass none. The reply
// reaches the curveRevision handler, and that of SendCommand35 the curveData handler.
void DeviceConversation::SendCommand34(juce::uint32 arg1, juce::uint32 arg2)
{
    const juce::uint32 zero = 0;
    SendRecord(SameId(static_cast<uint16_t>(CommandIds::kCurveRevision)).For(m_codec.model), arg1, arg2, &zero);
}

void DeviceConversation::SendCommand35(juce::uint32 arg1, juce::uint32 arg2)
{
    const juce::uint32 zero = 0;
    SendRecord(SameId(static_cast<uint16_t>(CommandIds::kCurveData)).For(m_codec.model), arg1, arg2, &zero);
}

// The second parameter is the third word of the message: SendCommand(1, 2, 3) sends arg1 = 1, arg2
// = 3 and arg3 = 2.
void DeviceConversation::SendCommand(juce::uint32 arg1, juce::uint32 arg3, juce::uint32 arg2)
{
    SendRecord(CommandIds::GeneralCommand.For(m_codec.model), arg1, arg2, &arg3);
}

juce::uint8 DeviceConversation::EngineModel() const
{
    return m_context.engine != nullptr ? m_context.engine->SysExModel() : MidiProcessing::kInitialSysExModel;
}

// Builds the request with the engine's model byte, whereas the commands above are encoded with the
// codec's model.
void DeviceConversation::RequestBlockData(int blockId)
{
    if (m_context.engine == nullptr)
        return;
    auto dump = RequestBlockDump(EngineModel(), (uint16_t) blockId);
    auto transaction = std::make_shared<SysExTransaction>(requestTimeoutMs);
    transaction->request = dump.request;
    if (dump.expectedReplies.has_value())
        transaction->SetExpectedReplies(*dump.expectedReplies);
    Submit(std::move(transaction));
}

void DeviceConversation::SendControlChange(juce::uint32 controller)
{
    if (m_context.engine == nullptr || m_context.settings == nullptr)
        return;
    const int channel = juce::jlimit(1, 16, m_context.settings->GetMidiChannel());
    auto transaction = std::make_shared<SysExTransaction>(requestTimeoutMs);
    // Channels count from 1 but the status byte counts from 0: channel 3 gives 0xB2, and a setting
    // of 0 is raised to 1 and gives 0xB0. The controller keeps its low seven bits.
    transaction->request = juce::MidiMessage((juce::uint8)(0xB0 + channel - 1), (juce::uint8)(controller & 0x7F), 0);
    // Set before submission: the engine may send it at once and must not wait for a reply.
    transaction->SetExpectedReplies(0);
    Submit(std::move(transaction));
}

SysExTransaction* DeviceConversation::SendParameter(const ParamSetRequest& request)
{
    if (m_context.engine == nullptr)
        return nullptr;
    // Kept in submission order before the engine has it, as Submit keeps it; the wire hands the command on.
    auto transaction = std::make_shared<SysExTransaction>(requestTimeoutMs);
    m_pending.push_back(transaction);
    QueuedRequest queued { *m_context.engine, transaction };
    SendValueCommand(m_codec, queued, request.commandId, request.effectId, request.parameterId, request.value);
    return transaction.get();
}

// With an undo manager the change goes to ParameterAction::Record instead of the direct send
// below. Otherwise slot 0 carries it. Take values 1, 2 and 3 for one target, arriving before the
// request for 1 has ended: with coalesce, 1 is sent, 2 waits, 3 replaces 2 and is sent once 1 has
// ended; without it, all three are sent as they come.
void DeviceConversation::SetParameter(const ParamSetRequest& request, bool coalesce, juce::UndoManager* undoManager)
{
    if (undoManager != nullptr)
        return ParameterAction::Record(*this, request, coalesce, *undoManager);

    if (coalesce)
        SendOrQueue(request, m_slots[0]);
    else
        SendAndOccupy(request, m_slots[0]);
}

// Asks the device for the value a step starts from, so that an undo has something to go back to.
// TakeStartOfStep finds the entry again by the transaction's address; the entry does not keep the
// step alive, so one discarded meanwhile is skipped.
void DeviceConversation::ReadStartOfStep(juce::uint16 effectId, juce::uint16 parameterId,
                                         const ParameterAction::StepStart& start)
{
    if (const auto* read = SendFixedCommand(CommandIds::kGetValue, effectId, parameterId))
    {
        start->reading = true;
        m_startReads.push_back({ read, effectId, parameterId, start });
    }
}

// Runs for every released transaction, failed and cancelled ones included, and returns at once
// unless it was such a read. In a poll this comes after the reply was handled, so the owner may
// already hold the value that HeldValueRequest looks for.
void DeviceConversation::TakeStartOfStep(SysExTransaction* transaction)
{
    const auto pending = std::find_if(m_startReads.begin(), m_startReads.end(),
                                      [transaction](const StartRead& read) { return read.read == transaction; });
    if (pending == m_startReads.end())
        return;
    // Copied before the erase, which invalidates the iterator.
    const auto read = *pending;
    m_startReads.erase(pending);
    const auto start = read.start.lock();
    if (start == nullptr)
        return;
    start->reading = false;
    // The value the owner stored from the answer, with its own reading of it; the answer itself when the owner
    // keeps no values (an effect model it lacks, or one that does not take this parameter).
    start->value = ParameterAction::HeldValueRequest(*this, read.effectId, read.parameterId);
    if (!start->value.has_value())
        if (const auto answer = ReadAnswerOf(*transaction))
            start->value = ParameterAction::SetBackRequest(*this, read.effectId, read.parameterId,
                                                           { answer->value, answer->integerValue });
    // The flag says that an undo is waiting for this read. It is cleared first, then the undo is
    // sent from here, or the user is told that no start value came.
    if (!std::exchange(start->undoWaits, false))
        return;
    if (start->value.has_value())
        SetParameter(*start->value, false, nullptr);
    else
        TellStepNotUndone();
}

void DeviceConversation::TellStepNotUndone() const
{
    auto& prompts = m_context.prompts != nullptr ? *m_context.prompts : app::UiPrompts::Headless();
    prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Undo",
                        "The Kestrel did not say what the value was before this change, so the change cannot be "
                        "undone: the value stays as it is.",
                        {});
}

void DeviceConversation::BeginUndoGesture(juce::UndoManager& undoManager)
{
    undoManager.beginNewTransaction();
    m_undoGesture = true;
    // The gesture's first change starts a step of its own, however soon after the last one it comes.
    m_lastAction.request = {};
}

void DeviceConversation::EndUndoGesture()
{
    m_undoGesture = false;
    // The next change starts a step of its own, however soon it comes.
    m_lastAction.request = {};
}

void DeviceConversation::QueueParameterSet(const ParamSetRequest& request, juce::uint32 slot)
{
    jassert(slot < m_slots.size());
    if (slot < m_slots.size())
        SendOrQueue(request, m_slots[slot]);
}

// Sends what waits in each slot and then marks the slot free, although its transaction may still
// be pending, so the next value goes out without waiting for it.
void DeviceConversation::FlushCoalescing()
{
    for (auto& slot : m_slots)
    {
        if (slot.queued.effectId != 0)
            SendQueuedValue(slot);
        slot.inFlight = nullptr;
    }
}

// A value waits only behind a request for the same target. One for another target is sent at once,
// and whatever already waits in the slot stays there.
void DeviceConversation::SendOrQueue(const ParamSetRequest& request, Slot& slot)
{
    if (slot.inFlight != nullptr && slot.inFlightRequest.SameTarget(request))
        QueueOnSlot(request, slot);
    else
        SendAndOccupy(request, slot);
}

void DeviceConversation::SendAndOccupy(const ParamSetRequest& request, Slot& slot)
{
    // A value of the same parameter still waiting to be merged is older than this one: sent after it, it would
    // undo it on the device (an undo or a reset right after a drag).
    if (slot.queued.effectId != 0 && slot.queued.effectId == request.effectId
        && slot.queued.parameterId == request.parameterId)
        DropQueuedValue(slot);
    auto* transaction = SendParameter(request);
    // An occupied slot goes on following its earlier transaction, so later values do not wait for
    // the one sent here.
    if (slot.inFlight == nullptr && transaction != nullptr)
    {
        slot.inFlight = transaction;
        slot.inFlightRequest = request;
    }
}

// Raises the refresh hold only when the count shows none, and notes that in counted so
// DropQueuedValue knows whether to give it back. From 0, the first waiting value makes it 1 and
// dropping that value returns it to 0; if it already stood at 1, neither step changes it. A
// request already waiting is overwritten by the newer one.
void DeviceConversation::QueueOnSlot(const ParamSetRequest& request, Slot& slot)
{
    auto* settings = m_context.settings;
    if (settings != nullptr && settings->GetRefreshSuspendCount() <= 0)
    {
        settings->SetRefreshSuspendCount(settings->GetRefreshSuspendCount() + 1);
        slot.counted = true;
    }
    slot.queued = request;
}

void DeviceConversation::SendQueuedValue(Slot& slot)
{
    // Copied first, because DropQueuedValue overwrites slot.queued.
    const auto request = slot.queued;
    DropQueuedValue(slot);
    slot.inFlight = SendParameter(request);
    slot.inFlightRequest = request;
}

void DeviceConversation::DropQueuedValue(Slot& slot)
{
    // Effect id 0 marks a slot with nothing waiting; FlushCoalescing and FinishReplies test for
    // it.
    slot.queued = { 0, 0xFFFF, 0, 0.0f };
    if (slot.counted)
    {
        // The lower bound of 0 keeps the count from turning negative if something else has lowered
        // it meanwhile.
        if (auto* settings = m_context.settings)
            settings->SetRefreshSuspendCount(juce::jmax(0, settings->GetRefreshSuspendCount() - 1));
        slot.counted = false;
    }
}

// Leaves m_pending untouched: transactions leave it through TakeEndedRequest once their state is
// no longer Pending, and HandleEnded does nothing for cancelled ones.
void DeviceConversation::CancelPending()
{
    if (m_context.engine != nullptr)
        m_context.engine->CancelTransactions(m_pending);
}

void DeviceConversation::PollTransactions()
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_replies.repliesDue.Deliver();
    // The list is read afresh on each turn, so a request submitted by a handler simply joins the
    // end and is reached in its order.
    while (const auto ended = TakeEndedRequest())
        HandleEnded(*ended);
    FinishReplies();
}

// Takes from the front only, so replies are handled in submission order: if the second of three
// requests has completed while the first is pending, it waits. A call first releases the
// transaction taken before it, so use the returned pointer only until the next call or
// FinishReplies.
std::optional<DeviceConversation::EndedRequest> DeviceConversation::TakeEndedRequest()
{
    JUCE_ASSERT_MESSAGE_THREAD
    ReleaseTaken();
    while (!m_pending.empty())
    {
        auto transaction = m_pending.front();
        const int state = transaction != nullptr ? transaction->GetState() : SysExTransaction::Cancelled;
        if (state == SysExTransaction::Pending)
            break;
        // Removed before it is handled, so handlers can append to the list; m_taken keeps the
        // transaction alive meanwhile.
        m_pending.erase(m_pending.begin());
        if (transaction == nullptr)
            continue;
        m_taken = std::move(transaction);
        return EndedRequest { m_taken.get(), state };
    }
    return std::nullopt;
}

// The last transaction is released first because that frees its slot; otherwise a value waiting
// behind it would stay until a later poll. The repliesTaken handler runs after those values have
// been sent.
void DeviceConversation::FinishReplies()
{
    ReleaseTaken();
    for (auto& slot : m_slots)
        if (slot.inFlight == nullptr && slot.queued.effectId != 0)
            SendQueuedValue(slot);
    m_replies.repliesTaken.Deliver();
}

void DeviceConversation::ReleaseTaken()
{
    // The exchange empties m_taken before the release runs, while the temporary pointer keeps the
    // transaction alive until the call returns.
    if (m_taken != nullptr)
        ReleaseTransaction(std::exchange(m_taken, nullptr).get());
}

// Slots are freed before TakeStartOfStep, because that may send a waiting undo value through slot
// 0, which can then follow it.
void DeviceConversation::ReleaseTransaction(SysExTransaction* transaction)
{
    jassert(transaction != nullptr);
    transaction->AddOwnerFlags(SysExTransaction::Handled);
    for (auto& slot : m_slots)
        if (slot.inFlight == transaction)
            slot.inFlight = nullptr;
    TakeStartOfStep(transaction);
}

void DeviceConversation::HandleEnded(const EndedRequest& ended)
{
    auto* transaction = ended.transaction;
    // A failure is shown only when the transaction carries ReportTimeout; otherwise it ends
    // silently. Cancelled transactions pass this block and stop at the next check.
    if (ended.state == SysExTransaction::Failed)
    {
        if ((transaction->GetOwnerFlags() & SysExTransaction::ReportTimeout) != 0)
        {
            auto& prompts = m_context.prompts != nullptr ? *m_context.prompts : app::UiPrompts::Headless();
            prompts.ShowMessage(app::UiPrompts::Icon::Warning,
                                "KvComponentComm: Message timed out. Recvd "
                                    + juce::String(transaction->GetReplyCount()) + ", expected "
                                    + juce::String(transaction->GetExpectedReplies()),
                                {});
        }
        return;
    }
    if (ended.state != SysExTransaction::Complete)
        return;

    switch (transaction->GetRequestFunction())
    {
        case FN_BLOCK_REQUEST:
        {
            BlockDumpImage image;
            // The handler gets the parsed image together with the collected reply bytes; a dump
            // that does not parse is dropped without a message.
            if (ParseBlockDump(CompletedDumpOf(*transaction), image))
            {
                juce::MemoryBlock bytes;
                transaction->CollectReplies(bytes);
                m_replies.blockDump.Deliver(image.blockId, image, bytes);
            }
            break;
        }
        case FN_COMMAND: ProcessCommandReply(transaction); break;
        default: m_replies.otherFunction.Deliver(*transaction); break;
    }
}

std::optional<juce::uint32> DeviceConversation::CommandIdOf(const juce::MidiMessage& reply)
{
    if (reply.getRawDataSize() < 9 || reply.getRawData()[0] != 0xF0 || reply.getRawData()[5] != FN_COMMAND)
        return std::nullopt;
    const auto* bytes = reply.getRawData();
    // The id comes as two 7-bit parts, the low one first: bytes 5 and 1 give 5 + 128 * 1 = 133. An
    // id outside the range checked next gives no result, and ProcessCommandReply then ignores the
    // reply.
    const juce::uint32 commandId = (juce::uint32)(bytes[6] & 0x7F) + 128u * (juce::uint32)(bytes[7] & 0x7F);
    if (commandId < CommandIds::kSetValue || commandId > CommandIds::QueryBlockValues.model16)
        return std::nullopt;
    return commandId;
}

void DeviceConversation::ReadValueReply(const juce::MidiMessage& reply, juce::uint32 commandId)
{
    ValueReplyRoute route { m_context, m_codec.model, commandId, m_replies };
    if (IsValueWriteCommand(commandId))
    {
        ReadParamValueReply(m_codec, reply, route);
        return;
    }
    // This record belongs to the codec and is reused by later decodes, so its fields are passed on
    // right away. A non-zero status means there is no value to pass on.
    auto& record = m_codec.reply;
    if (!DecodeCommandMessage(reply, record) || record.status != 0)
        return;
    if (commandId == CommandIds::kReadValue)
        return route.TakeLiveValue(record.arg1, record.arg2, comm::WordToFloat(record.arg3));
    if (commandId == CommandIds::kGetValue)
    {
        char label[32];
        FillLabel(record, label);
        return route.TakeNamedValue(record.arg1, record.arg2, comm::WordToFloat(record.arg3), label);
    }
    // What remains here is kGetInteger, whose third word is taken as an integer and not as a float
    // word.
    route.TakeIndex(record.arg1, record.arg2, (int) record.arg3);
}

// Decodes the reply once more for TakeStartOfStep, since the normal handling returns no entry. The
// result is empty when the request did not complete, when its first reply is not a kGetValue
// reply, or when the status is not 0.
std::optional<ParamValueEntry> DeviceConversation::ReadAnswerOf(SysExTransaction& read)
{
    juce::MidiMessage reply;
    if (read.GetState() != SysExTransaction::Complete || !read.GetReply(0, reply)
        || CommandIdOf(reply) != CommandIds::kGetValue)
        return std::nullopt;
    auto& record = m_codec.reply;
    if (!DecodeCommandMessage(reply, record) || record.status != 0)
        return std::nullopt;
    char label[32];
    FillLabel(record, label);
    const ValueReplyRoute route { m_context, m_codec.model, CommandIds::kGetValue, m_replies };
    return route.RuledEntry(record.arg1, record.arg2, comm::WordToFloat(record.arg3), juce::String(label));
}

// Looks at the first reply only. Meter levels, values and cab names branch off early because they
// do not use the common decode below.
void DeviceConversation::ProcessCommandReply(SysExTransaction* transaction)
{
    juce::MidiMessage reply;
    if (transaction == nullptr || !transaction->GetReply(0, reply))
        return;
    const auto command = CommandIdOf(reply);
    if (!command)
        return;
    const auto commandId = *command;

    if (commandId == CommandIds::kMeterLevel)
        return m_replies.meterLevel.Deliver(reply);
    if (CarriesValue(commandId))
        return ReadValueReply(reply, commandId);
    if (commandId == CommandIds::kCabName)
    {
        juce::String name;
        juce::uint32 value = 0;
        if (DecodeNamedItemReply(m_codec, reply, name, value) == 0)
            m_replies.cabName.Deliver(name, value);
        return;
    }

    auto& record = m_codec.reply;
    const bool decoded = DecodeCommandMessage(reply, record);
    // An undecodable reply gets a status of its own, so the toneMatchExport handler is told a
    // status in either case. The commands after it are dropped unless the status is 0.
    const juce::uint32 status = decoded ? record.status : kMalformedReplyStatus;
    if (commandId == CommandIds::kToneMatchExport)
        return m_replies.toneMatchExport.Deliver(status);
    if (status != 0)
        return;

    switch (commandId)
    {
        case CommandIds::kDefinition:
        {
            const juce::MemoryBlock payload(record.payload.data(), record.payloadLength);
            if (auto* effects = m_context.effects)
                effects->ParseDefinitionReply(record.arg1, record.arg2, payload);
            m_replies.definition.Deliver(record.arg1, record.arg2);
            break;
        }
        case CommandIds::kCurveRevision:
            m_lastReplyArg2 = record.arg2;
            m_replies.curveRevision.Deliver(record.arg1, record.arg2, record.arg3);
            break;
        case CommandIds::kCurveData:
        {
            // The handler gets the number of whole floats this reply carried (at most the 128 asked for), so a
            // short reply never shows bytes left over from an older one.
            const auto received = juce::jmin((size_t) record.payloadLength, m_replyBuffer.size());
            // A payload of 10 bytes is copied whole but reported as 2 floats; the 2 bytes left
            // over are not counted.
            std::copy_n(record.payload.begin(), received, m_replyBuffer.begin());
            m_lastReplyArg2 = record.arg2;
            m_replies.curveData.Deliver(record.arg1, record.arg2, m_replyBuffer.data(),
                                        (int) (received / sizeof(float)));
            break;
        }
        case CommandIds::kModifierOf:
        case CommandIds::kAssignModifier: m_replies.modifierOf.Deliver(record.arg1, record.arg2, record.arg3); break;
        // The handler is given the codec's shared record, which later decodes overwrite, so it
        // must copy what it wants to keep.
        case CommandIds::kPresetSummary: m_replies.presetSummary.Deliver(record); break;
        case CommandIds::kSceneChannelOf: m_replies.sceneChannelOf.Deliver(record.arg1, record.arg3); break;
        case CommandIds::kSceneBypassOf: m_replies.sceneBypassOf.Deliver(record.arg1, record.arg3); break;
        case CommandIds::kQueryBlockValues:
            if (m_blockQueries != nullptr)
                m_blockQueries->ApplyCounterReply((uint16_t) record.arg1, record.arg3);
            break;
        default: break;
    }
}

// Sets the slot's main word to 0 first and writes its real value last, so the new main word never
// reaches the device ahead of the words and texts that belong to it. Coalescing is off so that
// each write is sent in this order. Slots run from 0 to 9; a slot of 10 would hit the parameter of
// wordA for slot 0.
void DeviceConversation::WriteControlRecord(const PerformCtrlRecord& record)
{
    if (record.slot > 9)
        return;
    const juce::uint16 effect = record.global ? kestrel::kEffectIdGlobal : kestrel::kEffectIdPerformance;
    // Each field is a run of ten entries, offset by this base for global records. Global slot 2
    // uses 7150 for the main word, 7160 and 7170 for the other words, and texts starting at 7210
    // and 7370.
    const juce::uint32 base = record.global ? 7148 : 0;
    const auto set = [&](juce::uint32 parameter, float value) {
        SetParameter({ effect, (juce::uint16) parameter, CommandIds::kSetValue, value }, false, nullptr);
    };
    const auto setText = [&](juce::uint32 first, const juce::String& text) {
        // Up to 15 characters and a closing zero fit the 16 parameters of a text. "AB" goes out as
        // 65, 66 and 0; parameters after the zero are not rewritten.
        const int count = juce::jmin(text.length(), 15);
        for (int i = 0; i <= count; ++i)
            set(first + (juce::uint32) i, i < text.length() ? (float) text[i] : 0.0f);
    };

    set(base + record.slot, 0.0f);
    set(base + 10 + record.slot, (float) record.wordA);
    set(base + 20 + record.slot, (float) record.wordB);
    setText(base + 30 + 16 * record.slot, record.textA);
    setText(base + 190 + 16 * record.slot, record.textB);
    set(base + record.slot, (float) record.mainWord);
}

// Packs up to ten characters into five consecutive parameters, two to a value with the first in
// the low byte: "AB" makes the first value 65 + 256 * 66 = 16961. All five are sent, so the zeros
// behind a short name overwrite a longer old one. The largest pair, 65535, is still exact as a
// float; of a character code above 255 only the low byte is kept.
void DeviceConversation::SendNameCommand(juce::uint32 effectId, juce::uint32 firstParameterId, const juce::String& name)
{
    const auto trimmed = name.trim().substring(0, 10);
    juce::uint8 buffer[10] = {};
    for (int i = 0; i < trimmed.length(); ++i)
        buffer[i] = (juce::uint8) trimmed[i];
    for (juce::uint32 k = 0; k < 5; ++k)
        SetParameter({ (juce::uint16) effectId, (juce::uint16)(firstParameterId + k), 9,
                       (float) (buffer[2 * k] + 256 * buffer[2 * k + 1]) },
                     false, nullptr);
}
}
