/*
 * Keeps a rotary control's position as an angle between minAngle and maxAngle and converts it at
 * the edges: device positions and fractions come in through SetPosition and ShowDeviceValue, and
 * GetWireValue gives the angle back as a fraction of the travel. A mouse drag changes the angle at
 * once and posts the new value, whereas the wheel posts a change code and leaves the angle alone.
 * The flag dragging is set from mouseDown to mouseUp, and in that time ShowDeviceValue updates the
 * readout but not the pointer. The caption label and the switch button are owned children that
 * report back through mouse and button listeners.
 */
#include "controls/knobs/LUMRotaryKnob.h"
#include "controls/buttons/ComponentAlpha.h"
#include "controls/knobs/ParamWidgetInput.h"

LUMRotaryKnob::LUMRotaryKnob()
{
    setWantsKeyboardFocus(true);
    setFocusContainerType(FocusContainerType::keyboardFocusContainer);
}

LUMRotaryKnob::~LUMRotaryKnob()
{
    // Members are destroyed after this body, so the button still exists here and can drop its
    // pointer to the knob.
    if (switchButton != nullptr)
        switchButton->removeListener(this);
}

void LUMRotaryKnob::AttachReadout(const juce::Rectangle<int>& bounds, const juce::Image& readoutImage,
                                  const juce::Font* font, juce::Colour textColour, juce::Justification justification,
                                  const juce::Rectangle<int>& textRect, float fontHeight, float minHorizontalScale)
{
    KnobIndicatorProps props;
    props.bounds = bounds;
    props.backgroundImage = readoutImage;
    if (font != nullptr)
        props.font = *font;
    props.fontHeight = fontHeight;
    props.textColour = textColour;
    props.justification = justification.getFlags();
    props.minHorizontalScale = minHorizontalScale;
    props.textRect = textRect;
    AttachReadout(props);
}

void LUMRotaryKnob::AttachReadout(const KnobIndicatorProps& p)
{
    auto field = std::make_unique<KestrelReadout>(
        p.bounds.getX(), p.bounds.getY(), p.bounds.getWidth(), p.bounds.getHeight(), juce::String(), p.backgroundImage,
        &p.font, p.textColour, juce::Justification(p.justification), p.textRect, p.fontHeight);
    field->minHorizontalScale = p.minHorizontalScale;
    field->backgroundColour = p.backgroundColour;
    field->editOnly = p.editOnly;
    field->SetInputRestrictions(100, "0123456789.-");
    // The move leaves field empty, so its options have to be set before this line.
    readout.Reset(std::move(field));
}

void LUMRotaryKnob::OnUnitChanged()
{
    readout.UnitChanged(unitText);
    repaint();
}

void LUMRotaryKnob::SetRotationRange(float degrees)
{
    // A sweep of 270 degrees gives limits of about -2.356 and 2.356 radians. Only the limits
    // change: the angle keeps its value and stands at another fraction of the travel until a
    // position is set again.
    maxAngle = controls::HalfRotationRange(degrees);
    minAngle = -maxAngle;
}

void LUMRotaryKnob::SetPosition(uint16_t position)
{
    const auto target = controls::AngleForPosition(position, minAngle, maxAngle);
    if (target != angle)
    {
        // SetAngle only stores the angle, so each caller has to repaint.
        SetAngle(target);
        repaint();
    }
}

uint16_t LUMRotaryKnob::GetRawValue()
{
    // With limits of -2.356 and 2.356, angle 0 is fraction 0.5, which outside integer mode reports
    // 32767.
    return controls::KnobValueFromFraction(controls::FractionOfRange(angle, minAngle, maxAngle),
                                           controls::MakeIntegerRange(valueKind, range.minimum, range.maximum));
}

uint16_t LUMRotaryKnob::GetSecondaryState()
{
    return switchButton != nullptr && switchButton->getToggleState() ? 1 : 0;
}

void LUMRotaryKnob::SetSecondaryState(uint16_t state)
{
    // A notification would reach buttonClicked and post SecondaryClicked, as if the player had
    // pressed the button.
    if (switchButton != nullptr)
        switchButton->setToggleState(state != 0, juce::dontSendNotification);
}

void LUMRotaryKnob::SetValue(uint16_t, uint16_t position, const juce::String& text)
{
    // With modifierEnabled set, the position is applied even during a drag or a hold; otherwise
    // the player's hold wins. The text is shown in both cases.
    if (modifierEnabled || !(dragging || holdPosition))
        SetPosition(position);
    SetValueText(text);
    UpdateTooltip();
}

