#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/DependentControls.h"
#include "blockeditor/PageTabPlan.h"
#include "blockeditor/library/EditorLibrary.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/nammodel/NamModelChoice.h"
#include "blockeditor/remote/EditorRemotePage.h"
#include "blockeditor/ValueRules.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "controls/graph/CurveGraph.h"
#include <utility>

namespace blockeditor
{
void EffectEditorContent::FindParameterControls(juce::uint16 effectId, juce::uint16 paramId,
                                                juce::Array<LUMEffectParam*>& out) const
{
    const auto consider = [&](LUMEffectParam* candidate) {
        PageControls::Collect(candidate, effectId, paramId, m_effectId, out);
    };
    for (auto* control : GetParamControls())
        consider(control);
    if (m_header != nullptr)
        consider(m_header->GetTypeDropDown());
    for (auto* holder : GetHiddenParams())
        consider(holder);
    for (auto* control : m_remotePage->TabControls())
        consider(control);
}

LUMEffectParam* EffectEditorContent::FindParamControl(juce::uint16 effectId, juce::uint16 paramId) const
{
    return m_pageControls.Find(effectId, paramId, m_effectId);
}

void EffectEditorContent::UpdateControlsFromValue(LUMEffectParam* control, const comm::ParamValueEntry& entry)
{
    juce::Array<LUMEffectParam*> targets;
    if (control != nullptr)
        targets.add(control);
    else
        FindParameterControls(entry.effectId, entry.parameterId, targets);
    // A value no control shows still reaches the reactions that follow it (a cab slot's mute state, which its
    // buttons show).
    if (targets.isEmpty())
        targets.add(nullptr);

    for (auto* element : targets)
    {
        if (element != nullptr)
        {
            const ParamDeviceValue value { entry.parameterId, entry.value, entry.integerValue, entry.text,
                                           UnitFromValueText(entry.text) };
            element->TakeDeviceValue(value);
            SetNamTarget(element, entry.integerValue, device::NamOf(m_services.device));
        }
        m_valueBubble.TakeValueText(static_cast<juce::uint16>(entry.effectId),
                                    static_cast<juce::uint16>(entry.parameterId), entry.text);
        UpdateCabSlots(element, entry);
        UpdateControlVisibility(element);
    }
}

void EffectEditorContent::UpdateControlVisibility(LUMEffectParam* control)
{
    if (control != nullptr && control->controlling.active != 0 && m_services.effects != nullptr)
        PageControls::ShowByControllingValue(*control, *m_services.effects, EffectIdOf(*control),
                                             static_cast<std::uint32_t>(CurrentChannelOf(EffectIdOf(*control))));
}

void EffectEditorContent::RequestGraphData(bool force)
{
    m_graphs.Request(m_effectId, ClockMs(), force);
}

void EffectEditorContent::ClearBlockInfo()
{
    m_blockDataPoll.pending = false;
    m_channels.ClearTypeNames();
}

void EffectEditorContent::RequestPageValues()
{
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
    m_presetHeader.SetPreset(presetValid, preset);
    if (m_library != nullptr)
        m_library->FollowDevice(presetValid, preset.presetNumber);
    UpdateBlockHeader();
    if (m_effectId == 0)
        return;

    UpdateChannelButtons();
    KeepUndoHistoryTo(presetValid ? (int) preset.presetNumber : -1, m_channel);
    if (covered)
        return;
    if (m_effectId != m_refreshedEffectId || m_channel != m_refreshedChannel)
    {
        // Another block or channel: what the page shows is stale until the device answers.
        m_refreshedEffectId = m_effectId;
        m_refreshedChannel = m_channel;
        ClearBlockInfo();
        UpdatePageTabs();
        RequestPageValues();
    }
}

void EffectEditorContent::KeepUndoHistoryTo(int presetNumber, int channel)
{
    const std::pair<int, int> place { presetNumber, channel };
    if (std::exchange(m_undoHistoryPlace, place) != place)
        m_undoManager.clearUndoHistory();
}

void EffectEditorContent::RegisterReplies()
{
    auto& replies = m_conversation.Replies();
    replies.value.Register([this](const comm::ParamValueEntry& entry) { ShowValue(entry); });
    replies.readValue.Register([this](const comm::ParamValueEntry& entry) { ShowLiveValue(entry); });
    replies.getInteger.Register([this](const comm::ParamValueEntry& index) { ShowValueIndex(index); });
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

void EffectEditorContent::ShowLiveValue(const comm::ParamValueEntry& entry)
{
    ShowValue(entry);
    m_graphs.TakeMarker(entry);
}

void EffectEditorContent::ShowValueIndex(const comm::ParamValueEntry& index)
{
    auto entry = index;
    if (m_services.effects != nullptr)
        if (const auto definition = m_services.effects->FindParamDef(entry.effectId, entry.parameterId))
            definition->GetValueText(entry.integerValue, entry.text);
    if (entry.text.isEmpty())
        entry.text =
            CabNumberIndexText(effects::EffectIdToBlockType(entry.effectId), entry.parameterId, entry.integerValue);
    ShowValue(entry);
}

void EffectEditorContent::ShowValue(const comm::ParamValueEntry& received)
{
    auto entry = received;
    const bool textChanged = KeepReplyValue(entry);
    UpdateControlsFromValue(nullptr, entry);
    const auto* layout =
        m_services.layouts != nullptr ? m_services.layouts->FindEffectLayout(static_cast<int>(m_blockType)) : nullptr;
    if (entry.effectId == m_effectId && entry.parameterId != 0xFFFF
        && (entry.parameterId == m_typeParamId || entry.parameterId == m_typeSelectorParamId
            || ChoosesPages(layout, entry.parameterId)))
    {
        // A page the value chose afresh was built without the reads its predecessor still waited for (they were
        // cancelled with it): it asks for its values as a page the player opens does.
        const auto* built = m_builtPage;
        UpdatePageTabs();
        if (m_builtPage != built && m_builtPage != nullptr)
            RequestPageValues();
    }
    if (textChanged && entry.effectId == m_effectId)
        UpdateDependentControls(entry.parameterId);
    if (m_refreshPending && m_conversation.GetPending().size() < static_cast<size_t>(kShortQueue))
    {
        m_refreshPending = false;
        RequestGraphData(true);
    }
}

bool EffectEditorContent::KeepReplyValue(comm::ParamValueEntry& entry)
{
    const int blockType = effects::EffectIdToBlockType(entry.effectId);
    entry.integerValue = ReplyValueIndex(blockType, entry.parameterId, entry.text, entry.value, entry.integerValue);
    auto* effects = m_services.effects;
    if (effects == nullptr)
        return false;
    const auto channel = static_cast<std::uint32_t>(CurrentChannelOf(entry.effectId));
    bool textChanged = false;
    if (ComparesValueText(blockType, entry.parameterId))
    {
        effects::ChannelParamValue held;
        effects->GetChannelValue(entry.effectId, entry.parameterId, channel, held);
        textChanged = held.valueText != entry.text;
    }
    effects->StoreChannelValue(channel, effects::ChannelValueFromReply(entry));
    return textChanged;
}

void EffectEditorContent::TakeCurvePointCount(juce::uint32 curve, juce::uint32 value)
{
    m_graphs.TakePointCount(m_effectId, curve, value, ClockMs());
}

void EffectEditorContent::TakeCurvePoints(juce::uint32 effectId, juce::uint32 curve, const juce::uint8* values,
                                          int count)
{
    if (m_graphs.TakePoints(effectId, curve, values, count, static_cast<std::uint32_t>(std::max(0, ValueIndexOf(1)))))
        for (auto* control : GetParamControls())
            if (control->As<controls::CurveGraph>() != nullptr)
                UpdateControlVisibility(control);
}

void EffectEditorContent::TakeModifierAttached(juce::uint32 effectId, juce::uint32 paramId, juce::uint32 attached)
{
    m_pageControls.TakeModifierAttached(static_cast<juce::uint16>(effectId), static_cast<juce::uint16>(paramId),
                                        attached != 0, m_effectId);
}

void EffectEditorContent::TakeDefinition(juce::uint32 effectId, juce::uint32 paramId)
{
    if (m_services.effects != nullptr
        && m_pageControls.TakeRange(static_cast<juce::uint16>(effectId), static_cast<juce::uint16>(paramId),
                                    *m_services.effects, m_effectId))
        UpdateDependentControls(static_cast<juce::uint16>(paramId));
}

void EffectEditorContent::TakeBlockDump(juce::uint16 effectId, const comm::BlockDumpImage& image)
{
    if (effectId == m_effectId)
        m_blockDataPoll.pending = false;
    m_channels.ReadTypeNames(effectId, image, m_services.device, m_services.effects);
}
}
