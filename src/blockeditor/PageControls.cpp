/*
 * Builds the parameter controls of one editor page, keeps them together with their attachments and
 * asks the device for the values they show. Create makes the visible controls and Hold adds
 * holders for the parameters still without one, so Hold has to run after Create. Both kinds share
 * one attachment list, and Find searches both, reading a control's block 0 as the block the caller
 * passes. RequestValues sends the reads, while TakeRange and TakeModifierAttached bring what the
 * device tells to the matching control. TearDown ends the cycle and leaves the lists empty for the
 * next Create.
 */
#include "blockeditor/PageControls.h"
#include "blockeditor/ParamAttachments.h"
#include "blockeditor/UnknownParameters.h"
#include "blockeditor/requests/BindingReads.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/LUMLabelComponent.h"
#include "controls/parts/WidgetItemList.h"
#include "effects/BlockSetCnt.h"
#include "effects/EffectManager.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/factory/UserControlSettings.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include <set>

namespace blockeditor
{
PageControls::PageControls(juce::Component& parent, ParamAttachments& attachments, juce::MouseListener& mouse)
    : m_parent(parent), m_attachments(attachments), m_mouse(mouse)
{
}

PageControls::~PageControls()
{
    // The arrays hold plain pointers, so without this call nothing would delete the controls and
    // holders.
    TearDown();
}

int PageControls::KindOf(LUMEffectParam* control)
{
    if (control == nullptr)
        return 0;
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a widget kind is added. The return after the switch covers a value outside the
    // enumeration.
    switch (control->WidgetKind())
    {
        case ParamWidgetKind::PaintedButton:
        case ParamWidgetKind::Toggle: return 7;
        case ParamWidgetKind::DropDown: return 2;
        case ParamWidgetKind::Knob:
        case ParamWidgetKind::Slider: return 1;
        case ParamWidgetKind::Other:
        case ParamWidgetKind::Label:
        case ParamWidgetKind::Graph:
        case ParamWidgetKind::Meter:
        case ParamWidgetKind::Readout:
        case ParamWidgetKind::CabNumber:
        case ParamWidgetKind::TextReadout:
        case ParamWidgetKind::NamText: return 0;
    }
    return 0;
}

void PageControls::Create(const PageBuild& build, const paramctrl::PageLayout& layout,
                          const effects::EditorControlList& list, bool mixer)
{
    for (const auto& entry : list)
    {
        // Null entries, entries for other firmware and entries the factory makes nothing for are
        // passed over, so Controls() can be shorter than list.
        if (entry == nullptr || !entry->AppliesTo(build.firmware))
            continue;
        auto created = build.factory.CreateParameterCtrl(build.effectId, entry.get(), &layout, mixer);
        if (created == nullptr)
            continue;
        // From here on the plain pointer in m_controls stands for ownership, and TearDown deletes
        // it.
        auto* control = created.release();
        m_attached.push_back(m_attachments.Attach(*control, ParamAttachment::Place::Page));
        m_controls.add(control);
        control->TakeZoom(build.scale);
        if (auto* component = control->AsComponent())
        {
            // The component ID carries the resolved block: a control with block 0 on edited block
            // 58 and parameter 3 becomes "param.58.3", and the button inside a toggle
            // "param.58.3.switch".
            const auto effectId = control->effectId != 0 ? control->effectId : build.effectId;
            component->setComponentID("param." + juce::String(effectId) + "." + juce::String(control->paramId));
            if (auto* toggle = dynamic_cast<paramctrl::KvToggleCtrl*>(control);
                toggle != nullptr && toggle->GetButton())
                toggle->GetButton()->setComponentID(component->getComponentID() + ".switch");
            // The component is added hidden and gets its visibility only after its enabled state
            // and its mark are set.
            m_parent.addChildComponent(*component);
            component->setEnabled(build.enabled);
            if (BindsUnknownParameter(build.effects, build.effectId, *entry))
                MarkUnknownParameter(*component);
            // An empty control holds its parameter's place and shows nothing.
            component->setVisible(entry->kind != effects::ControlKind::kEmptyControl);
            // The true argument also delivers the events of nested children, such as the button
            // inside a toggle. Kinds that KindOf maps to 0 do not report to the page's mouse
            // listener.
            if (KindOf(control) != 0)
                component->addMouseListener(&m_mouse, true);
        }
    }
}

LUMEffectParam* PageControls::ControlOf(const juce::Component* component) const
{
    // The null test is needed because AsComponent can return null, which would otherwise equal a
    // null argument and return an unrelated control.
    for (auto* control : m_controls)
        if (component != nullptr && control->AsComponent() == component)
            return control;
    return nullptr;
}

void PageControls::Hold(juce::uint16 effectId, const std::vector<juce::uint16>& ids)
{
    // Find looks at the holders as well, so an id that is listed twice or was held by an earlier
    // call gets a single holder. Passing effectId as the default too makes controls with block 0
    // count as showing this block's parameters. Block 0 itself holds nothing.
    for (const auto id : ids)
        if (effectId != 0 && Find(effectId, id, effectId) == nullptr)
        {
            // This label is never added to the parent, so it stays off the screen and serves only
            // as a binding for its attachment.
            auto* holder = new LUMLabelComponent();
            holder->effectId = effectId;
            holder->paramId = id;
            m_holders.add(holder);
            m_attached.push_back(m_attachments.Attach(*holder, ParamAttachment::Place::Held));
        }
}

int PageControls::Number()
{
    // JUCE takes a focus order of 0 as none set, hence the start at 1. A control without a
    // component uses up no number: three components among four controls get 1 to 3, and 4 is
    // returned.
    int order = 1;
    for (auto* control : m_controls)
        if (auto* component = control->AsComponent())
            component->setExplicitFocusOrder(order++);
    return order;
}

void PageControls::TearDown()
{
    // Hiding a drop-down closes its open list picker.
    for (auto* control : m_controls)
        if (auto* list = control->As<WidgetItemList>(); list != nullptr && list->IsPickerOpen())
            control->AsComponent()->setVisible(false);
    // The attachments go first because their destructor still reaches into the control to unbind
    // itself. Deleting the controls or holders earlier would leave it with a dangling reference.
    m_attached.clear();
    for (auto* holder : m_holders)
        delete holder;
    m_holders.clearQuick();
    m_holders.minimiseStorageOverheads();
    for (auto* control : m_controls)
    {
        if (auto* component = control->AsComponent())
        {
            // The links made in Create are undone while the component still exists. Removing a
            // listener that was not added, as for kinds mapped to 0, does nothing.
            component->removeMouseListener(&m_mouse);
            m_parent.removeChildComponent(component);
        }
        delete control;
    }
    m_controls.clearQuick();
    m_controls.minimiseStorageOverheads();
}

void PageControls::SetEnabled(bool enabled)
{
    for (auto* control : m_controls)
        if (auto* component = control->AsComponent())
            SetControlEnabled(*component, enabled);
}

void PageControls::ApplySettings(const app::GlobalConfiguration* settings)
{
    for (auto* control : m_controls)
        if (control != nullptr)
            paramctrl::ApplyUserControlSettings(*control, settings);
}

LUMEffectParam* PageControls::Find(juce::uint16 effectId, juce::uint16 paramId, juce::uint16 defaultEffectId) const
{
    // Controls are searched before holders, so a visible control wins if both have the parameter.
    // The first match ends the search.
    for (auto* list : { &m_controls, &m_holders })
        for (auto* control : *list)
        {
            const auto id = control->effectId != 0 ? control->effectId : defaultEffectId;
            if (id == effectId && control->paramId == paramId)
                return control;
        }
    return nullptr;
}

std::vector<juce::uint16> PageControls::OtherBlocks(juce::uint16 defaultEffectId) const
{
    // The set drops repeats and sorts: controls on blocks 70, 58, 66 and 70 with default 58 give
    // 66 and 70.
    std::set<juce::uint16> others;
    for (auto* control : m_controls)
    {
        const auto id = control->effectId != 0 ? control->effectId : defaultEffectId;
        if (id != defaultEffectId)
            others.insert(id);
    }
    return { others.begin(), others.end() };
}

bool PageControls::BuiltWithoutDefinitions(const effects::EffectManager& effects, juce::uint16 defaultEffectId) const
{
    bool stale = false;
    for (auto* control : m_controls)
    {
        const auto id = control->effectId != 0 ? control->effectId : defaultEffectId;
        const auto definition = effects.FindParamDef(id, control->paramId);
        // A parameter that still has no definition proves nothing about its control, so it does
        // not count as stale.
        if (definition == nullptr)
            continue;
        const auto info = definition->GetInfo();
        // A third of 0 counts as a factor of 1. With maximum 5 and third 2 the control is expected
        // to hold a maximum of 10; another maximum, or a modifier mark that differs from the
        // lowest bit of valueWord, makes the result true.
        const float scale = info.third == 0.0f ? 1.0f : info.third;
        stale = stale || control->modifierAssignable != ((info.valueWord & 1) != 0 ? 1 : 0)
                || control->range.maximum != info.maximum * scale;
    }
    return stale;
}

void PageControls::RequestValues(comm::DeviceConversation& requests, effects::BlockSetCnt& watched,
                                 juce::uint16 defaultEffectId, const juce::Array<LUMEffectParam*>& extra,
                                 juce::uint32 nowMs) const
{
    // The page asks for its values at once, so that it shows them without waiting for the parameter poll. The
    // blocks' counters are asked first and their answers taken as seen (see
    // effects::ObjectSetCnt::TakeNextAnswersAsSeen): the poll reads a block again only once its counter moves.
    const auto effectOf = [defaultEffectId](const LUMEffectParam& control) {
        return control.effectId != 0 ? control.effectId : defaultEffectId;
    };
    // The editor's own pseudo parameters (and an unbound control's 65535) are never asked for.
    const auto asks = [&](const LUMEffectParam& control) {
        return effectOf(control) != 0 && !IsPseudoParameter(control.paramId);
    };
    const std::initializer_list<const juce::Array<LUMEffectParam*>*> lists { &m_controls, &m_holders, &extra };
    watched.Clear();
    // The edited block is watched even when no control asks for one of its parameters.
    if (defaultEffectId != 0)
        watched.Add(defaultEffectId);
    for (const auto* list : lists)
        for (auto* control : *list)
            if (asks(*control))
                watched.Add(effectOf(*control));
    watched.TakeNextAnswersAsSeen();
    requests.QueryBlockValues();

    // Each parameter once, by the command the poll reads it with; a parameter the poll never asks for is read
    // here all the same, with its value and text.
    std::set<std::pair<juce::uint16, juce::uint16>> asked;
    // The result is true only when a read was really sent, and the modifier query below depends on
    // that.
    const auto read = [&](requests::PolledValue value, LUMEffectParam& binding, bool fallback) {
        if (value.command == requests::ValueRequest::NoRequest && fallback)
            value.command = requests::ValueRequest::Command26;
        if (value.command == requests::ValueRequest::NoRequest)
            return false;
        // The binding is marked before the duplicate check, so a second control on the same
        // parameter also counts as waiting although only the first one sends a read.
        binding.valueRequest.pending = true;
        binding.valueRequest.stampMs = nowMs;
        if (!asked.insert({ value.effectId, value.paramId }).second)
            return false;
        requests::SendRead(requests, value);
        return true;
    };
    for (const auto* list : lists)
        for (auto* control : *list)
        {
            if (!asks(*control))
                continue;
            // The conditions run from left to right, so ShouldSend is reached only for a parameter
            // read just now whose control can take a modifier. Two controls on one parameter
            // therefore cause one modifier query at most.
            const auto reads = requests::ReadsOf(*control, defaultEffectId);
            // Whether a modifier drives the parameter: the control's modifier mark.
            if (read(reads.value, *control, true) && control->modifierAssignable != 0
                && control->modifierRequest.ShouldSend(nowMs))
                requests.SendCommand57(reads.value.effectId, control->paramId);
            // No fallback is allowed here: a second value without a poll command stays unread and
            // its companion is not marked as waiting.
            if (reads.companion != nullptr)
                read(reads.secondary, *reads.companion, false);
        }
}

void PageControls::TakeModifierAttached(juce::uint16 effectId, juce::uint16 paramId, bool attached,
                                        juce::uint16 defaultEffectId)
{
    if (auto* control = Find(effectId, paramId, defaultEffectId))
    {
        // An answer settles the outstanding request even when it changes nothing; the control is
        // notified only when the state differs.
        control->modifierRequest.Clear();
        const auto enabled = static_cast<uint8_t>(attached ? 1 : 0);
        if (control->modifierEnabled != enabled)
        {
            control->modifierEnabled = enabled;
            control->OnModifierEnabledChanged();
        }
    }
}

bool PageControls::TakeRange(juce::uint16 effectId, juce::uint16 paramId, const effects::EffectManager& effects,
                             juce::uint16 defaultEffectId)
{
    auto* control = Find(effectId, paramId, defaultEffectId);
    if (control == nullptr)
        return false;
    const auto definition = effects.FindParamDef(effectId, paramId);
    if (definition == nullptr)
        return false;
    const auto info = definition->GetInfo();
    // An unchanged range returns false without calling OnRangeChanged, just as an unknown control
    // or definition does.
    if (info.minimum == control->range.minimum && info.maximum == control->range.maximum)
        return false;
    control->range.minimum = info.minimum;
    control->range.maximum = info.maximum;
    control->OnRangeChanged();
    return true;
}

void PageControls::ShowByControllingValue(LUMEffectParam& control, const effects::EffectManager& effects,
                                          juce::uint16 effectId, std::uint32_t channel)
{
    auto* component = control.AsComponent();
    // A control without an active controlling parameter keeps the visibility it has.
    if (component == nullptr || control.controlling.active == 0)
        return;
    effects::ChannelParamValue value;
    if (!effects.GetChannelValue(effectId, control.controlling.paramId, channel, value))
    {
        component->setVisible(false);
        return;
    }
    // If texts are listed they alone decide, and the numeric list is not consulted. One entry
    // found anywhere in the value's text is enough, and case matters: entries "Mono" and "Stereo"
    // with the text "Stereo" show the control.
    if (!control.controlling.textValues.isEmpty())
    {
        bool visible = false;
        for (const auto& text : control.controlling.textValues)
            visible = visible || value.valueText.contains(text.trim());
        component->setVisible(visible);
        return;
    }
    // The numeric list needs an exact match: with 1 and 3 listed, a held value of 2 hides the
    // control.
    component->setVisible(control.controlling.values.contains(static_cast<uint16_t>(value.integerValue)));
}
}
