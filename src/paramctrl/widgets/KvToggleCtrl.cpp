/*
 * Turns clicks, keys and focus on an on/off control into change codes, and shows values that come
 * back from the device. The image button holds the on/off state; there is no second copy to keep
 * in step. A left click on it arrives through the button listener, while right clicks and caption
 * clicks arrive through mouse listeners on the children. Values set from outside change the button
 * silently, so they do not return as user changes.
 */
#include "paramctrl/widgets/KvToggleCtrl.h"

#include "controls/LabelBuilder.h"
#include "controls/knobs/ParamWidgetInput.h"

namespace paramctrl
{
KvToggleCtrl::KvToggleCtrl()
{
    setWantsKeyboardFocus(true);
}

KvToggleCtrl::~KvToggleCtrl()
{
    // Unhooked first, so that the button cannot call back while it is being destroyed.
    if (button != nullptr)
        button->removeListener(this);
    button.reset();
    label.reset();
}

void KvToggleCtrl::SetButton(const controls::DrawableButtonProps& props)
{
    if (button != nullptr)
    {
        // The old button is detached completely before the assignment below deletes it. Its on/off
        // state is not carried over to the new one.
        button->removeListener(this);
        button->removeMouseListener(this);
        removeChildComponent(button.get());
    }
    button = CreateDrawableButton(props);
    button->leftClickEnabled = true;
    button->rightClickEnabled = false;
    button->setClickingTogglesState(true);
    // Focus stays with this component, whose keyPressed and focusGained do the work; a click on
    // the button passes focus up to it.
    button->setWantsKeyboardFocus(false);
    button->setColour(juce::DrawableButton::backgroundColourId, juce::Colours::transparentBlack);
    button->setColour(juce::DrawableButton::backgroundOnColourId, juce::Colours::transparentBlack);
    button->editable = editable;
    button->addListener(this);
    button->addMouseListener(this, false);
    addAndMakeVisible(*button);
}

void KvToggleCtrl::SetCaption(std::unique_ptr<LUMLabelComponent> caption)
{
    if (label != nullptr)
    {
        label->removeMouseListener(this);
        removeChildComponent(label.get());
    }
    label = std::move(caption);
    if (label == nullptr)
        return;
    // Children of the label are listened to as well, which is why mouseDown also tests isParentOf.
    // A null caption is allowed and leaves the control without one.
    label->addMouseListener(this, true);
    addAndMakeVisible(*label);
}

int KvToggleCtrl::GetState() const
{
    return button != nullptr && button->getToggleState() ? 1 : 0;
}

void KvToggleCtrl::UpdateToggleTooltip()
{
    // Line breaks become spaces to keep the title on one line: a name of "Mid", newline, "Boost"
    // that is on, with an assignable but disabled modifier, gives "Mid Boost: On, Modifier
    // Disabled".
    auto text = paramName.replaceCharacter('\r', ' ').replaceCharacter('\n', ' ');
    text << ": " << (GetState() != 0 ? "On" : "Off");
    if (modifierAssignable)
        text << ", " << (modifierEnabled ? "Modifier Enabled" : "Modifier Disabled");
    setTitle(text);
}

void KvToggleCtrl::SetValue(uint16_t value, uint16_t, const juce::String&)
{
    if (button != nullptr)
        button->setToggleState(value != 0, juce::dontSendNotification);
    UpdateToggleTooltip();
}

void KvToggleCtrl::buttonClicked(juce::Button* clicked)
{
    if (clicked == button.get())
        PostChangeOf(ButtonClicked);
}

void KvToggleCtrl::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled() || !editable)
        return;
    if (e.mods.isPopupMenu() || e.mods.isRightButtonDown())
    {
        PostChangeOf(ContextClickCode());
        return;
    }
    // A left press on the button matches neither test and posts nothing here, since buttonClicked
    // reports it. A double click on the caption posts Activated for the first press and
    // DoubleClick for the second.
    if (label != nullptr && (e.eventComponent == label.get() || label->isParentOf(e.eventComponent)))
        PostChangeOf(e.getNumberOfClicks() >= 2 ? DoubleClick : Activated);
}

bool KvToggleCtrl::keyPressed(const juce::KeyPress& key)
{
    if (!isEnabled())
        return false;
    if (key.getKeyCode() == juce::KeyPress::returnKey)
    {
        // triggerClick acts later, from the message queue, and toggles the button like a mouse
        // click, so the change is posted by buttonClicked. Returning false lets the key travel on
        // to the parent.
        if (button != nullptr)
            button->triggerClick();
        return false;
    }
    if (controls::IsModifierKey(key))
    {
        if (!modifierAssignable)
            return false;
        PostChangeOf(ModifierRequested);
        return true;
    }
    return false;
}

void KvToggleCtrl::focusGained(FocusChangeType cause)
{
    // Focus given by code posts nothing; otherwise moving focus in the program would look like the
    // user choosing this control.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        PostChangeOf(Activated);
}

void KvToggleCtrl::enablementChanged()
{
    setAlpha(isEnabled() ? enabledAlpha : disabledAlpha);
}

void KvToggleCtrl::paint(juce::Graphics& g)
{
    if (modifierAssignable)
        controls::PaintOnOffStyle(g, modifierStyle, modifierEnabled != 0);
}

void KvToggleCtrl::UpdateNameLabel()
{
    if (label != nullptr)
        label->setText(paramName, juce::dontSendNotification);
}

void KvToggleCtrl::OnEditableChanged()
{
    if (button != nullptr && button->editable != editable)
    {
        button->editable = editable;
        button->OnEditableChanged();
    }
}

void KvToggleCtrl::ApplyScale(bool apply)
{
    LUMResizableComponent::ApplyScale(apply);
    // The casts give both pointers one common type for the list, and a null stays null. Each child
    // needs the new scale before its own ApplyScale runs.
    for (auto* child : { static_cast<skin::LUMResizableComponent*>(button.get()),
                         static_cast<skin::LUMResizableComponent*>(label.get()) })
        if (child != nullptr)
        {
            child->m_scale = m_scale;
            child->ApplyScale(apply);
        }
}

std::unique_ptr<juce::AccessibilityHandler> KvToggleCtrl::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::toggleButton);
}

std::unique_ptr<KvToggleCtrl> CreateToggleCtrl(const ToggleKindProps& record)
{
    auto toggle = std::make_unique<KvToggleCtrl>();
    toggle->setBounds(record.bounds);
    toggle->SetButton(record.svgButton);
    toggle->SetCaption(controls::CreateLabel(record.label));
    toggle->modifierStyle = record.modifier;
    toggle->repaint();
    return toggle;
}
}
