/*
 * Lets the block-copying jobs talk to the device by turning each call of their link into an
 * exchange on the worker's own requests. Commands and state queries send a command record and read
 * the answer from the codec of those requests; a block dump is a transaction of its own whose raw
 * replies are kept. The calls report failure through their result and leave it to the job to stop.
 */
#include "managerjobs/ManageJobLink.h"
#include "comm/engine/TransactionDump.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpRequests.h"
#include "device/jobs/CommandExchange.h"
#include "device/worker/BlockStatePayload.h"
#include "effects/EffectManager.h"

namespace managerjobs
{
bool ManageJobLink::MayCarryModifier(uint16_t effectId, uint32_t paramId) const
{
    // Without an effect manager, or for a parameter it does not know, the answer is no; otherwise
    // bit 0 of the definition's value word decides.
    const auto definition = m_effects == nullptr ? nullptr : m_effects->FindParamDef(effectId, paramId);
    return definition != nullptr && (definition->GetInfo().valueWord & 1) != 0;
}

device::jobs::CommandReply ManageJobLink::Command(uint32_t commandId, uint32_t arg1, uint32_t arg2, uint32_t arg3,
                                                  const std::vector<uint8_t>& payload)
{
    // ExchangeCommand composes the exchange; the function passed in only ties it to this worker's
    // requests.
    return device::jobs::ExchangeCommand(
        [this](juce::uint32 id, const std::function<void(comm::CommandRecord&)>& fill, juce::MidiMessage& reply) {
            return m_requests.RequestReply(id, fill, reply);
        },
        commandId, arg1, arg2, arg3, payload);
}

// The force argument has no effect here: each call asks the device, and no earlier state is
// reused.
bool ManageJobLink::QueryCurrentState(bool, device::PresetStateBlock& out)
{
    if (!m_requests.RequestCommand(comm::CommandIds::kCurrentState, [](comm::CommandRecord& r) {
            r.arg1 = 0;
            r.arg2 = 0;
            r.arg3 = 0;
            r.payloadLength = 0;
        }))
        return false;
    // Parsed straight from the codec's reply, before another exchange goes through the same codec.
    // A reply that does not parse counts as failure too.
    const auto& reply = m_requests.Codec().reply;
    return device::PresetStateBlock::Parse(reply.payload.data(), reply.payloadLength, out);
}

bool ManageJobLink::QueryBlockState(uint16_t effectId, device::BlockStateRecord& out)
{
    if (!m_requests.RequestCommand(comm::CommandIds::kBlockState, [effectId](comm::CommandRecord& r) {
            r.arg1 = effectId;
            r.arg2 = 0;
            r.arg3 = 0;
            r.payloadLength = 0;
        }))
        return false;
    const auto& reply = m_requests.Codec().reply;
    device::ConvertBlockStatePayload(reply.payload.data(), reply.payloadLength, out);
    // True says that the request was answered; out is left alone when it was not.
    return true;
}

bool ManageJobLink::ReadBlockDump(uint16_t effectId, juce::MemoryBlock& bytes)
{
    const auto request = comm::RequestBlockDump(ModelByte(), effectId);
    // Stays false unless the callback sees a dump that parses, so an exchange that never completes
    // also reports failure. The callback writes to locals by reference and therefore has to run
    // before Transact returns.
    bool parsed = false;
    m_requests.Transact(request.request, request.expectedReplies, device::WorkerRequests::kRequestTimeoutMs,
                        [&](const comm::SysExTransaction& transaction) {
                            const auto dump = comm::CompletedDumpOf(transaction);
                            comm::BlockDumpImage header;
                            header.blockId = effectId;
                            parsed = comm::ParseBlockDump(dump, header);
                            if (parsed)
                            {
                                // Replaced only after a successful parse: on failure the caller
                                // keeps its former bytes. The header serves the check alone; what
                                // is handed back are the replies as received.
                                bytes.reset();
                                transaction.CollectReplies(bytes);
                            }
                        });
    return parsed;
}

bool ManageJobLink::SendMultiMessageAndWait(const juce::MemoryBlock& bytes)
{
    return m_requests.SendMultiMessageAndWait(bytes);
}
}
