#pragma once
#include "device/jobs/JobLink.h"
#include "device/worker/WorkerRequests.h"

namespace effects
{
class EffectManager;
}

namespace managerjobs
{
// The device's block-copying jobs run on the manager's worker through this view of its requests. Progress texts of
// the jobs are not shown: the worker publishes its own. Called on the worker's thread.
class ManageJobLink final : public device::jobs::JobLink
{
public:
    ManageJobLink(juce::Thread& worker, device::WorkerRequests& requests, const effects::EffectManager* effects)
        : m_worker(worker), m_requests(requests), m_effects(effects)
    {
    }

    bool ShouldExit() const override { return m_worker.threadShouldExit(); }
    void SetProgressText(const juce::String&) override {}
    uint8_t ModelByte() const override { return m_requests.Codec().model; }
    bool IsLayoutLinkViewSupported() const override { return false; }
    bool MayCarryModifier(uint16_t effectId, uint32_t paramId) const override;
    device::jobs::CommandReply Command(uint32_t commandId, uint32_t arg1, uint32_t arg2, uint32_t arg3,
                                       const std::vector<uint8_t>& payload) override;
    bool QueryCurrentState(bool force, device::PresetStateBlock& out) override;
    bool QueryBlockState(uint16_t effectId, device::BlockStateRecord& out) override;
    bool ReadBlockDump(uint16_t effectId, juce::MemoryBlock& bytes) override;
    bool SendMultiMessageAndWait(const juce::MemoryBlock& bytes) override;

private:
    juce::Thread& m_worker;
    device::WorkerRequests& m_requests;
    const effects::EffectManager* m_effects;
};
}
