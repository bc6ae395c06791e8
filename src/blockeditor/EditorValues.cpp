/*
 * Carries parameter values between the device's replies and the widgets of the edited block.
 * RefreshFromDevice notices another block or channel, has the page built and asks for its values;
 * value replies then pass through OnParamValue, which stores them in the effects model, hands them
 * to the matching controls and updates the page tabs when a value chooses the page. Graph curves
 * follow a chain of their own: command 34 asks for a count, and command 35 for the points when
 * that count has changed. Throughout, a control whose effectId is 0 belongs to m_effectId, and
 * parameter 0xFFFF means none.
 */
#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/DependentControls.h"
#include "blockeditor/PageTabPlan.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/nammodel/NamModelChoice.h"
#include "blockeditor/remote/EditorRemotePage.h"
#include "blockeditor/ValueRules.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "paramctrl/widgets/KvGraphCtrl.h"
#include <set>

namespace blockeditor
{
namespace
{
// The block type whose curve replies are resized and converted with RtaLevel before they are
// drawn; curves of other types are drawn as received.
constexpr int kRealtimeAnalyzer = 52;
constexpr int kGraphCapacity = 1024;
}

// Collects the widgets that show a parameter, so one value can reach several: page controls, the
// header's type drop-down, the holders of parameters without a control, and the remote page's
// controls. The result is appended to out, which is not cleared first.
void EffectEditorContent::FindParameterControls(juce::uint16 effectId, juce::uint16 paramId,
                                                juce::Array<LUMEffectParam*>& out) const
{
    auto consider = [&](LUMEffectParam* candidate) {
        if (candidate == nullptr)
            return;
        const auto id = candidate->effectId != 0 ? candidate->effectId : m_effectId;
        if (id != effectId)
            return;
        // A control can carry a second parameter. When only that one matches, its companion is
        // added instead of the control, so that the control does not take the second parameter's
        // value as its own.
        if (candidate->paramId == paramId)
            out.add(candidate);
        else if (candidate->secondaryParamId == paramId && candidate->GetCompanionParam() != nullptr)
            out.add(candidate->GetCompanionParam());
    };
    for (auto* control : m_paramControls)
        consider(control);
    if (m_header != nullptr)
        consider(m_header->GetTypeDropDown());
    for (auto* holder : m_valueHolders)
        consider(holder);
    for (auto* control : m_remotePage->TabControls())
        consider(control);
}

// Returns the first match among the page's controls and then the holders, or null. Unlike
// FindParameterControls it ignores companions, the header and the remote page, so a caller that
// must reach every widget of a parameter needs the other method.
LUMEffectParam* EffectEditorContent::FindParamControl(juce::uint16 effectId, juce::uint16 paramId) const
{
    for (auto* list : { &m_paramControls, &m_valueHolders })
        for (auto* control : *list)
        {
            const auto id = control->effectId != 0 ? control->effectId : m_effectId;
            if (id == effectId && control->paramId == paramId)
                return control;
        }
    return nullptr;
}

// With a control given, only that one is updated; with null, the targets are looked up by the
// entry's block and parameter. The value bubble is told from inside the loop, so an entry that
// matches no widget does not reach it.
void EffectEditorContent::UpdateControlsFromValue(LUMEffectParam* control, const comm::ParamValueEntry& entry)
{
    juce::Array<LUMEffectParam*> targets;
    if (control != nullptr)
        targets.add(control);
    else
        FindParameterControls(entry.effectId, entry.parameterId, targets);

    for (auto* element : targets)
    {
        if (element != nullptr)
        {
            element->ReceiveDeviceValue(
                { entry.parameterId, entry.value, entry.integerValue, entry.text, UnitFromValueText(entry.text) });
            SetNamTarget(element, entry.integerValue, device::NamOf(m_services.device));
        }
        if (m_valueBubble != nullptr)
            m_valueBubble->TakeValueText(static_cast<juce::uint16>(entry.effectId),
                                         static_cast<juce::uint16>(entry.parameterId), entry.text);
        UpdateCabSlots(element, entry);
        UpdateControlVisibility(element);
    }
}

// Shows or hides a control by the value of the parameter that controls it, read from the effects
// model on the block's current channel. A null control or one without a controlling parameter is
// left as it is.
void EffectEditorContent::UpdateControlVisibility(LUMEffectParam* control)
{
    auto* component = dynamic_cast<juce::Component*>(control);
    if (component == nullptr || control->hasControllingParam == 0 || m_services.effects == nullptr)
        return;
    const auto id = control->effectId != 0 ? control->effectId : m_effectId;
    effects::ChannelParamValue value;
    if (!m_services.effects->GetChannelValue(id, control->controllingParamId,
                                             static_cast<std::uint32_t>(CurrentChannelOf(id)), value))
    {
        // Until the controlling value is known the control stays hidden; a later call shows it
        // once the model holds a matching value.
        component->setVisible(false);
        return;
    }
    // A list of texts takes precedence over the list of numbers. One partial match is enough: the
    // entry " Tape" is trimmed to "Tape" and shows the control for the value text "Stereo Tape".
    if (!control->controllingStrValues.isEmpty())
    {
        bool visible = false;
        for (const auto& text : control->controllingStrValues)
            visible = visible || value.valueText.contains(text.trim());
        component->setVisible(visible);
        return;
    }
    component->setVisible(control->controllingValues.contains(static_cast<uint16_t>(value.integerValue)));
}

// Picks the graphs out of the page's controls afresh on each call, so the pointers should not be
// kept past a rebuild of the page.
juce::Array<paramctrl::KvGraphCtrl*> EffectEditorContent::GraphControls() const
{
    juce::Array<paramctrl::KvGraphCtrl*> graphs;
    for (auto* control : m_paramControls)
        if (auto* graph = dynamic_cast<paramctrl::KvGraphCtrl*>(control))
            graphs.add(graph);
    return graphs;
}

// Asks for the curves and markers of the page's graphs that are due. force drops the pending state
// of the curve requests first; the marker requests keep theirs.
void EffectEditorContent::RequestGraphData(bool force)
{
    const auto now = ClockMs();
    for (auto* graph : GraphControls())
    {
        bool curveSent = false;
        for (size_t k = 0; k < paramctrl::KvGraphCtrl::kChannelCount; ++k)
        {
            auto& curve = graph->channels[k];
            if (curve.enabled)
            {
                if (force)
                    curve.curveRequest.Clear();
                // On a graph with sequentialRequests, a curve after the first may ask only if no
                // earlier curve sent in this pass. If curve 0 sends, curve 1 waits for a later
                // call; if curve 0 is not due, curve 1 may go now.
                const bool mayAsk = k == 0 || !graph->sequentialRequests || !curveSent;
                // An unanswered request would otherwise stay pending. With timeoutMs 500 and a
                // stamp of 1000, it is still pending at 1500 and is dropped at 1501, before
                // ShouldSend is asked.
                if (curve.curveRequest.pending && now - curve.curveRequest.stampMs > curve.curveRequest.timeoutMs)
                    curve.curveRequest.Clear();
                if (mayAsk && curve.curveRequest.ShouldSend(now))
                {
                    SendCommand34(m_effectId, static_cast<juce::uint32>(k));
                    curveSent = true;
                }
            }
            // The marker is asked for even when the curve itself is disabled, as this test stands
            // outside the enabled check.
            if (curve.markerParamId != 0xFFFF && curve.markerRequest.ShouldSend(now))
                SendCommand25(m_effectId, curve.markerParamId);
        }
    }
}

void EffectEditorContent::ClearBlockInfo()
{
    m_blockDataPoll.pending = false;
    m_channels.ClearTypeNames();
}

void EffectEditorContent::RequestPageValues()
{
    // Blocks watched afresh count as changed until their counters have been read, so the next parameter poll
    // reads them again; the page asks for its values at once, so that it shows them without waiting for it.
    m_watchedBlocks.Clear();
    if (m_effectId != 0)
        m_watchedBlocks.Add(m_effectId);
    const auto now = ClockMs();
    // The block and parameter pairs already asked for in this call, so that widgets sharing a
    // parameter cause one request.
    std::set<std::pair<juce::uint16, juce::uint16>> asked;
    const std::initializer_list<const juce::Array<LUMEffectParam*>*> lists { &m_paramControls, &m_valueHolders,
                                                                             &m_remotePage->TabControls() };
    for (const auto* list : lists)
        for (auto* control : *list)
        {
            const auto id = control->effectId != 0 ? control->effectId : m_effectId;
            if (id == 0 || control->paramId == 0xFFFF)
                continue;
            m_watchedBlocks.Add(id);
            // Marked before the duplicate test, so every widget of a shared parameter counts as
            // waiting. Two controls on one parameter are both stamped with now, but command 26
            // goes out once.
            control->valueRequest.pending = true;
            control->valueRequest.stampMs = now;
            if (!asked.insert({ id, control->paramId }).second)
                continue;
            SendCommand26(id, control->paramId);
            // Whether a modifier drives the parameter: the control's modifier mark.
            if (control->modifierAssignable != 0 && control->modifierRequest.ShouldSend(now))
                SendCommand57(id, control->paramId);
        }
}

// Brings the header up to date on each call, and the page only when the edited block or its
// channel differs from the one refreshed last.
void EffectEditorContent::RefreshFromDevice(bool covered)
{
    JUCE_ASSERT_MESSAGE_THREAD
    PollTransactions();
    if (m_services.device == nullptr)
        return;

    device::PresetStateBlock preset;
    const bool valid = m_services.device->CurrentPreset().Get(preset);
    juce::StringArray scenes;
    for (const auto& scene : preset.sceneNames)
        scenes.add(scene);
    m_presetHeader.SetPresetInfo(valid, preset.presetNumber, preset.presetName, scenes);
    UpdateBlockHeader();
    if (m_effectId == 0)
        return;

    // Must come before the comparison below, because it is what updates m_channel from the device.
    UpdateChannelButtons();
    // Returns before the refreshed block and channel are recorded, so a change made while the
    // editor is covered is still seen as a change on the first call after it shows again.
    if (covered)
        return;
    if (m_effectId != m_refreshedEffectId || m_channel != m_refreshedChannel)
    {
        // Another block or channel: what the page shows is stale until the device answers.
        m_refreshedEffectId = m_effectId;
        m_refreshedChannel = m_channel;
        ClearBlockInfo();
        UpdatePageTabs();
        // Has to follow UpdatePageTabs, as it walks the controls of the page and would otherwise
        // ask for those of the previous one.
        RequestPageValues();
    }
}

// The common path of value replies. The order matters: the held text is compared before the model
// is overwritten, and the model is written before the controls, whose visibility is worked out
// from it.
void EffectEditorContent::OnParamValue(const comm::ParamValueEntry& received)
{
    auto entry = received;
    const int blockType = effects::EffectIdToBlockType(entry.effectId);
    // The index is settled on the local copy first, so that the model, the controls and the page
    // choice below all work with the same one.
    entry.integerValue = ReplyValueIndex(blockType, entry.parameterId, entry.text, entry.value, entry.integerValue);
    const auto channel = static_cast<std::uint32_t>(CurrentChannelOf(entry.effectId));
    bool textChanged = false;
    if (m_services.effects != nullptr && ComparesValueText(blockType, entry.parameterId))
    {
        effects::ChannelParamValue held;
        // Reads what the model held before this reply; after StoreChannelValue the two texts would
        // be equal and no change would be found.
        m_services.effects->GetChannelValue(entry.effectId, entry.parameterId, channel, held);
        textChanged = held.valueText != entry.text;
    }
    if (m_services.effects != nullptr)
        m_services.effects->StoreChannelValue(channel, effects::ChannelValueFromReply(entry));
    UpdateControlsFromValue(nullptr, entry);
    const auto* layout =
        m_services.layouts != nullptr ? m_services.layouts->FindEffectLayout(static_cast<int>(m_blockType)) : nullptr;
    // A block without a type keeps 0xFFFF in both type members, so without the 0xFFFF test an
    // entry with no parameter would match them and update the tabs.
    if (entry.effectId == m_effectId && entry.parameterId != 0xFFFF
        && (entry.parameterId == m_typeParamId || entry.parameterId == m_typeSelectorParamId
            || ChoosesPages(layout, entry.parameterId)))
        UpdatePageTabs();
    if (textChanged && entry.effectId == m_effectId)
        UpdateDependentControls(entry.parameterId);
    // A postponed graph refresh waits until fewer than kShortQueue transactions are pending, then
    // runs once with force set.
    if (m_refreshPending && GetPending().size() < static_cast<size_t>(kShortQueue))
    {
        m_refreshPending = false;
        RequestGraphData(true);
    }
}

// A reply without text gets it from the parameter's definition, if there is one, by its value
// index. This happens before OnParamValue, which compares, stores and shows the text.
void EffectEditorContent::OnCommandReply27(const comm::ParamValueEntry& received)
{
    auto entry = received;
    if (entry.text.isEmpty() && m_services.effects != nullptr)
        if (const auto definition = m_services.effects->FindParamDef(entry.effectId, entry.parameterId))
            definition->GetValueText(entry.integerValue, entry.text);
    OnParamValue(entry);
}

// Handles the value as any other and then also sets it as the level of each curve that uses this
// parameter as its marker, which ends that curve's marker request.
void EffectEditorContent::OnCommandReply25(const comm::ParamValueEntry& entry)
{
    OnParamValue(entry);
    for (auto* graph : GraphControls())
        for (size_t k = 0; k < paramctrl::KvGraphCtrl::kChannelCount; ++k)
        {
            auto& curve = graph->channels[k];
            if (curve.markerParamId != entry.parameterId)
                continue;
            curve.markerRequest.Clear();
            graph->SetCurveLevel(static_cast<unsigned>(k), entry.value);
            graph->SetCurveParam(static_cast<unsigned>(k), true);
        }
}

// The first half of a curve read. The points are asked for only when the reported value differs
// from the held one: with 128 held, a reply of 128 sends nothing, while 256 is stored and sends
// command 35.
void EffectEditorContent::OnCommandReply34(juce::uint32, juce::uint32 curve, juce::uint32 value)
{
    if (curve >= paramctrl::KvGraphCtrl::kChannelCount)
        return;
    for (auto* graph : GraphControls())
    {
        auto& channel = graph->channels[curve];
        channel.curveRequest.Clear();
        if (channel.pointCount != static_cast<int>(value))
        {
            channel.pointCount = static_cast<int>(value);
            SendCommand35(m_effectId, curve);
        }
    }
}

// The second half of a curve read: turns the bytes into levels and gives them to the graphs. Empty
// replies and curve numbers outside the graph's channels are dropped, leaving the drawn curve as
// it was.
void EffectEditorContent::OnCommandReply35(juce::uint32 effectId, juce::uint32 curve, const juce::uint8* values,
                                           int count)
{
    if (values == nullptr || count <= 0 || curve >= paramctrl::KvGraphCtrl::kChannelCount)
        return;
    // The reply carries 32-bit floats.
    auto levels = CurveLevelsFromReply(values, count);
    const int received = static_cast<int>(levels.size());
    int shown = received;
    if (effects::EffectIdToBlockType(effectId) == kRealtimeAnalyzer)
    {
        // Parameter 1 of the edited block selects how many values are shown. An unknown value
        // gives index 0, and a negative one is raised to 0 before the cast, which would turn it
        // into a huge index.
        const auto sizeIndex = static_cast<std::uint32_t>(std::max(0, ValueIndexOf(1)));
        shown = RtaValueCount(sizeIndex, received, kGraphCapacity);
        for (int i = 0; i < shown; ++i)
            levels[static_cast<size_t>(i)] = RtaLevel(levels[static_cast<size_t>(i)]);
    }
    for (auto* graph : GraphControls())
    {
        graph->SetGraphData(static_cast<int>(curve), levels.data(), shown);
        UpdateControlVisibility(graph);
    }
}

void EffectEditorContent::OnCommandReply57(juce::uint32 effectId, juce::uint32 paramId, juce::uint32 attached)
{
    if (auto* control = FindParamControl(static_cast<juce::uint16>(effectId), static_cast<juce::uint16>(paramId)))
    {
        // The request is over whether or not the state changed; the control is notified only on a
        // change, so repeated replies cause no further work. Any non-zero attached counts as 1.
        control->modifierRequest.Clear();
        const auto enabled = static_cast<uint8_t>(attached != 0 ? 1 : 0);
        if (control->modifierEnabled != enabled)
        {
            control->modifierEnabled = enabled;
            control->OnModifierEnabledChanged();
        }
    }
}

// The reply only names the parameter; the new range is read from its definition in the effects
// model. Nothing is done unless the minimum or maximum differs from what the control shows, and
// then the lists that depend on the parameter are refreshed too.
void EffectEditorContent::OnCommandReply28(juce::uint32 effectId, juce::uint32 paramId)
{
    auto* control = FindParamControl(static_cast<juce::uint16>(effectId), static_cast<juce::uint16>(paramId));
    if (control == nullptr || m_services.effects == nullptr)
        return;
    const auto definition = m_services.effects->FindParamDef(effectId, paramId);
    if (definition == nullptr)
        return;
    const auto info = definition->GetInfo();
    if (info.minimum != control->displayMin || info.maximum != control->displayMax)
    {
        control->displayMin = info.minimum;
        control->displayMax = info.maximum;
        control->OnRangeChanged();
        UpdateDependentControls(static_cast<juce::uint16>(paramId));
    }
}

void EffectEditorContent::OnBlockData(juce::uint16 effectId, const comm::BlockDumpImage& image,
                                      const juce::MemoryBlock&)
{
    // Only the edited block's data ends the wait; data of another block must not cancel a request
    // that is still open.
    if (effectId == m_effectId)
        m_blockDataPoll.pending = false;
    m_channels.ReadTypeNames(effectId, image, m_services.device, m_services.effects);
}
}
