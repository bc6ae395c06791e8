/*
 * Keeps the page in step with the device. RefreshFromDevice compares the open block and channel
 * with those last refreshed and, when either differs, clears the block info, updates the tabs and
 * requests values. RegisterReplies connects the answers to the Take methods, which pass them to
 * the graphs, the page controls and the channel names. Most of the state lives in those helpers,
 * and the methods here decide when they are called and for which block.
 */
#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/library/EditorLibrary.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/remote/EditorRemotePage.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "controls/graph/CurveGraph.h"
#include <utility>

namespace blockeditor
{
void EffectEditorContent::FindParameterControls(juce::uint16 effectId, juce::uint16 paramId,
                                                juce::Array<LUMEffectParam*>& out) const
{
    m_attachments.Find(effectId, paramId, out);
}

LUMEffectParam* EffectEditorContent::FindParamControl(juce::uint16 effectId, juce::uint16 paramId) const
{
    return m_pageControls.Find(effectId, paramId, m_effectId);
}

void EffectEditorContent::UpdateControlsFromValue(LUMEffectParam* control, const comm::ParamValueEntry& entry)
{
    m_attachments.ShowOnControls(control, entry);
}

void EffectEditorContent::RequestGraphData(bool force)
{
    m_graphs.Request(m_effectId, ClockMs(), force);
}

// Drops what was learned from the last block dump: the poll no longer counts as waiting, and the
// channel type names are emptied until ReadTypeNames fills them again.
void EffectEditorContent::ClearBlockInfo()
{
    m_blockDataPoll.pending = false;
    m_channels.ClearTypeNames();
}

void EffectEditorContent::RequestPageValues()
{
    // The remote page's tab controls and the header's type drop-down are passed in as extras, so
    // that their values are requested together with those of the page controls.
    auto extra = m_remotePage->TabControls();
    if (m_header != nullptr && m_header->GetTypeDropDown() != nullptr)
        extra.add(m_header->GetTypeDropDown());
    m_pageControls.RequestValues(m_conversation, m_watchedBlocks, m_effectId, extra, ClockMs());
    m_blockDataAfresh = true;
}

void EffectEditorContent::RefreshFromDevice(bool covered)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_services.device == nullptr)
        return;

    device::PresetStateBlock preset;
    const bool presetValid = m_services.device->CurrentPreset().Get(preset);
    // The header is told even when no preset could be read, so it can show that state too.
    m_presetHeader.SetPreset(presetValid, preset);
    if (m_library != nullptr)
        m_library->FollowDevice(presetValid, preset.presetNumber);
    UpdateBlockHeader();
    if (m_effectId == 0)
        return;

    UpdateChannelButtons();
    // Preset number -1 stands for an unknown preset, so losing or regaining the preset also counts
    // as a move to another place.
    KeepUndoHistoryTo(presetValid ? (int) preset.presetNumber : -1, m_channel);
    // A covered editor still updates its headers and undo history but leaves the page alone. The
    // refreshed block and channel are not recorded either, so the first uncovered call still sees
    // the difference and reloads.
    if (covered)
        return;
    if (m_effectId != m_refreshedEffectId || m_channel != m_refreshedChannel)
    {
        // Another block or channel: what the page shows is stale until the device answers.
        m_refreshedEffectId = m_effectId;
        m_refreshedChannel = m_channel;
        ClearBlockInfo();
        UpdatePageTabs();
        // Values are requested last because UpdatePageTabs may build a new page, and its teardown
        // cancels pending reads.
        RequestPageValues();
    }
}

// Undo steps belong to one preset and channel, so the history is emptied when either changes. The
// exchange stores the new place and returns the old one: going from preset 12, channel 0 to preset
// 12, channel 1 clears the history, and a repeated call with 12 and 1 does not.
void EffectEditorContent::KeepUndoHistoryTo(int presetNumber, int channel)
{
    const std::pair<int, int> place { presetNumber, channel };
    if (std::exchange(m_undoHistoryPlace, place) != place)
        m_undoManager.clearUndoHistory();
}

