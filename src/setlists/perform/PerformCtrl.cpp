/*
 * Hosts one perform slot: a selectable tile with two editable captions and a knob, drop-down or
 * toggle tied to an effect parameter. RequestRecord asks the device for the slot's record, and
 * TakeValueReply stores the answers in m_bindings and rebuilds the widget when its kind, effect or
 * parameter changes. Edits of the widget travel the other way through SendChange. Writing a record
 * does not alter m_bindings, so a new assignment shows only after the device has been asked again.
 * Dragging a caption onto another slot moves or swaps the two records.
 */
#include "setlists/perform/PerformCtrl.h"
#include "appui/ClipboardText.h"
#include "app/Clock.h"
#include "appui/PanelCommContext.h"
#include "controls/LabelBuilder.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectTypes.h"
#include "effects/layouts/ControlKinds.h"
#include "effects/layouts/EditorControl.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvPaintedButton.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include "skin/ImageDepot.h"

namespace setlists
{
namespace
{
// The layout kind the control factory builds each kind of hosted widget from.
std::optional<int> LayoutKindOf(int kind)
{
    // A kind outside these three gives no layout, and RebuildWidget then leaves the slot without a
    // widget.
    switch (kind)
    {
        case PerformKnob: return effects::ControlKind::kKnobPerform;
        case PerformDropDown: return effects::ControlKind::kDropdownPerform;
        case PerformToggle: return effects::ControlKind::kTogglePerform;
        default: return std::nullopt;
    }
}
}

PerformCtrl::PerformCtrl(const PerformLinks& links, const PerformCtrlProps& props, std::uint32_t slot, bool global)
    : juce::Button("Perform Ctrl"), m_conversation(appui::CommContextOf(links)), m_links(links), m_props(props),
      m_ids(PerformSlotIdsOf(slot, global)), m_slot(slot), m_global(global)
{
    // Both reply kinds feed the same handler, which therefore has to cope with integer and
    // floating values. The callbacks capture this, so the destructor cancels what is pending.
    m_conversation.Replies().value.Register([this](const comm::ParamValueEntry& reply) { TakeValueReply(reply); });
    m_conversation.Replies().getInteger.Register([this](const comm::ParamValueEntry& reply) { TakeValueReply(reply); });
    m_conversation.Replies().modifierOf.Register(
        [this](juce::uint32 effectId, juce::uint32 parameterId, juce::uint32 state) {
            TakeModifierState(effectId, parameterId, state);
        });
    setSize(props.frame.bounds.getWidth(), props.frame.bounds.getHeight());
    setClickingTogglesState(true);
    // With a radio group, a click on a tile that is already on leaves it on, and turning one on
    // turns off its siblings in the group.
    setRadioGroupId(kRadioGroup);
    setTriggeredOnMouseDown(true);
    setWantsKeyboardFocus(true);
    // Runs before the captions are created, which is why Clear tests both labels for null.
    Forget();
    const auto makeCaption = [this](const controls::LabelProps& captionProps) {
        std::unique_ptr<juce::Label> label = controls::CreateLabel(captionProps);
        label->setInterceptsMouseClicks(true, true);
        // A single click leaves the caption free for selecting and dragging, a double click opens
        // the editor, and losing focus keeps the typed text.
        label->setEditable(false, true, false);
        label->addListener(this);
        // Lets this control's mouseDrag see drags that begin on a caption, the only place where a
        // slot drag can start.
        label->addMouseListener(this, true);
        // The label makes a new editor for each edit, so the limits on length and characters are
        // applied each time one is shown.
        label->onEditorShow = [raw = label.get()] {
            if (auto* editor = raw->getCurrentTextEditor())
                appui::GuardTextInput(*editor, static_cast<int>(kPerformCaptionLength), [] {
                    juce::String printable;
                    for (juce::juce_wchar c = 0x20; c <= 0x7E; ++c)
                        printable << juce::String::charToString(c);
                    return printable;
                }());
        };
        addAndMakeVisible(*label);
        return label;
    };
    m_label1 = makeCaption(props.label1);
    m_label2 = makeCaption(props.label2);
    setComponentID(juce::String("perform.") + (global ? "global." : "preset.") + juce::String(slot));
    m_label1->setComponentID(getComponentID() + ".caption1");
    m_label2->setComponentID(getComponentID() + ".caption2");
}

PerformCtrl::~PerformCtrl()
{
    // Dropped first so that Clear makes no Unwatch call on the listener during destruction.
    m_listener = nullptr;
    Clear(false);
    m_conversation.CancelPending();
}

void PerformCtrl::Forget()
{
    for (size_t i = 0; i < m_bindings.size(); ++i)
        m_bindings[i] = effects::MirroredValue {};
    // The parameter needs its own "none" value after the loop has put every binding back to its
    // default.
    m_bindings[ParameterBinding].value = kNoPerformParameter;
    Clear(false);
}

// Removes the widget and the shown captions but leaves the values and texts in m_bindings, which
// RebuildWidget relies on when it calls this first. With writeToDevice an empty record also goes
// to the device for this slot.
void PerformCtrl::Clear(bool writeToDevice)
{
    // The write comes before the widget is released, since WriteControlRecord takes the effect for
    // ResetWatch from it.
    if (writeToDevice)
    {
        comm::PerformCtrlRecord empty;
        empty.slot = m_slot;
        empty.global = m_global;
        WriteControlRecord(empty);
    }
    std::uint16_t shownEffect = 0;
    if (m_widget != nullptr)
    {
        // Copied now because Unwatch is called at the end, when the widget no longer exists.
        shownEffect = m_widget->effectId;
        if (auto* component = dynamic_cast<juce::Component*>(m_widget.get()))
        {
            // Undoes the two listeners that RebuildWidget added, before the widget is destroyed.
            component->removeMouseListener(this);
            if (auto* parent = getParentComponent())
                component->removeMouseListener(parent);
            removeChildComponent(component);
        }
        m_widget.reset();
    }
    if (m_label1 != nullptr)
        m_label1->setText({}, juce::dontSendNotification);
    if (m_label2 != nullptr)
        m_label2->setText({}, juce::dontSendNotification);
    for (auto& binding : m_bindings)
        binding.pending = false;
    if (shownEffect != 0 && m_listener != nullptr)
        m_listener->Unwatch(shownEffect);
}

void PerformCtrl::AssignRecord(const comm::PerformCtrlRecord& record)
{
    // The record may come from another slot, so its address is replaced by this one's and only the
    // content is carried over.
    auto copy = record;
    copy.slot = m_slot;
    copy.global = m_global;
    WriteControlRecord(copy);
}

void PerformCtrl::RequestRecord()
{
    for (auto& binding : m_bindings)
        binding.pending = false;
    const auto now =
        static_cast<std::uint32_t>((m_links.clock != nullptr ? *m_links.clock : app::Clock::System()).NowMs());
    for (size_t i = 0; i < m_bindings.size(); ++i)
    {
        m_bindings[i].MarkRequested(now);
        // The captions' reads must bring their text, which only the value-and-text read does.
        if (i >= Label1Binding)
            m_conversation.SendCommand26(m_ids.effectId, m_ids.parameters[i]);
        else
            m_conversation.SendCommand27(m_ids.effectId, m_ids.parameters[i]);
    }
}

// Built from m_bindings without asking the device, so it holds the last replies plus any caption
// edited here since.
comm::PerformCtrlRecord PerformCtrl::CurrentRecord() const
{
    comm::PerformCtrlRecord record;
    record.slot = m_slot;
    record.global = m_global;
    record.mainWord = m_bindings[KindBinding].value;
    record.wordA = m_bindings[EffectBinding].value;
    record.wordB = m_bindings[ParameterBinding].value;
    record.textA = m_bindings[Label1Binding].text;
    record.textB = m_bindings[Label2Binding].text;
    return record;
}

void PerformCtrl::PollValue(std::uint32_t nowMs)
{
    if (m_widget == nullptr)
        return;
    m_widget->valueRequest.pending = true;
    m_widget->valueRequest.stampMs = nowMs;
    m_conversation.SendCommand26(m_widget->effectId, m_widget->paramId);
}

void PerformCtrl::WriteControlRecord(const comm::PerformCtrlRecord& record)
{
    // Passes 0 when no widget is shown, and is told before the write goes out.
    if (m_listener != nullptr)
        m_listener->ResetWatch(m_widget != nullptr ? m_widget->effectId : 0);
    m_conversation.WriteControlRecord(record);
}

// Checks a reply twice, against the slot's own record and against the hosted widget's parameter,
// then hands it to the listener whether or not either matched.
void PerformCtrl::TakeValueReply(const comm::ParamValueEntry& reply)
{
    if (reply.effectId == m_ids.effectId)
    {
        for (size_t i = 0; i < m_bindings.size(); ++i)
        {
            if (reply.parameterId != m_ids.parameters[i])
                continue;
            auto& binding = m_bindings[i];
            const bool isText = i >= Label1Binding;
            // A number may arrive only in the floating field: integer 0 with value 2.0 gives 2.
            // Captions skip this and keep the integer as sent.
            const int value =
                reply.integerValue != 0 || isText ? reply.integerValue : static_cast<int>(std::lround(reply.value));
            binding.TakeReply(value, CleanCaption(reply.text));
            // The first reply for a binding builds the widget even if the value equals the
            // default; later ones do so only on a change, so repeated reads leave the widget
            // alone.
            if (!isText && (binding.IsFirst() || binding.IsChanged()))
                RebuildWidget();
            else if (isText && m_widget != nullptr)
            {
                auto& label = i == Label1Binding ? *m_label1 : *m_label2;
                // Text being typed is not overwritten, though the binding has already taken the
                // device's text. Without a widget the caption is only stored, and RebuildWidget
                // shows it later.
                if (!label.isBeingEdited())
                    label.setText(binding.text, juce::dontSendNotification);
            }
        }
    }
    // Tested after the loop because the loop may have replaced or removed m_widget.
    if (m_widget != nullptr && reply.effectId == m_widget->effectId && reply.parameterId == m_widget->paramId)
        ShowValue(reply);
    if (m_listener != nullptr)
        m_listener->ValueReply(reply);
}

void PerformCtrl::ShowValue(const comm::ParamValueEntry& reply)
{
    // A knob held by the mouse keeps its pointer but still takes the device's text: no later read is due once the
    // device's counters have been seen, so a reply left out here would leave the readout behind for good.
    const ParamDeviceValue value { reply.parameterId, reply.value, reply.integerValue, reply.text, 0 };
    m_widget->TakeDeviceValue(value);
}

void PerformCtrl::TakeModifierState(juce::uint32 effectId, juce::uint32 parameterId, juce::uint32 state)
{
    if (m_widget == nullptr || effectId != m_widget->effectId || parameterId != m_widget->paramId)
        return;
    // Any nonzero state counts as enabled, so 4 becomes 1 and a later 1 is no change.
    const auto enabled = static_cast<std::uint8_t>(state != 0 ? 1 : 0);
    if (enabled != m_widget->modifierEnabled)
    {
        m_widget->modifierEnabled = enabled;
        m_widget->OnModifierEnabledChanged();
    }
    // Cleared even when the state is unchanged, since the request has been answered either way.
    m_widget->modifierRequest.Clear();
}

// Starts by clearing, so a record that names no usable target leaves an empty slot. The replies
// for kind, effect and parameter arrive separately, so this can run several times while one record
// loads.
void PerformCtrl::RebuildWidget()
{
    const int kind = m_bindings[KindBinding].value;
    const int effectId = m_bindings[EffectBinding].value;
    const int parameterId = m_bindings[ParameterBinding].value;
    Clear(false);
    const auto layoutKind = LayoutKindOf(kind);
    if (!layoutKind || !ShowsPerformWidget(kind, effectId, parameterId) || m_links.controls == nullptr)
        return;
    effects::KvEditorControl entry;
    const auto placement = kind == PerformKnob       ? m_props.knobPlacement
                           : kind == PerformDropDown ? m_props.dropDownPlacement
                                                     : m_props.togglePlacement;
    entry.kind = *layoutKind;
    entry.hasEffectId = true;
    entry.effectId = static_cast<std::uint16_t>(effectId);
    entry.hasParameterId = true;
    entry.parameterId = static_cast<std::uint16_t>(parameterId);
    entry.hasExactPosition = true;
    entry.exactX = placement.x;
    entry.exactY = placement.y;
    m_widget = m_links.controls->CreateParameterCtrl(static_cast<std::uint16_t>(effectId), &entry, nullptr, false);
    auto* component = dynamic_cast<juce::Component*>(m_widget.get());
    // Covers both a factory that returned nothing and a widget that is not a component, since the
    // cast gives null for each.
    if (component == nullptr)
    {
        m_widget.reset();
        return;
    }
    // From here the widget's edits arrive in ParamValueChanged and ParamActed.
    m_widget->BindListener(this);
    component->setTopLeftPosition(placement);
    component->setComponentID(getComponentID() + ".widget");
    component->setMouseCursor(getMouseCursor());
    component->addMouseListener(this, true);
    if (auto* parent = getParentComponent())
        component->addMouseListener(parent, true);
    addAndMakeVisible(component);
    // Clear blanked both labels above, so the stored captions are put back.
    m_label1->setText(m_bindings[Label1Binding].text, juce::dontSendNotification);
    m_label2->setText(m_bindings[Label2Binding].text, juce::dontSendNotification);
    // The one-off read of the new target's value: with its text, as the poll reads it.
    m_conversation.SendCommand26(m_widget->effectId, m_widget->paramId);
    // Paired with the Unwatch in Clear, which uses the same effect id.
    if (m_listener != nullptr)
        m_listener->Watch(m_widget->effectId);
}

PerformTarget PerformCtrl::TargetOf(const LUMEffectParam& widget) const
{
    return { effects::EffectIdToBlockType(widget.effectId), widget.paramId, m_bindings[KindBinding].value };
}

void PerformCtrl::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value)
{
    // A match also proves that m_widget is not null, which SendChange depends on.
    if (&widget == m_widget.get())
        SendChange(ValueChanged, value);
}

