/*
 * Adapts a DeviceManagerThread to the JobLink interface, so that jobs can be written against the
 * interface alone. The link keeps no state beyond a reference to the worker, so its answers follow
 * the worker's state at the time of the call.
 */
#pragma once
#include "device/jobs/JobLink.h"

namespace device
{
class DeviceManagerThread;

// The jobs' view of a running device worker: its exit request, progress text, facts and request routines.
class WorkerJobLink final : public jobs::JobLink
{
public:
    explicit WorkerJobLink(DeviceManagerThread& worker) : m_worker(worker) {}

    bool ShouldExit() const override;
    void SetProgressText(const juce::String& text) override;
    uint8_t ModelByte() const override;
    bool IsLayoutLinkViewSupported() const override;
    bool MayCarryModifier(uint16_t effectId, uint32_t paramId) const override;
    jobs::CommandReply Command(uint32_t commandId, uint32_t arg1, uint32_t arg2, uint32_t arg3,
                               const std::vector<uint8_t>& payload) override;
    bool QueryCurrentState(bool force, PresetStateBlock& out) override;
    bool QueryBlockState(uint16_t effectId, BlockStateRecord& out) override;
    bool ReadBlockDump(uint16_t effectId, juce::MemoryBlock& bytes) override;
    bool SendMultiMessageAndWait(const juce::MemoryBlock& bytes) override;

private:
    // Not owned: the worker must outlive the link.
    DeviceManagerThread& m_worker;
};
}
