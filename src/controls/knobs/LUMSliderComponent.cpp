/*
 * Implements a fader whose 0..1 value is mirrored by the pixel position of a child handle,
 * together with the button that serves as that handle. Pointer input runs through MoveHandleTo,
 * which turns a coordinate into a fraction, and on to SetValue(float), which clamps, snaps and
 * places the handle; the callers post ValueChanged only if the handle moved. Device values end in
 * the same SetValue but post nothing, and they leave the handle alone while it is dragged or held.
 * GetRawValue reads the fraction back from the handle's pixels, so travel and orientation have to
 * be set before values are.
 */
#include "controls/knobs/LUMSliderComponent.h"
#include "controls/ColourAlpha.h"
#include "controls/buttons/ComponentAlpha.h"
#include "controls/knobs/ParamWidgetInput.h"
#include <utility>

LUMSliderButton::LUMSliderButton(LUMSliderComponent& owner)
    : juce::DrawableButton("GridSlider", juce::DrawableButton::ImageStretched), slider(owner)
{
}

void LUMSliderButton::MoveTo(const juce::MouseEvent& e)
{
    // Measured in the slider's coordinates, because the handle moves under the pointer and its own
    // coordinates would shift with it.
    const auto p = e.getEventRelativeTo(&slider).getPosition();
    if (slider.MoveHandleTo(slider.vertical ? p.y : p.x))
        slider.PostChangeOf(ValueChanged);
}

void LUMSliderButton::mouseDown(const juce::MouseEvent& e)
{
    juce::DrawableButton::mouseDown(e);
    // The slider handles popup clicks, double clicks and the first move to the pointer. The
    // converted event keeps originalComponent, by which the slider recognises a press on the
    // handle.
    if (slider.isEnabled())
        slider.mouseDown(e.getEventRelativeTo(&slider));
}

void LUMSliderButton::mouseDrag(const juce::MouseEvent& e)
{
    if (!isEnabled() || !slider.editable)
        return;
    // The exchange returns the previous flag, so the gesture begins on the first drag event only,
    // and a plain click opens none.
    if (!std::exchange(dragging, true))
        slider.BeginGesture();
    MoveTo(e);
}

void LUMSliderButton::mouseUp(const juce::MouseEvent& e)
{
    juce::DrawableButton::mouseUp(e);
    if (!dragging)
        return;
    // A handle disabled in mid-drag is not moved any more, but the gesture it began is still ended
    // below.
    if (isEnabled())
        MoveTo(e);
    // The value let go at goes out now, while device replies still leave the handle alone: the posted change
    // reads the handle when it is delivered, and a reply handled before that would have moved it.
    slider.dispatchPendingMessages();
    dragging = false;
    slider.EndGesture();
}

LUMSliderComponent::LUMSliderComponent()
{
    setWantsKeyboardFocus(true);
    setFocusContainerType(FocusContainerType::keyboardFocusContainer);
}

LUMSliderComponent::~LUMSliderComponent() = default;

void LUMSliderComponent::SetValue(float v)
{
    value = controls::SnapToSteps(juce::jlimit(0.0f, 1.0f, v), steps);
    if (handle != nullptr)
    {
        // Travel limits are positions of the handle's top left corner. With a travel of 10..210
        // and value 0.25 the offset is 50: a horizontal handle goes to x 60, a vertical one to y
        // 160, since y falls as the value rises.
        const auto offset = juce::roundToInt(value * (float) (travelMax - travelMin));
        if (vertical)
            handle->setTopLeftPosition(handle->getX(), travelMax - offset);
        else
            handle->setTopLeftPosition(travelMin + offset, handle->getY());
    }
    repaint();
}

void LUMSliderComponent::SetPosition(uint16_t position)
{
    SetValue(controls::FractionOfPosition(position));
}

uint16_t LUMSliderComponent::GetRawValue()
{
    float f = 0.0f;
    // Without a handle, or with an empty travel, the fraction stays 0, which also avoids a
    // division by zero.
    const int travel = travelMax - travelMin;
    if (handle != nullptr && travel > 0)
    {
        f = vertical ? (float) (travelMax - handle->getY()) / (float) travel
                     : (float) (handle->getX() - travelMin) / (float) travel;
        // Placing the handle rounds to whole pixels, so the fraction read back can lie slightly
        // off its step; snapping again restores it.
        f = controls::SnapToSteps(juce::jlimit(0.0f, 1.0f, f), steps);
    }
    return controls::SliderValueFromFraction(f, steps,
                                             controls::MakeIntegerRange(valueKind, range.minimum, range.maximum));
}

void LUMSliderComponent::SetValue(uint16_t, uint16_t position, const juce::String& text)
{
    // The handle's flag is set by the first drag event, not by the press.
    const bool held = (handle != nullptr && handle->dragging) || holdPosition;
    if (!held)
        SetPosition(position);
    if (readout.get() != nullptr)
    {
        // The number is taken from the device's text, so GetNumericValue returns what the readout
        // shows and not the 0..1 value.
        typedValue = controls::LeadingNumber(text);
        readout.SetText(text);
    }
    UpdateTooltip();
}