void PerformCtrl::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    if (&widget == m_widget.get())
        SendChange(action, widget.GetWireValue());
}

void PerformCtrl::SendChange(ParamChangeCode code, const ParamWireValue& wire)
{
    auto& widget = *m_widget;
    const auto target = TargetOf(widget);
    std::optional<comm::ParamSetRequest> request;
    // A typed entry is built from the widget's numeric value instead of the wire value. Without a
    // device the feature flag passed is false.
    if (code == ValueTyped)
        request = PerformTypedRequest(target, widget.effectId, widget.GetNumericValue(), m_links.effects,
                                      m_links.device != nullptr && m_links.device->Features().SupportsFw31A());
    else
        request = PerformChangeRequest(target, widget.effectId, code, wire);
    // No request means the change has nothing to send for this target.
    if (!request)
        return;
    // Double clicks and typed values go out with coalescing off; the other codes allow it.
    const bool coalesce = code != DoubleClick && code != ValueTyped;
    m_conversation.SetParameter(*request, coalesce, nullptr);
}

// Runs for edits by the user. The setText calls elsewhere send no notification, so a caption shown
// from the device is not written back.
void PerformCtrl::labelTextChanged(juce::Label* label)
{
    const bool first = label == m_label1.get();
    if (!first && label != m_label2.get())
        return;
    const auto caption = CleanCaption(label->getText());
    const auto characters = CaptionCharacters(caption);
    // Characters occupy consecutive parameter ids from here: a list of three is sent to offsets 2,
    // 1 and 0. An empty list sends nothing.
    const auto firstId = m_ids.parameters[first ? Label1Binding : Label2Binding];
    // The device answers the first character with the whole caption as it then stands, and that answer is shown:
    // the first character goes last, once the rest of the new caption is in place.
    for (size_t k = characters.size(); k-- > 0;)
        m_conversation.SetParameter(
            { m_ids.effectId, static_cast<juce::uint16>(firstId + k), comm::CommandIds::kSetValue, characters[k] },
            false, nullptr);
    // Stored at once, so that CurrentRecord and a rebuild use the new caption without waiting for
    // the device's answer.
    m_bindings[first ? Label1Binding : Label2Binding].text = caption;
}