void LUMRotaryKnob::SetValueText(const juce::String& text)
{
    if (disableMarker)
        ApplyDisableMarker(text);
    readout.SetText(text);
}

void LUMRotaryKnob::ApplyDisableMarker(const juce::String& text)
{
    const bool disable = text.isNotEmpty() && text[0] == disableMarkerChar;
    // Leaving when the state already fits also protects savedTooltip: a second marked text in a
    // row would otherwise save disabledTooltip over the tooltip to restore.
    if (disable == !isEnabled())
        return;
    if (disable)
    {
        savedTooltip = getTooltip();
        setEnabled(false);
        setTooltip(disabledTooltip);
    }
    else
    {
        setEnabled(true);
        setTooltip(savedTooltip);
    }
}

LUMEffectParam* LUMRotaryKnob::GetCompanionParam()
{
    // Null when there is no switch button, or when the button is not an LUMEffectParam as well.
    return dynamic_cast<LUMEffectParam*>(switchButton.get());
}

void LUMRotaryKnob::UpdateNameLabel()
{
    if (captionLabel != nullptr)
        captionLabel->setText(paramName, juce::dontSendNotification);
}

void LUMRotaryKnob::ApplyScale(bool apply)
{
    skin::LUMResizableComponent::ApplyScale(apply);
    readout.ApplyScale(m_scale, apply);
    // The cast yields null for an absent child and for one that is not resizable, so both are
    // skipped. A child takes over the knob's factor before it is told to apply it.
    for (juce::Component* child :
         { static_cast<juce::Component*>(captionLabel.get()), static_cast<juce::Component*>(switchButton.get()) })
        if (auto* scalable = dynamic_cast<skin::LUMResizableComponent*>(child))
        {
            scalable->m_scale = m_scale;
            scalable->ApplyScale(apply);
        }
}

void LUMRotaryKnob::SetCaptionLabel(std::unique_ptr<LUMLabelComponent> label)
{
    // The assignment below destroys the old label, so the listener has to come off first.
    if (captionLabel != nullptr)
        captionLabel->removeMouseListener(this);
    captionLabel = std::move(label);
    if (captionLabel == nullptr)
        return;
    // Clicks on the label now arrive in this knob's own mouseDown, with the label as
    // eventComponent.
    captionLabel->addMouseListener(this, false);
    addAndMakeVisible(*captionLabel);
    UpdateNameLabel();
}

void LUMRotaryKnob::SetSwitchButton(std::unique_ptr<juce::Button> button)
{
    if (switchButton != nullptr)
        switchButton->removeListener(this);
    switchButton = std::move(button);
    if (switchButton == nullptr)
        return;
    switchButton->addListener(this);
    addAndMakeVisible(*switchButton);
}

void LUMRotaryKnob::buttonClicked(juce::Button* button)
{
    if (button == switchButton.get())
        PostChangeOf(SecondaryClicked);
}

void LUMRotaryKnob::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;
    // Tested before the caption, so a popup click on the label also posts the context code.
    if (e.mods.isPopupMenu())
    {
        PostChangeOf(ContextClickCode());
        return;
    }
    if (captionLabel != nullptr && e.eventComponent == captionLabel.get())
    {
        PostChangeOf(e.getNumberOfClicks() > 1 ? DoubleClick : Activated);
        return;
    }
    // The event may come from a child, so the position is converted to the knob's coordinates
    // before the test.
    const bool inPointer = face.pointerRect.contains(e.getEventRelativeTo(this).position);
    if (e.getNumberOfClicks() >= 2)
    {
        // A double click never starts a drag: with the assign keys held it posts DoubleClick,
        // otherwise it opens the readout's editor if entry is accepted.
        if (stepping.assignKeys.Matches(e.mods))
            PostChangeOf(DoubleClick);
        else if (readoutAcceptsEntry)
            readout.OpenEditor(true);
        return;
    }
    if (inPointer)
    {
        dragging = true;
        // The mouse point and the angle form a pair: a linear drag measures its next step from
        // both, so they are set together.
        lastMouse = e.getEventRelativeTo(this).getPosition();
        referenceAngle = angle;
        BeginGesture();
    }
}

void LUMRotaryKnob::mouseUp(const juce::MouseEvent&)
{
    // The last angle posted goes out now, within the gesture: delivered after its end, it would be an undo step of
    // its own.
    dispatchPendingMessages();
    dragging = false;
    EndGesture();
}

