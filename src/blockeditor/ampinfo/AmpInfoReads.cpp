/*
 * Decides on each heartbeat which amp dumps to request. Poll takes the current preset's grid, lets
 * AmpInfoPlan mark which amps it holds, and requests those that the change set and their own
 * record call due. The record is marked sent here and released by Received, while Restart resets
 * the change set, the records and the interval stamp together.
 */
#include "blockeditor/ampinfo/AmpInfoReads.h"
#include "blockeditor/ampinfo/AmpInfoLines.h"
#include "comm/engine/DeviceConversation.h"
#include "device/NexoDeviceManager.h"
#include <algorithm>

namespace blockeditor::ampinfo
{
std::vector<AmpInfoStep> AmpInfoPlan(const std::array<device::GridCell, device::kGridCellCount>& cells, bool secondAmp)
{
    const auto holds = [&cells](juce::uint16 effectId) {
        return std::any_of(cells.begin(), cells.end(),
                           [effectId](const device::GridCell& cell) { return cell.effectId == effectId; });
    };
    std::vector<AmpInfoStep> plan { { kAmp1, holds(kAmp1) } };
    if (secondAmp)
        plan.push_back({ kAmp2, holds(kAmp2) });
    return plan;
}

AmpInfoReads::AmpInfoReads(effects::BlockSetCnt::CounterSupportQuery counters, const app::Clock& clock)
    : m_blocks(std::move(counters), clock)
{
    Restart();
}

effects::POLL_STATE& AmpInfoReads::RecordOf(juce::uint16 effectId)
{
    // Every id other than kAmp1 lands on the second record, so callers must pass one of the two
    // amp ids; Received checks this itself and the plan contains no others.
    return m_records[effectId == kAmp1 ? 0u : 1u];
}

void AmpInfoReads::Received(juce::uint16 effectId)
{
    if (effectId == kAmp1 || effectId == kAmp2)
        RecordOf(effectId).pending = false;
}

void AmpInfoReads::Restart()
{
    m_blocks.Clear();
    m_blocks.Add(kAmp1);
    m_blocks.Add(kAmp2);
    m_records = {};
    m_stamp = {};
}

AmpInfoPass AmpInfoReads::Poll(juce::uint32 nowMs, juce::uint32 intervalMs, const device::NexoDeviceManager& device,
                               bool secondAmp, comm::DeviceConversation& conversation)
{
    AmpInfoPass pass;
    if (!m_stamp.Run(nowMs, intervalMs))
        return pass;
    device::PresetStateBlock block;
    if (!device.CurrentPreset().Get(block))
        return pass;
    for (const auto& step : AmpInfoPlan(block.cells, secondAmp))
    {
        auto& record = RecordOf(step.effectId);
        // A missing amp is reported on every pass that runs, not only when it first disappears.
        if (!step.present)
            pass.notUsed.push_back(step.effectId);
        else if (m_blocks.IsUpdateDueForId(step.effectId, &record))
        {
            visits::MarkSent(record, nowMs);
            conversation.RequestBlockData(step.effectId);
            pass.read.push_back(step.effectId);
        }
    }
    // Runs after the loop, and also when the pass requested nothing.
    visits::ClosePass(m_blocks, conversation);
    return pass;
}
}