void PerformCtrl::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const auto& frame = m_props.frame;
    // Pressed or selected wins over hover, and a drag passing over looks the same as the mouse
    // doing so.
    const auto& border = down || getToggleState() ? frame.down : highlighted || m_dragHover ? frame.over : frame.normal;
    controls::PaintTileFrame(g, frame, border, getLocalBounds().toFloat());
}

bool PerformCtrl::IsEnabledWithAncestors() const
{
    for (const juce::Component* c = this; c != nullptr; c = c->getParentComponent())
        if (!c->isEnabled())
            return false;
    return true;
}

void PerformCtrl::mouseDrag(const juce::MouseEvent& e)
{
    juce::Button::mouseDrag(e);
    // A kind of 0 marks an empty slot, which has nothing to drag.
    if (!IsEnabledWithAncestors() || !e.mouseWasDraggedSinceMouseDown() || m_bindings[KindBinding].value == 0)
        return;
    if (e.eventComponent != m_label1.get() && e.eventComponent != m_label2.get())
        return;
    if (!m_dragging)
    {
        auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this);
        // m_dragging stays false here, so the next drag event looks for a container again.
        if (container == nullptr)
            return;
        // With no image given, JUCE draws a snapshot of this component as the drag image.
        container->startDragging(kDragDescription, this, juce::ScaledImage(), false);
        m_dragging = true;
        // The last drag's choice stays readable until its drop; a new drag shows its cursor afresh.
        m_dragCursor = DragCursor::None;
    }
    SetDragCursor(e.mods.isCommandDown() ? DragCursor::Move : DragCursor::Swap);
}