bool LUMSliderComponent::IsSourceOf(const juce::MouseEvent& e)
{
    return labelRect.contains(e.getEventRelativeTo(this).getPosition());
}

void LUMSliderComponent::OnUnitChanged()
{
    const auto& size = unitText.isNotEmpty() ? sizeWithUnit : sizeWithoutUnit;
    setSize(size.getWidth(), size.getHeight());
    readout.UnitChanged(unitText);
    repaint();
}

void LUMSliderComponent::resized()
{
    // The first bounds that are not empty fill in whichever size has not been set. Later resizes,
    // including those made by OnUnitChanged, then leave both sizes alone.
    if (sizeWithUnit.getWidth() <= 0 || sizeWithUnit.getHeight() <= 0)
        sizeWithUnit = getLocalBounds();
    if (sizeWithoutUnit.getWidth() <= 0 || sizeWithoutUnit.getHeight() <= 0)
        sizeWithoutUnit = getLocalBounds();
}

void LUMSliderComponent::ApplyScale(bool apply)
{
    skin::LUMResizableComponent::ApplyScale(apply);
    readout.ApplyScale(m_scale, apply);
    if (handle != nullptr)
    {
        handle->m_scale = m_scale;
        handle->ApplyScale(apply);
    }
}

bool LUMSliderComponent::MoveHandleTo(int c)
{
    if (!editable)
        return false;
    int grab = 0;
    if (handle != nullptr)
    {
        grab = vertical ? handle->grabY : handle->grabX;
        // A grab point of -1 means the middle: a handle 20 pixels wide is held at 10.
        if (grab == -1)
            grab = (vertical ? handle->getHeight() : handle->getWidth()) / 2;
    }
    // The pointer marks the grab point while the travel describes the handle's corner, so both
    // limits shift by the grab. With a horizontal travel of 10..210 and a grab of 10 the range is
    // 20..220; a pointer at 70 gives 0.25, which puts the corner at 60 and the grab point back at
    // 70.
    int lo = travelMin + grab, hi = travelMax + grab;
    // A mouse range with both ends set replaces the travel. It counts from the background's
    // origin, and the grab point plays no part in it.
    if (mouseRangeMin != -1 && mouseRangeMax != -1)
    {
        const int origin = vertical ? backgroundRect.getY() : backgroundRect.getX();
        lo = mouseRangeMin + origin;
        hi = mouseRangeMax + origin;
    }
    // Positions are compared instead of values, so a pointer move that ends on the same step or
    // pixel posts no change. Without a handle the answer is false.
    const auto before = handle != nullptr ? handle->getPosition() : juce::Point<int>();
    SetValue(controls::FractionOfTravel(c, lo, hi, vertical));
    return handle != nullptr && handle->getPosition() != before;
}

void LUMSliderComponent::CreateHandle()
{
    handle.reset();
    if (fader == nullptr)
        return;
    handle = std::make_unique<LUMSliderButton>(*this);
    // The button makes its own copies of the drawables, so fader and faderDown stay with the
    // slider. With no picture for hovering, the normal one is used.
    handle->setImages(fader.get(), nullptr, faderDown.get(), fader.get());
    // The handle starts at faderRect, whatever the current value is; the next SetValue moves it to
    // its place on the travel.
    handle->setBounds(faderRect);
    handle->setTooltip(handleTooltip);
    addAndMakeVisible(*handle);
}

void LUMSliderComponent::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;
    if (e.mods.isPopupMenu())
    {
        PostChangeOf(ContextClickCode());
        return;
    }
    // The second press of a double click posts its code and leaves the handle where it is.
    if (e.getNumberOfClicks() >= 2)
    {
        PostChangeOf(DoubleClick);
        return;
    }
    const auto p = e.getEventRelativeTo(this).getPosition();
    // The handle may reach beyond the background, so a press on it counts even outside
    // backgroundRect. Any other press outside never gets to MoveHandleTo.
    const bool onHandle = handle != nullptr && e.originalComponent == handle.get();
    if ((backgroundRect.contains(p) || onHandle) && MoveHandleTo(vertical ? p.y : p.x))
        PostChangeOf(ValueChanged);
}

void LUMSliderComponent::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The comparison flips the direction when wheelReversed is set: a negative deltaY passes true
    // normally and false when reversed. The event is forwarded even if no code was posted.
    if (isEnabled() && stepping.wheelEnabled)
        PostChangeOf(stepping.StepCode((wheel.deltaY < 0.0f) != (stepping.wheelReversed != 0), e.mods));
    controls::ForwardWheelToEnabledAncestor(*this, e, wheel);
}

