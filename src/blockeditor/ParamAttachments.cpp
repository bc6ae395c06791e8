/*
 * Takes the values the device reports and spreads them over the editor. ShowValue is the common
 * path: a reply is first kept in the effect model, then shown on the matching controls, and after
 * that it may choose a page, refill dependent drop-downs and have the graphs read again. Controls
 * are found by walking m_attached, which stays sorted by place, so pages, header, held and remote
 * controls are served in that order. The edited block in m_edited stands in for controls that name
 * no block of their own.
 */
#include "blockeditor/ParamAttachments.h"
#include "blockeditor/DependentControls.h"
#include "blockeditor/DeviceBlockRules.h"
#include "blockeditor/cabs/CabSlots.h"
#include "blockeditor/EditorControlActions.h"
#include "blockeditor/EditorServices.h"
#include "blockeditor/GraphCurves.h"
#include "blockeditor/KnobValueBubble.h"
#include "blockeditor/PageControls.h"
#include "blockeditor/nammodel/NamModelChoice.h"
#include "device/NexoDeviceManager.h"
#include "blockeditor/PageTabPlan.h"
#include "blockeditor/ValueRules.h"
#include "comm/engine/DeviceConversation.h"
#include "comm/engine/ReplyHandlers.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "effects/layouts/EffectLayoutManager.h"
#include <algorithm>