void PerformCtrl::mouseUp(const juce::MouseEvent& e)
{
    juce::Button::mouseUp(e);
    if (m_dragging)
    {
        m_dragging = false;
        // Restores the pointer only; the Move or Swap choice stays in m_dragCursor for the drop to
        // read.
        SetDragCursor(DragCursor::None);
    }
}

// Lets the user change between move and swap during a drag without moving the mouse.
void PerformCtrl::modifierKeysChanged(const juce::ModifierKeys& modifiers)
{
    if (m_dragging)
        SetDragCursor(modifiers.isCommandDown() ? DragCursor::Move : DragCursor::Swap);
    juce::Button::modifierKeysChanged(modifiers);
}

void PerformCtrl::SetDragCursor(DragCursor wanted)
{
    // None always goes on, because m_dragCursor may itself be None while the pointer still has to
    // be restored.
    if (wanted == m_dragCursor && wanted != DragCursor::None)
        return;
    if (wanted == DragCursor::None)
    {
        setMouseCursor(juce::MouseCursor::NormalCursor);
        return;
    }
    // Recorded before the image lookup, so the drop acts on the right choice even when no cursor
    // image is available.
    m_dragCursor = wanted;
    if (m_links.imageDepot == nullptr)
        return;
    const auto& shape =
        wanted == DragCursor::Move ? m_links.imageDepot->m_cursorMove : m_links.imageDepot->m_cursorSwap;
    if (shape != nullptr)
        setMouseCursor(*shape);
}

