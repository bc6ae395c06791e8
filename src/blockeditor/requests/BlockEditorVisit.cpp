/*
 * Runs the block editor's exchange with the device on each tick: replies are taken in, the editor
 * follows the device, and then the polls that the schedule allows are sent. A value read goes out
 * only when its binding is due, and its request is marked as sent at the same time. The parameter
 * pass ends with ClosePass, after all groups of controls have been asked. Since m_follow may
 * change the shown block, the block id is read again after it.
 */
#include "blockeditor/requests/BlockEditorVisit.h"
#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/UnknownParameters.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/remote/EditorRemotePage.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"
#include "blockeditor/requests/BindingReads.h"
#include "paramctrl/widgets/KvMeterCtrl.h"

namespace blockeditor::requests
{
namespace
{
// Whether the device keeps the block now: the blocks that live outside the grid always, the others while
// the current grid holds them (or while the grid is not known yet). The device answers no block-data request
// for a block the preset lacks, and the unanswered request would hold up every request behind it.
bool IsBlockOnDevice(const device::NexoDeviceManager* device, juce::uint16 block)
{
    // The two bounds themselves count as outside the grid, so only ids strictly between them are
    // looked up in the cells. Without a device the answer is also yes.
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
    // Counted before the replies are processed, so the queue limit is judged by the length at the
    // start of the tick.
    const int queued = visits::QueuedTransactions(tick.engine);
    m_editor.Conversation().PollTransactions();
    if (m_follow)
        m_follow();
    const auto polls = m_schedule.Due(tick.nowMs, tick.intervals, queued, covered, m_editor.GetEffectId());
    // Worked out once after the follow step and shared by the afresh read and the parameter poll,
    // so both judge the same block by the same grid.
    const bool blockOnDevice = IsBlockOnDevice(tick.device, m_editor.GetEffectId());
    // The page asked for its values afresh: the block's data goes with them, not with a poll after a change.
    if (!covered && m_editor.GetEffectId() != 0 && m_editor.TakeBlockDataAfresh())
        ReadBlockData(tick.nowMs, blockOnDevice, true);
    if (polls.parameters)
        PollParameters(tick.nowMs, blockOnDevice);
    if (polls.modifiers)
        PollModifiers(tick.nowMs);
    if (polls.meters)
        PollMeters(tick.nowMs);
    m_editor.Conversation().PollTransactions();
}

void BlockEditorVisit::CollectReplies()
{
    // Only follows and takes in replies; no poll is sent on this path.
    if (m_follow)
        m_follow();
    m_editor.Conversation().PollTransactions();
}

bool BlockEditorVisit::IsDue(juce::uint16 effectId, LUMEffectParam& binding)
{
    // The block must be on the watched list before the question is put, since the answer depends
    // on what is known of that block.
    auto& blocks = m_editor.GetWatchedBlocks();
    blocks.Add(effectId);
    return visits::IsBindingDue(blocks, effectId, binding);
}

void BlockEditorVisit::ReadBlockData(juce::uint32 nowMs, bool blockOnDevice, bool afresh)
{
    const auto block = m_editor.GetEffectId();
    if (!blockOnDevice || !UsesBlockData(BlockTypeOfEffect(block)))
        return;
    auto& request = m_editor.GetBlockDataPoll();
    auto& blocks = m_editor.GetWatchedBlocks();
    blocks.Add(block);
    // The counter check comes first and so runs for an afresh read too. Both kinds of read mark
    // the same request, so a poll later in the same tick finds it already sent.
    if (blocks.IsUpdateDueForId(block, &request) || afresh)
    {
        visits::MarkSent(request, nowMs);
        m_editor.Conversation().RequestBlockData(block);
    }
}

void BlockEditorVisit::PollParameters(juce::uint32 nowMs, bool blockOnDevice)
{
    const auto block = m_editor.GetEffectId();
    auto& blocks = m_editor.GetWatchedBlocks();
    // The type drop-down belongs to the header, not to the page's controls, so it is polled
    // separately; the header or its drop-down may be absent.
    if (auto* header = m_editor.GetHeader())
        if (auto* typeDropDown = header->GetTypeDropDown();
            typeDropDown != nullptr && typeDropDown->paramId != kNoParameter && IsDue(block, *typeDropDown))
        {
            m_editor.Conversation().SendCommand26(block, typeDropDown->paramId);
            visits::MarkSent(typeDropDown->valueRequest, nowMs);
        }
    ReadBlockData(nowMs, blockOnDevice, false);
    for (auto* hidden : m_editor.GetHiddenParams())
    {
        // An effect id of 0 stands for the shown block. Hidden parameters do not go through the
        // poll table, so pseudo parameters are filtered out here and the command is always 26.
        const auto effectId = hidden->effectId != 0 ? hidden->effectId : block;
        if (!IsPseudoParameter(hidden->paramId) && IsDue(effectId, *hidden))
        {
            visits::MarkSent(hidden->valueRequest, nowMs);
            m_editor.Conversation().SendCommand26(effectId, hidden->paramId);
        }
    }
    for (auto* binding : m_editor.GetParamControls())
        PollValueOf(*binding, nowMs);
    for (auto* binding : m_editor.GetRemotePage().TabControls())
        PollValueOf(*binding, nowMs);
    // Comes last so that every due check above falls within the same pass.
    visits::ClosePass(blocks, m_editor.Conversation());
}

// Sends up to three independent reads for one control: its value, its range and its companion's
// value. One that is not due does not hold back the others.
void BlockEditorVisit::PollValueOf(LUMEffectParam& binding, juce::uint32 nowMs)
{
    const auto reads = ReadsOf(binding, m_editor.GetEffectId());
    if (reads.value.command != ValueRequest::NoRequest && IsDue(reads.value.effectId, binding))
    {
        SendRead(m_editor.Conversation(), reads.value);
        visits::MarkSent(binding.valueRequest, nowMs);
    }
    // The range has its own request timer and does not depend on the block's change state.
    if (binding.dynamicParamInfo != 0 && binding.rangeRequest.ShouldSend(nowMs))
        m_editor.Conversation().SendCommand28(reads.value.effectId, reads.value.paramId);
    // Due or not is judged by the companion's request, not the control's own. The companion is not
    // null here, because ReadsOf fills in a secondary read only when there is one.
    if (reads.secondary.command != ValueRequest::NoRequest && IsDue(reads.secondary.effectId, *reads.companion))
    {
        SendRead(m_editor.Conversation(), reads.secondary);
        visits::MarkSent(reads.companion->valueRequest, nowMs);
    }
}

void BlockEditorVisit::PollModifiers(juce::uint32 nowMs)
{
    // ShouldSend is asked last, so it is reached only for controls that have a parameter and
    // accept a modifier.
    for (auto* binding : m_editor.GetParamControls())
        if (binding->paramId != kNoParameter && binding->modifierAssignable != 0
            && binding->modifierRequest.ShouldSend(nowMs))
            m_editor.Conversation().SendCommand57(binding->effectId != 0 ? binding->effectId : m_editor.GetEffectId(),
                                                  binding->paramId);
}

void BlockEditorVisit::PollMeters(juce::uint32 nowMs)
{
    for (auto* binding : m_editor.GetParamControls())
        if (dynamic_cast<paramctrl::KvMeterCtrl*>(binding) != nullptr && binding->valueRequest.ShouldSend(nowMs))
            m_editor.Conversation().SendCommand25(m_editor.GetEffectId(), binding->paramId);
    // Graph data is requested on the meter beat, even when the page holds no meter.
    m_editor.RequestGraphData(false);
}
}
