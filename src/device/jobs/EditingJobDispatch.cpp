#include "device/worker/EditingJobDispatch.h"
#include "comm/wire/CommandMessage.h"
#include "device/NexoDeviceManager.h"
#include "device/jobs/EditingJobTable.h"
#include "device/jobs/JobRequests.h"
#include "device/worker/DeviceManagerThread.h"
#include "effects/EffectManager.h"

namespace device
{
namespace
{
// The editing jobs' view of a running device worker.
class WorkerJobLink final : public jobs::JobLink
{
public:
    explicit WorkerJobLink(DeviceManagerThread& worker) : m_worker(worker) {}

    bool ShouldExit() const override { return m_worker.threadShouldExit(); }
    void SetProgressText(const juce::String& text) override { m_worker.SetProgressText(text); }
    uint8_t ModelByte() const override { return m_worker.Facts().model; }

    bool IsLayoutLinkViewSupported() const override
    {
        auto* model = m_worker.Links().deviceModel;
        juce::String text;
        return model != nullptr && model->IsLayoutLinkViewSupported(text);
    }

    bool MayCarryModifier(uint16_t effectId, uint32_t paramId) const override
    {
        auto* effects = m_worker.Links().effects;
        const auto definition = effects == nullptr ? nullptr : effects->FindParamDef(effectId, paramId);
        return definition != nullptr && (definition->GetInfo().valueWord & 1) != 0;
    }

    jobs::CommandReply Command(uint32_t commandId, uint32_t arg1, uint32_t arg2, uint32_t arg3,
                               const std::vector<uint8_t>& payload) override
    {
        jobs::CommandReply result;
        juce::MidiMessage reply;
        const auto fill = [&](comm::CommandRecord& record) {
            record.arg1 = arg1;
            record.arg2 = arg2;
            record.arg3 = arg3;
            record.payloadLength = static_cast<uint32_t>(juce::jmin(payload.size(), record.payload.size()));
            std::copy_n(payload.begin(), record.payloadLength, record.payload.begin());
        };
        result.completed = m_worker.RequestReply(commandId, fill, reply);
        comm::CommandRecord decoded;
        if (!result.completed || !comm::DecodeCommandMessage(reply, decoded))
        {
            result.status = 1;
            return result;
        }
        result.status = decoded.status;
        result.arg3 = decoded.arg3;
        result.payload.assign(decoded.payload.begin(), decoded.payload.begin() + decoded.payloadLength);
        return result;
    }

    bool QueryCurrentState(bool force, PresetStateBlock& out) override
    {
        if (!m_worker.QueryCurrentState(force))
            return false;
        const auto raw = m_worker.GetHeldState();
        return PresetStateBlock::Parse(raw.data(), raw.size(), out);
    }

    bool QueryBlockState(uint16_t effectId, BlockStateRecord& out) override
    {
        return m_worker.QueryBlockState(effectId, out);
    }

    bool ReadBlockDump(uint16_t effectId, juce::MemoryBlock& bytes) override
    {
        comm::BlockDumpImage header;
        juce::MemoryBlock collected;
        if (!m_worker.ReadBlockDump(effectId, header, &collected))
            return false;
        bytes = std::move(collected);
        return true;
    }

    bool SendMultiMessageAndWait(const juce::MemoryBlock& bytes) override
    {
        return m_worker.SendMultiMessageAndWait(bytes);
    }

private:
    DeviceManagerThread& m_worker;
};

jobs::PresetUpdateList UpdateListOf(const DeviceManagerThread& worker)
{
    jobs::PresetUpdateList list;
    list.presets = worker.m_updatePresets;
    list.channel = worker.m_updateCount;
    const auto& setting = worker.m_updateSetting;
    list.target = static_cast<uint32_t>(setting.effectId) | (static_cast<uint32_t>(setting.parameterId) << 16);
    list.commandId = setting.commandId;
    list.value = jobs::FloatBits(setting.value);
    list.displayOffset = worker.Links().presetDisplayOffset;
    return list;
}
}

bool RunEditingJob(DeviceManagerThread& worker, juce::uint32 jobCode, juce::uint32 argument)
{
    WorkerJobLink link(worker);
    const auto updates = UpdateListOf(worker);
    jobs::EditingJobLists lists;
    lists.switches = &worker.m_switches;
    lists.layouts = &worker.m_layouts;
    lists.blocks = &worker.m_blockList;
    lists.connections = &worker.m_connectionList;
    lists.presetUpdates = &updates;
    lists.library = worker.Links().library;
    if (jobCode != 14)
        return jobs::RunEditingJobBody(link, lists, jobCode, argument);
    const juce::ScopedLock lock(worker.m_blockStatesLock);
    lists.blockStates = &worker.m_blockStates;
    return jobs::RunEditingJobBody(link, lists, jobCode, argument);
}
}