void LUMSliderComponent::enablementChanged()
{
    if (auto* field = readout.get())
        field->setEnabled(isEnabled());
    controls::ApplyComponentAlpha(*this, isEnabled() ? enabledAlpha : disabledAlpha);
}

bool LUMSliderComponent::keyPressed(const juce::KeyPress& key)
{
    if (!isEnabled())
        return false;
    if (controls::HandleStepOrModifierKey(*this, key))
        return true;
    // Without a readout, Return stays unused and goes on to the parent components.
    if (key.getKeyCode() != juce::KeyPress::returnKey || readout.get() == nullptr)
        return false;
    readout.OpenEditor(false);
    return true;
}

void LUMSliderComponent::focusGained(FocusChangeType cause)
{
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        PostChangeOf(Activated);
}

std::unique_ptr<juce::AccessibilityHandler> LUMSliderComponent::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::slider);
}

juce::Rectangle<float> LUMSliderComponent::FillRectangle() const
{
    // The bar has its own rectangle, so its length follows the value and not the handle's pixels.
    const auto v = juce::jlimit(0.0f, 1.0f, value);
    const auto X = fillRect.getX(), Y = fillRect.getY(), W = fillRect.getWidth(), H = fillRect.getHeight();
    const auto C = fillCentre;
    // Each bar runs from one end of the travel to where the handle stands: a vertical handle rises with the value,
    // a horizontal one moves right.
    switch (fillMode)
    {
        case 0: return { X, Y + (1.0f - v) * H, W, v * H };
        case 1: return { X, Y, W, (1.0f - v) * H };
        case 2: return { X, Y, v * W, H };
        case 3: return { X + v * W, Y, (1.0f - v) * W, H };
        // Modes 4 and 5 draw the bar between the centre and the value, across and upwards. With X
        // 0, W 100 and centre 0.5, value 0.25 covers 25..50 and value 0.75 covers 50..75; at the
        // centre itself the bar has no width.
        case 4:
            return v < C ? juce::Rectangle<float>(X + v * W, Y, (C - v) * W, H)
                         : juce::Rectangle<float>(X + C * W, Y, (v - C) * W, H);
        case 5:
            return v < C ? juce::Rectangle<float>(X, Y + (1.0f - C) * H, W, (C - v) * H)
                         : juce::Rectangle<float>(X, Y + (1.0f - v) * H, W, (v - C) * H);
        // Any other mode gives an empty rectangle, so no bar is visible.
        default: return {};
    }
}

void LUMSliderComponent::paint(juce::Graphics& g)
{
    const auto opacity = getAlpha();
    const auto draw = [&g, opacity](const std::unique_ptr<juce::Drawable>& d, juce::Rectangle<int> r) {
        if (d != nullptr)
            d->drawWithin(g, r.toFloat(), juce::RectanglePlacement::stretchToFit, opacity);
    };
    // The modifier picture takes the background's place, not a layer above it. If the picture for
    // the current state is not set, the pointer is null and the normal background is drawn.
    const juce::Drawable* modifier =
        modifierAssignable ? (modifierEnabled ? modifierOn.get() : modifierOff.get()) : nullptr;
    if (modifier != nullptr)
        modifier->drawWithin(g, (modifierRect.isEmpty() ? backgroundRect : modifierRect).toFloat(),
                             juce::RectanglePlacement::stretchToFit, opacity);
    else
        draw(background, backgroundRect);
    // Later drawing covers earlier: slot, bar, then the name. The handle is a child component, so
    // JUCE paints it after all of this.
    draw(slot, slotRect);

    g.setColour(controls::WithAlphaAt(fillColour, isEnabled() ? 1.0f : fillAlphaDisabled));
    g.fillRoundedRectangle(FillRectangle(), fillCornerSize);

    const auto labelArea = labelRect.toFloat().reduced(1.0f);
    g.setColour(labelBackground);
    g.fillRoundedRectangle(
        labelArea.withSize(juce::jmax(0.0f, labelArea.getWidth()), juce::jmax(0.0f, labelArea.getHeight())), 4.0f);
    g.setColour(labelTextColour);
    g.setFont(labelFont.withHeight(labelFontHeight));
    // The name may wrap onto two lines; the scale of 1.0 keeps it from being squeezed
    // horizontally.
    g.drawFittedText(ShownName(), labelRect, juce::Justification(labelJustification), 2, 1.0f);
}

void LUMSliderComponent::ShowDeviceValue(const ParamDeviceValue& received)
{
    ShowValue(received.fraction, received.text);
}

void LUMSliderComponent::ShowValue(float fraction, const juce::String& text)
{
    const bool held = handle != nullptr && handle->dragging;
    // ClampFraction has to come first: a NaN would pass through the jlimit in SetValue, while here
    // it becomes 0.
    if (!held && holdPosition == 0)
        SetValue(controls::ClampFraction(fraction));
    if (auto* shown = GetReadout())
        shown->SetText(text);
    repaint();
}
