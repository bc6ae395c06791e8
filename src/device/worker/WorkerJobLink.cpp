/*
 * Passes what a job asks for on to the worker that runs it. Questions about the device are
 * answered from the worker's facts and links, where a missing link reads as no; requests go
 * through the worker's own routines, and their results are copied out only on success.
 */
#include "device/worker/WorkerJobLink.h"
#include "comm/wire/CommandMessage.h"
#include "device/NexoDeviceManager.h"
#include "device/jobs/CommandExchange.h"
#include "device/worker/DeviceManagerThread.h"
#include "effects/EffectManager.h"

namespace device
{
bool WorkerJobLink::ShouldExit() const
{
    return m_worker.threadShouldExit();
}
void WorkerJobLink::SetProgressText(const juce::String& text)
{
    m_worker.SetProgressText(text);
}
uint8_t WorkerJobLink::ModelByte() const
{
    return m_worker.Facts().model;
}

bool WorkerJobLink::IsLayoutLinkViewSupported() const
{
    auto* model = m_worker.Links().deviceModel;
    juce::String text;
    return model != nullptr && model->Features().IsLayoutLinkViewSupported(text);
}

bool WorkerJobLink::MayCarryModifier(uint16_t effectId, uint32_t paramId) const
{
    auto* effects = m_worker.Links().effects;
    // A missing effect manager and an unknown parameter both end as a null definition, which
    // answers false. Otherwise bit 0 of valueWord decides: 5 gives true, 4 gives false.
    const auto definition = effects == nullptr ? nullptr : effects->FindParamDef(effectId, paramId);
    return definition != nullptr && (definition->GetInfo().valueWord & 1) != 0;
}

jobs::CommandReply WorkerJobLink::Command(uint32_t commandId, uint32_t arg1, uint32_t arg2, uint32_t arg3,
                                          const std::vector<uint8_t>& payload)
{
    // The lambda lends the exchange this worker's way to send one request and await its reply.
    return jobs::ExchangeCommand([this](juce::uint32 id, const std::function<void(comm::CommandRecord&)>& fill,
                                        juce::MidiMessage& reply) { return m_worker.RequestReply(id, fill, reply); },
                                 commandId, arg1, arg2, arg3, payload);
}

bool WorkerJobLink::QueryCurrentState(bool force, PresetStateBlock& out)
{
    if (!m_worker.QueryCurrentState(force))
        return false;
    // The query leaves its answer in the worker's held state, so it must succeed before this copy
    // is taken and parsed.
    const auto raw = m_worker.GetHeldState();
    return PresetStateBlock::Parse(raw.data(), raw.size(), out);
}

bool WorkerJobLink::QueryBlockState(uint16_t effectId, BlockStateRecord& out)
{
    return m_worker.QueryBlockState(effectId, out);
}

bool WorkerJobLink::ReadBlockDump(uint16_t effectId, juce::MemoryBlock& bytes)
{
    comm::BlockDumpImage header;
    // Collected locally first, so that a failed read leaves the caller's bytes as they were.
    juce::MemoryBlock collected;
    if (!m_worker.ReadBlockDump(effectId, header, &collected))
        return false;
    bytes = std::move(collected);
    return true;
}

bool WorkerJobLink::SendMultiMessageAndWait(const juce::MemoryBlock& bytes)
{
    return m_worker.SendMultiMessageAndWait(bytes);
}
}