void EffectEditorContent::RegisterReplies()
{
    // The handlers capture this, so they must not be called once the editor is gone.
    auto& replies = m_conversation.Replies();
    m_attachments.Register(replies);
    m_attachments.OnPageChoice([this] { FollowPageChoice(); });
    replies.curveRevision.Register(
        [this](juce::uint32, juce::uint32 curve, juce::uint32 value) { TakeCurvePointCount(curve, value); });
    replies.curveData.Register([this](juce::uint32 effectId, juce::uint32 curve, const juce::uint8* values, int count) {
        TakeCurvePoints(effectId, curve, values, count);
    });
    replies.modifierOf.Register([this](juce::uint32 effectId, juce::uint32 paramId, juce::uint32 attached) {
        TakeModifierAttached(effectId, paramId, attached);
    });
    replies.definition.Register(
        [this](juce::uint32 effectId, juce::uint32 paramId) { TakeDefinition(effectId, paramId); });
    replies.blockDump.Register([this](juce::uint16 effectId, const comm::BlockDumpImage& image,
                                      const juce::MemoryBlock&) { TakeBlockDump(effectId, image); });
    replies.toneMatchExport.Register([this](juce::uint32 status) { ShowToneMatchExport(status); });
}

void EffectEditorContent::FollowPageChoice()
{
    // A page the value chose afresh was built without the reads its predecessor still waited for (they were
    // cancelled with it): it asks for its values as a page the player opens does.
    const auto* built = m_builtPage;
    UpdatePageTabs();
    // Comparing with the page built before tells whether UpdatePageTabs made a new one. An
    // unchanged page still has its reads under way, and a null page has nothing to ask for.
    if (m_builtPage != built && m_builtPage != nullptr)
        RequestPageValues();
}

void EffectEditorContent::TakeCurvePointCount(juce::uint32 curve, juce::uint32 value)
{
    m_graphs.TakePointCount(m_effectId, curve, value, ClockMs());
}

void EffectEditorContent::TakeCurvePoints(juce::uint32 effectId, juce::uint32 curve, const juce::uint8* values,
                                          int count)
{
    // The index of parameter 1 is raised to at least 0 before the unsigned cast; a -1 would
    // otherwise become 4294967295. When TakePoints returns true, each curve graph on the page is
    // brought back in line with the value that controls it.
    if (m_graphs.TakePoints(effectId, curve, values, count, static_cast<std::uint32_t>(std::max(0, ValueIndexOf(1)))))
        for (auto* control : GetParamControls())
            if (control->As<controls::CurveGraph>() != nullptr)
                m_attachments.FollowControllingValue(*control);
}

void EffectEditorContent::TakeModifierAttached(juce::uint32 effectId, juce::uint32 paramId, juce::uint32 attached)
{
    // The device sends a number here, and any value other than 0 means that a modifier is
    // attached.
    m_pageControls.TakeModifierAttached(static_cast<juce::uint16>(effectId), static_cast<juce::uint16>(paramId),
                                        attached != 0, m_effectId);
}

void EffectEditorContent::TakeDefinition(juce::uint32 effectId, juce::uint32 paramId)
{
    // Without the effects manager there is no range to read. Dependent controls are updated when
    // TakeRange returns true, so a definition that it does not take up causes no further work.
    if (m_services.effects != nullptr
        && m_pageControls.TakeRange(static_cast<juce::uint16>(effectId), static_cast<juce::uint16>(paramId),
                                    *m_services.effects, m_effectId))
        UpdateDependentControls(static_cast<juce::uint16>(paramId));
}

void EffectEditorContent::TakeBlockDump(juce::uint16 effectId, const comm::BlockDumpImage& image)
{
    // A dump of another block must not end the wait for the open one. Its type names are still
    // read, since the channels are given the block id along with the image.
    if (effectId == m_effectId)
        m_blockDataPoll.pending = false;
    m_channels.ReadTypeNames(effectId, image, m_services.device, m_services.effects);
}
}
