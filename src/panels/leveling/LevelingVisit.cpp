/*
 * Runs the leveling window's share of each tick. It condenses the device's preset into a
 * LevelingPreset, hands the output cells to the panel, sends the polls that are due if the panel
 * shows, and finally processes replies. The time stamps live in the panel, so its Fill can make
 * polls due by zeroing them.
 */
#include "panels/leveling/LevelingVisit.h"
#include "appui/ShownInWindow.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"
#include "visits/PollRules.h"
#include "paramctrl/widgets/KvMeterCtrl.h"

namespace panels::leveling
{
namespace
{
constexpr int kLevelingQueueLimit = 50;

// With the same block in several cells, the lowest index counts.
int FirstCellOf(const device::PresetStateBlock& state, juce::uint16 effectId)
{
    for (size_t i = 0; i < state.cells.size(); ++i)
        if (state.cells[i].effectId == effectId)
            return static_cast<int>(i);
    return -1;
}
}

LevelingPreset LevelingPresetOf(bool valid, const device::PresetStateBlock& state)
{
    LevelingPreset preset;
    preset.valid = valid;
    // An invalid preset keeps both cells at -1 and no ids, so outputs read as absent and controls
    // get disabled.
    if (!valid)
        return preset;
    preset.edited = state.edited != 0;
    preset.output1Cell = FirstCellOf(state, kestrel::kEffectIdOutput1);
    preset.output2Cell = FirstCellOf(state, kestrel::kEffectIdOutput2);
    for (const auto& cell : state.cells)
        if (cell.effectId != 0)
            preset.effectIds.push_back(cell.effectId);
    return preset;
}

void LevelingVisit::VisitConnected(const visits::VisitTick& tick)
{
    device::PresetStateBlock state;
    const bool valid = tick.device != nullptr && tick.device->CurrentPreset().Get(state);
    const auto preset = LevelingPresetOf(valid, state);
    // Set before the replies are processed below, so that meters are judged against this tick's
    // preset.
    m_panel.SetOutputCells(preset.output1Cell, preset.output2Cell);
    // Counted once, ahead of the polls, so requests sent by PollValues don't close the gate for
    // PollModifiers in the same tick.
    const int queued = visits::QueuedTransactions(tick.engine);
    if (appui::IsShownInWindow(m_panel))
    {
        auto& times = m_panel.PollTimes();
        if (visits::IntervalPassed(tick.nowMs, times.values, tick.intervals.paramPollMs))
            PollValues(tick.nowMs, queued, preset);
        if (visits::IntervalPassed(tick.nowMs, times.modifiers, tick.intervals.modifierPollMs)
            && visits::QueueGatePasses(queued, kLevelingQueueLimit))
            PollModifiers(tick.nowMs);
        if (visits::IntervalPassed(tick.nowMs, times.meters, tick.intervals.meterPollMs))
            PollMeters(tick.nowMs);
        // Without a valid preset the lamp keeps its last state.
        if (preset.valid)
            if (auto* lamp = m_panel.GetSaveLamp())
                lamp->setEnabled(preset.edited);
    }
    // Stands outside the visibility test so that replies are still taken in while the window is
    // hidden.
    m_panel.Conversation().PollTransactions();
}

void LevelingVisit::PollValues(juce::uint32 nowMs, int queued, const LevelingPreset& preset)
{
    // A full queue holds back the requests but not the enabling below. The stamp then stays old,
    // so the poll is due again on the next tick.
    if (visits::QueueGatePasses(queued, kLevelingQueueLimit))
    {
        auto& blocks = m_panel.GetBlocks();
        for (const auto& control : m_panel.GetControls())
        {
            if (control->paramId == kNoParam)
                continue;
            if (!visits::IsBindingDue(blocks, control->effectId, *control))
                continue;
            visits::MarkSent(control->valueRequest, nowMs);
            m_panel.Conversation().SendCommand26(control->effectId, control->paramId);
        }
        visits::ClosePass(blocks, m_panel.Conversation());
        // Values still waiting to be merged go out now rather than after the next drag.
        m_panel.Conversation().FlushCoalescing();
        m_panel.PollTimes().values = nowMs;
    }
    // Controls with effect id 0 belong to no block and keep their state.
    for (const auto& control : m_panel.GetControls())
        if (auto* component = dynamic_cast<juce::Component*>(control.get());
            component != nullptr && control->effectId != 0)
            component->setEnabled(preset.valid
                                  && std::find(preset.effectIds.begin(), preset.effectIds.end(), control->effectId)
                                         != preset.effectIds.end());
    if (auto* save = m_panel.GetSaveButton())
        save->setEnabled(preset.valid);
}

void LevelingVisit::PollModifiers(juce::uint32 nowMs)
{
    for (const auto& control : m_panel.GetControls())
    {
        if (control->paramId == kNoParam || control->modifierAssignable == 0)
            continue;
        if (!control->modifierRequest.ShouldSend(nowMs))
            continue;
        m_panel.Conversation().SendCommand57(control->effectId, control->paramId);
    }
    // Stamped even if no control had a request to send, so the next round waits a full interval.
    m_panel.PollTimes().modifiers = nowMs;
}

void LevelingVisit::PollMeters(juce::uint32 nowMs)
{
    m_panel.PollTimes().meters = nowMs;
    // The type test comes first, so ShouldSend is asked of meters alone.
    for (const auto& control : m_panel.GetControls())
        if (dynamic_cast<paramctrl::KvMeterCtrl*>(control.get()) != nullptr && control->valueRequest.ShouldSend(nowMs))
            m_panel.Conversation().SendCommand25(control->effectId, control->paramId);
}
}