namespace blockeditor
{
std::unique_ptr<ParamAttachment> ParamAttachments::Attach(LUMEffectParam& control, ParamAttachment::Place place)
{
    return std::make_unique<ParamAttachment>(control, *this, place);
}

void ParamAttachments::Add(const Attached& attached)
{
    // Kept in the order of their places, each place in the order its controls were attached.
    const auto after =
        std::upper_bound(m_attached.begin(), m_attached.end(), attached.place,
                         [](ParamAttachment::Place place, const Attached& other) { return place < other.place; });
    // upper_bound gives the first entry of a later place, so with Page, Page, Held stored, a
    // Header control goes in at index 2.
    m_attached.insert(after, attached);
}

void ParamAttachments::Remove(const ParamAttachment& attachment)
{
    // Entries are matched by the attachment's address, since several may show the same parameter.
    // remove_if keeps the rest in sequence, which Add's binary search relies on.
    m_attached.erase(std::remove_if(m_attached.begin(), m_attached.end(),
                                    [&](const Attached& attached) { return attached.attachment == &attachment; }),
                     m_attached.end());
}

void ParamAttachments::Register(comm::ReplyHandlers& replies)
{
    // A change still on its way goes out before a reply can put the device's older value on its control.
    replies.repliesDue.Register([this] { m_postedChanges.HandOver(); });
    // The handlers capture this, so the registry has to outlive their use by the conversation.
    replies.value.Register([this](const comm::ParamValueEntry& entry) { ShowValue(entry); });
    replies.readValue.Register([this](const comm::ParamValueEntry& entry) {
        ShowValue(entry);
        // ShowValue works on its own copy, so the graphs get the entry as the reply carried it,
        // without the index KeepReplyValue puts in.
        m_parts.graphs.TakeMarker(entry);
    });
    replies.getInteger.Register([this](const comm::ParamValueEntry& index) { ShowValueIndex(index); });
}

void ParamAttachments::SetFindable(const ParamAttachment& attachment, bool findable)
{
    // A hidden control keeps its entry, and so its turn among the others, for when it can be found
    // again.
    for (auto& attached : m_attached)
        if (attached.attachment == &attachment)
            attached.findable = findable;
}

LUMEffectParam* ParamAttachments::ShownFor(const Attached& attached, juce::uint16 effectId, juce::uint16 paramId) const
{
    if (!attached.findable)
        return nullptr;
    auto& control = *attached.control;
    // An effectId of 0 means the edited block, so such a control follows SetEdited without being
    // attached anew.
    const auto id = control.effectId != 0 ? control.effectId : m_edited.effectId;
    if (id != effectId)
        return nullptr;
    if (control.paramId == paramId)
        return &control;
    // The control's own parameter is tried first. A companion may be null, in which case Find
    // skips the entry.
    return control.secondaryParamId == paramId ? control.GetCompanionParam() : nullptr;
}

void ParamAttachments::Find(juce::uint16 effectId, juce::uint16 paramId, juce::Array<LUMEffectParam*>& out) const
{
    for (const auto& attached : m_attached)
        if (auto* shown = ShownFor(attached, effectId, paramId))
            out.add(shown);
}

void ParamAttachments::ShowOnControls(LUMEffectParam* control, const comm::ParamValueEntry& entry) const
{
    // The matches are gathered before one is shown, so the walk over m_attached is over when the
    // reactions run. The list holds plain pointers: its controls must live until the loop below
    // ends.
    juce::Array<LUMEffectParam*> targets;
    if (control != nullptr)
        targets.add(control);
    else
        Find(entry.effectId, entry.parameterId, targets);
    // One null entry makes the loop run once, so the bubble, the cab slots and the page's
    // reactions still get the value. With two matching controls they get it twice, once for each.
    if (targets.isEmpty())
        targets.add(nullptr);
    for (auto* shown : targets)
        ShowOn(shown, entry);
}

void ParamAttachments::ShowOn(LUMEffectParam* shown, const comm::ParamValueEntry& entry) const
{
    if (shown != nullptr)
    {
        const ParamDeviceValue value { entry.parameterId, entry.value, entry.integerValue, entry.text,
                                       UnitFromValueText(entry.text) };
        shown->TakeDeviceValue(value);
        SetNamTarget(shown, entry.integerValue, device::NamOf(m_parts.services.device));
    }
    // The bubble is told the ids rather than the control, so it needs no shown control.
    m_parts.bubble.TakeValueText(entry.effectId, entry.parameterId, entry.text);
    if (m_parts.cabSlots != nullptr)
        m_parts.cabSlots->OnValue(shown, entry);
    if (PageReactsTo(m_edited.blockType, effects::EffectIdToBlockType(entry.effectId), entry.parameterId,
                     FirmwareOf(m_parts.services).major))
        m_parts.actions.ReactToValue(shown, entry);
    if (shown != nullptr)
        FollowControllingValue(*shown);
}

void ParamAttachments::FollowControllingValue(LUMEffectParam& control) const
{
    // Without an active controlling parameter the control's visibility is left as it is.
    if (control.controlling.active == 0 || m_parts.services.effects == nullptr)
        return;
    const auto effectId = control.effectId != 0 ? control.effectId : m_edited.effectId;
    PageControls::ShowByControllingValue(control, *m_parts.services.effects, effectId,
                                         static_cast<std::uint32_t>(ChannelOf(m_parts.services, effectId)));
}

void ParamAttachments::ShowValueIndex(const comm::ParamValueEntry& index)
{
    // An index is turned into text here, so that the rest of its way is the same as for other
    // values.
    auto entry = index;
    if (m_parts.services.effects != nullptr)
        if (const auto definition = m_parts.services.effects->FindParamDef(entry.effectId, entry.parameterId))
            definition->GetValueText(entry.integerValue, entry.text);
    // The cab number text is only a fallback for when the definition is absent or gives no text.
    if (entry.text.isEmpty())
        entry.text =
            CabNumberIndexText(effects::EffectIdToBlockType(entry.effectId), entry.parameterId, entry.integerValue);
    ShowValue(entry);
}

void ParamAttachments::ShowValue(const comm::ParamValueEntry& received)
{
    auto entry = received;
    // This has to come before the controls are shown: it replaces the entry's index with the one
    // the editor uses, and it compares the text with the held one before overwriting that.
    const bool textChanged = KeepReplyValue(entry);
    ShowOnControls(nullptr, entry);
    if (ChoosesPage(entry.effectId, entry.parameterId) && m_pageChoice)
        m_pageChoice();
    if (textChanged && entry.effectId == m_edited.effectId)
        UpdateDependentControls(entry.parameterId);
    // With 49 requests pending the graphs are read again; with 50 the flag stays set and a later
    // reply tries once more. Several changes sent in between cost a single request.
    if (m_refreshPending && m_parts.conversation.GetPending().size() < static_cast<size_t>(kShortQueue))
    {
        m_refreshPending = false;
        m_parts.graphs.Request(m_edited.effectId, ClockMsOf(m_parts.services), true);
    }
}

bool ParamAttachments::ChoosesPage(juce::uint16 effectId, juce::uint16 paramId) const
{
    // 0xFFFF is what typeParamId and selectorParamId hold when unset, so without this test such an
    // id would match a block that has no page chooser.
    if (effectId != m_edited.effectId || paramId == 0xFFFF)
        return false;
    const auto* layouts = m_parts.services.layouts;
    const auto* layout = layouts != nullptr ? layouts->FindEffectLayout(m_edited.blockType) : nullptr;
    return paramId == m_edited.typeParamId || paramId == m_edited.selectorParamId || ChoosesPages(layout, paramId);
}

bool ParamAttachments::KeepReplyValue(comm::ParamValueEntry& entry) const
{
    const int blockType = effects::EffectIdToBlockType(entry.effectId);
    entry.integerValue = ReplyValueIndex(blockType, entry.parameterId, entry.text, entry.value, entry.integerValue);
    auto* effects = m_parts.services.effects;
    // Without an effect model nothing is kept and no text counts as changed, but the entry already
    // has its new index.
    if (effects == nullptr)
        return false;
    const auto channel = static_cast<std::uint32_t>(ChannelOf(m_parts.services, entry.effectId));
    bool textChanged = false;
    if (ComparesValueText(blockType, entry.parameterId))
    {
        // The old text must be read before StoreChannelValue below replaces it on the same
        // channel.
        effects::ChannelParamValue held;
        effects->GetChannelValue(entry.effectId, entry.parameterId, channel, held);
        textChanged = held.valueText != entry.text;
    }
    effects->StoreChannelValue(channel, effects::ChannelValueFromReply(entry));
    return textChanged;
}

void ParamAttachments::UpdateDependentControls(juce::uint16 paramId) const
{
    if (m_parts.services.controls == nullptr || m_edited.effectId == 0)
        return;
    // The refill asks back through Find for the controls of each dependent parameter, so it
    // reaches those outside the page too.
    RefillDependentDropDowns(m_edited.blockType, paramId, m_edited.effectId, *m_parts.services.controls,
                             [this](juce::uint16 dependent, juce::Array<LUMEffectParam*>& shown) {
                                 Find(m_edited.effectId, dependent, shown);
                             });
}
}
