#include "blockeditor/requests/BlockEditorVisit.h"
#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/UnknownParameters.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/remote/EditorRemotePage.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"
#include "blockeditor/requests/EditorPollTable.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvMeterCtrl.h"
#include "paramctrl/widgets/PivotCabControl.h"

namespace blockeditor::requests
{
namespace
{
void Send(blockeditor::EffectEditorContent& editor, ValueRequest command, juce::uint16 effectId, juce::uint16 paramId)
{
    if (command == ValueRequest::Command27)
        editor.SendCommand27(effectId, paramId);
    else if (command == ValueRequest::Command26)
        editor.SendCommand26(effectId, paramId);
}

// A drop-down of control kind 1 that no modifier drives reads its value as an index.
bool IsDropDownChoice(LUMEffectParam& binding)
{
    return binding.valueKind == 1 && binding.modifierEnabled == 0
           && dynamic_cast<paramctrl::KvDropDownCtrl*>(&binding) != nullptr;
}

// Whether the device keeps the block now: the blocks that live outside the grid always, the others while
// the current grid holds them (or while the grid is not known yet). The device answers no block-data request
// for a block the preset lacks, and the unanswered request would hold up every request behind it.
bool IsBlockOnDevice(const device::NexoDeviceManager* device, juce::uint16 block)
{
    if (device == nullptr || block <= kestrel::kEffectIdIrCapture || block >= kestrel::kEffectIdFootController)
        return true;
    juce::Array<device::GridCell> cells;
    if (!device->CurrentPreset().GetGridCells(cells))
        return true;
    for (const auto& cell : cells)
        if (cell.effectId == block)
            return true;
    return false;
}
}

BlockEditorVisit::BlockEditorVisit(blockeditor::EffectEditorContent& editor, std::function<void()> follow,
                                   std::function<bool()> covered)
    : m_editor(editor), m_follow(std::move(follow)), m_covered(std::move(covered))
{
}

void BlockEditorVisit::VisitConnected(const visits::VisitTick& tick)
{
    const bool covered = m_covered && m_covered();
    const int queued = visits::QueuedTransactions(tick.engine);
    m_editor.PollTransactions();
    if (m_follow)
        m_follow();
    const auto polls = m_schedule.Due(tick.nowMs, tick.intervals, queued, covered, m_editor.GetEffectId());
    if (polls.parameters)
        PollParameters(tick.nowMs, IsBlockOnDevice(tick.device, m_editor.GetEffectId()));
    if (polls.modifiers)
        PollModifiers(tick.nowMs);
    if (polls.meters)
        PollMeters(tick.nowMs);
    m_editor.PollTransactions();
}

void BlockEditorVisit::CollectReplies()
{
    if (m_follow)
        m_follow();
    m_editor.PollTransactions();
}

bool BlockEditorVisit::IsDue(juce::uint16 effectId, LUMEffectParam& binding)
{
    auto& blocks = m_editor.GetWatchedBlocks();
    blocks.Add(effectId);
    return visits::IsBindingDue(blocks, effectId, binding);
}

void BlockEditorVisit::PollParameters(juce::uint32 nowMs, bool blockOnDevice)
{
    const auto block = m_editor.GetEffectId();
    auto& blocks = m_editor.GetWatchedBlocks();
    if (auto* header = m_editor.GetHeader())
        if (auto* typeDropDown = header->GetTypeDropDown();
            typeDropDown != nullptr && typeDropDown->paramId != kNoParameter && IsDue(block, *typeDropDown))
        {
            m_editor.SendCommand26(block, typeDropDown->paramId);
            visits::MarkSent(typeDropDown->valueRequest, nowMs);
        }
    if (blockOnDevice && UsesBlockData(BlockTypeOfEffect(block)))
    {
        auto& request = m_editor.GetBlockDataPoll();
        blocks.Add(block);
        if (blocks.IsUpdateDueForId(block, &request))
        {
            visits::MarkSent(request, nowMs);
            m_editor.RequestBlockData(block);
        }
    }
    for (auto* hidden : m_editor.GetHiddenParams())
    {
        const auto effectId = hidden->effectId != 0 ? hidden->effectId : block;
        if (!IsPseudoParameter(hidden->paramId) && IsDue(effectId, *hidden))
        {
            visits::MarkSent(hidden->valueRequest, nowMs);
            m_editor.SendCommand26(effectId, hidden->paramId);
        }
    }
    for (auto* binding : m_editor.GetParamControls())
        PollValueOf(*binding, nowMs);
    for (auto* binding : m_editor.GetRemotePage().TabControls())
        PollValueOf(*binding, nowMs);
    visits::ClosePass(blocks, m_editor);
}

void BlockEditorVisit::PollValueOf(LUMEffectParam& binding, juce::uint32 nowMs)
{
    const auto value =
        PolledValueOf(m_editor.GetEffectId(), binding.effectId, binding.paramId, IsDropDownChoice(binding));
    if (value.command != ValueRequest::NoRequest && IsDue(value.effectId, binding))
    {
        Send(m_editor, value.command, value.effectId, value.paramId);
        visits::MarkSent(binding.valueRequest, nowMs);
    }
    if (binding.dynamicParamInfo != 0 && binding.rangeRequest.ShouldSend(nowMs))
        m_editor.SendCommand28(value.effectId, value.paramId);
    auto* secondary = binding.GetCompanionParam();
    if (secondary != nullptr && binding.secondaryParamId != kNoParameter && IsDue(value.effectId, *secondary))
    {
        const bool pivotCab = dynamic_cast<paramctrl::PivotCabControl*>(&binding) != nullptr;
        Send(m_editor, SecondaryRequestFor(BlockTypeOfEffect(value.effectId), pivotCab), value.effectId,
             binding.secondaryParamId);
        visits::MarkSent(secondary->valueRequest, nowMs);
    }
}

void BlockEditorVisit::PollModifiers(juce::uint32 nowMs)
{
    for (auto* binding : m_editor.GetParamControls())
        if (binding->paramId != kNoParameter && binding->modifierAssignable != 0
            && binding->modifierRequest.ShouldSend(nowMs))
            m_editor.SendCommand57(binding->effectId != 0 ? binding->effectId : m_editor.GetEffectId(),
                                   binding->paramId);
}

void BlockEditorVisit::PollMeters(juce::uint32 nowMs)
{
    for (auto* binding : m_editor.GetParamControls())
        if (dynamic_cast<paramctrl::KvMeterCtrl*>(binding) != nullptr && binding->valueRequest.ShouldSend(nowMs))
            m_editor.SendCommand25(m_editor.GetEffectId(), binding->paramId);
    m_editor.RequestGraphData(false);
}
}