void LUMRotaryKnob::mouseDrag(const juce::MouseEvent& e)
{
    if (!isEnabled() || !editable || !dragging)
        return;
    auto mode = dragMode;
    // The keys swap the mode for this event only; dragMode stays as it is, so letting go of them
    // in mid-drag returns to the set mode.
    if (stepping.dragModeKeys.Matches(e.mods))
        mode = mode == LinearDrag ? CircularDrag : LinearDrag;
    const auto now = e.getEventRelativeTo(this).getPosition();
    std::optional<float> target;
    if (mode == LinearDrag)
        target =
            controls::LinearDragTarget(referenceAngle, stepping.fineKeys.Matches(e.mods) ? 0.1f : 1.5f, lastMouse, now);
    else
        target = controls::CircularDragTarget(referenceAngle, now, getWidth(), getHeight());
    if (!target)
        return;
    const auto clamped = juce::jlimit(minAngle, maxAngle, *target);
    // The reference pair is not moved here. When a linear drag runs past a limit, the pointer
    // therefore has to come back over the same distance before the knob turns again.
    if (clamped == angle)
        return;
    SetAngle(clamped);
    lastMouse = now;
    // Read back from angle and not from clamped, because SetAngle is virtual and an override may
    // store something else. GetWireValue below reads the angle too, so it has to be set by then.
    referenceAngle = angle;
    PostValueChange(GetWireValue());
    repaint();
}

void LUMRotaryKnob::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    const auto time = e.eventTime.toMilliseconds();
    // A disabled knob still records the time of the event but posts nothing. EditCancelled stands
    // for no step here, and the event is forwarded in every case.
    if (!isEnabled())
        stepping.NoteWheelEvent(time);
    else if (const auto code = stepping.WheelStepCode(wheel.deltaY, e.mods, time); code != EditCancelled)
        PostChangeOf(code);
    controls::ForwardWheelToEnabledAncestor(*this, e, wheel);
}

void LUMRotaryKnob::enablementChanged()
{
    const bool enabled = isEnabled();
    auto* field = readout.get();
    // A readout that takes no entry is left alone, so enabling the knob does not make it editable.
    if (field != nullptr && readoutAcceptsEntry)
        field->fieldEditable = enabled;
    if (field != nullptr && readoutFollowsEnablement)
        controls::ApplyComponentAlpha(*field, enabled ? readoutAlphaEnabled : enabledAlpha);
    controls::ApplyComponentAlpha(*this, enabled ? enabledAlpha : disabledAlpha);
}

bool LUMRotaryKnob::keyPressed(const juce::KeyPress& key)
{
    if (!isEnabled())
        return false;
    if (controls::HandleStepOrModifierKey(*this, key))
        return true;
    if (key.getKeyCode() == juce::KeyPress::returnKey)
    {
        // Returning false leaves the key unused, so JUCE offers it to the parent components.
        if (readout.get() == nullptr || !readoutAcceptsEntry)
            return false;
        readout.OpenEditor(true);
        return true;
    }
    const auto c = key.getTextCharacter();
    if ((c == 'G' || c == 'g') && switchButton != nullptr)
    {
        // The click is delivered asynchronously and then takes the same way as a mouse click,
        // through buttonClicked.
        switchButton->triggerClick();
        return true;
    }
    return false;
}

void LUMRotaryKnob::focusGained(FocusChangeType cause)
{
    // Focus moved by code posts nothing; only a click or the tab key counts as the player's
    // choice.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        PostChangeOf(Activated);
}

std::unique_ptr<juce::AccessibilityHandler> LUMRotaryKnob::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::slider);
}

void LUMRotaryKnob::paint(juce::Graphics& g)
{
    face.Paint(g, { angle, isEnabled(), modifierAssignable != 0, modifierEnabled != 0, getAlpha() });
}

ParamWireValue LUMRotaryKnob::GetWireValue()
{
    return { ParamWireValue::Kind::Fraction, controls::FractionOfRange(angle, minAngle, maxAngle) };
}

void LUMRotaryKnob::ShowDeviceValue(const ParamDeviceValue& received)
{
    if (!dragging && holdPosition == 0)
    {
        // With limits of -2.356 and 2.356, fraction 0.25 gives about -1.178. A fraction that is
        // not finite counts as 0 and so gives minAngle.
        const float position = minAngle + controls::ClampFraction(received.fraction) * (maxAngle - minAngle);
        if (position != angle)
        {
            SetAngle(position);
            repaint();
        }
    }
    // Outside the hold test, so the readout and the disable marker follow the device even during a
    // drag.
    SetValueText(received.text);
}