// Delete and backspace empty the slot on the device as well as on screen. Keys not handled return
// false, which lets JUCE offer them to the parent components.
bool PerformCtrl::keyPressed(const juce::KeyPress& key)
{
    if (!IsEnabledWithAncestors())
        return false;
    if (key.getKeyCode() == juce::KeyPress::backspaceKey || key.getKeyCode() == juce::KeyPress::deleteKey)
    {
        Clear(true);
        return true;
    }
    if (key.getKeyCode() == juce::KeyPress::returnKey)
    {
        triggerClick();
        return true;
    }
    return false;
}

bool PerformCtrl::isInterestedInDragSource(const SourceDetails& details)
{
    const auto description = details.description.toString();
    // Accepts widgets dragged from the editor and other slots, but not this slot dropped on
    // itself.
    return (description == kEditorDragDescription || description == kDragDescription)
           && details.sourceComponent.get() != this;
}

void PerformCtrl::itemDragEnter(const SourceDetails&)
{
    m_dragHover = true;
    repaint();
}

void PerformCtrl::itemDragMove(const SourceDetails& details)
{
    // Turns the highlight back on if it is off while an item is still moving over the tile.
    if (!m_dragHover)
        itemDragEnter(details);
}

void PerformCtrl::itemDragExit(const SourceDetails&)
{
    m_dragHover = false;
    repaint();
}

// An editor widget is left to the listener to assign. For another slot, Move copies its record
// here and empties it, while Swap exchanges the two: with slot 2 dropped on slot 5, Move leaves 2
// empty and Swap gives 2 what 5 had.
void PerformCtrl::itemDropped(const SourceDetails& details)
{
    const auto description = details.description.toString();
    auto* sourceComponent = details.sourceComponent.get();
    if (description == kEditorDragDescription)
    {
        if (auto* widget = dynamic_cast<LUMEffectParam*>(sourceComponent); widget != nullptr && m_listener != nullptr)
            m_listener->AssignFromEditor(m_slot, m_global, *widget);
    }
    else if (auto* source = dynamic_cast<PerformCtrl*>(sourceComponent); source != nullptr && source != this)
    {
        // Taken before either slot is written or cleared, so both branches work from the content
        // as it stood at the drop.
        const auto theirs = source->CurrentRecord();
        if (source->GetDragCursor() == DragCursor::Move)
        {
            AssignRecord(theirs);
            source->Clear(true);
        }
        else
        {
            source->AssignRecord(CurrentRecord());
            AssignRecord(theirs);
        }
        // AssignRecord only writes to the device, so both slots ask for their records again and
        // show the result when the replies arrive.
        source->RequestRecord();
        RequestRecord();
    }
    m_dragHover = false;
    repaint();
    // Selects the tile that received the drop, as a click on it would.
    triggerClick();
}
}
