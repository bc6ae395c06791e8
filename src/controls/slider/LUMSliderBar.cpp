/*
 * Wraps a slider and a caption into one bound control and turns what the user does into change
 * codes. Drags arrive in sliderValueChanged, clicks in mouseDown and arrow keys in keyPressed, and
 * they leave through PostChangeOf. Values from the device come in through UpdateFromDevice, which
 * moves the slider without notification, so that they are not posted again. Slider and caption may
 * both be absent, so code that uses them checks for null first.
 */
#include "controls/slider/LUMSliderBar.h"
#include "controls/slider/SliderBarRules.h"

LUMSliderBar::LUMSliderBar()
{
    setWantsKeyboardFocus(true);
    setFocusContainerType(FocusContainerType::keyboardFocusContainer);
}

LUMSliderBar::~LUMSliderBar()
{
    // Detaches and deletes the slider while the bar, its listener, is still whole.
    DropSlider();
    captionLabel.reset();
}

void LUMSliderBar::DropSlider()
{
    if (slider == nullptr)
        return;
    slider->setLookAndFeel(nullptr);
    slider->removeListener(this);
    slider->RemoveBarListener(this);
    slider->removeMouseListener(this);
    removeChildComponent(slider.get());
    slider.reset();
}

void LUMSliderBar::SetCaptionLabel(std::unique_ptr<LUMLabelComponent> label)
{
    if (captionLabel != nullptr)
        removeChildComponent(captionLabel.get());
    captionLabel = std::move(label);
    if (captionLabel == nullptr)
        return;
    // Clicks on the caption fall through to the bar's own mouseDown.
    captionLabel->setInterceptsMouseClicks(false, false);
    addAndMakeVisible(*captionLabel);
}

void LUMSliderBar::SetSlider(std::unique_ptr<LUMSlider> newSlider)
{
    // The old slider goes first; a null newSlider leaves the bar without one, and GetValue then
    // returns 0.
    DropSlider();
    slider = std::move(newSlider);
    if (slider == nullptr)
        return;
    addAndMakeVisible(*slider);
    slider->addListener(this);
    slider->AddBarListener(this);
}

juce::uint16 LUMSliderBar::GetValue() const
{
    if (slider == nullptr)
        return 0;
    return controls::ProportionToWord(
        controls::ProportionOf(slider->getValue(), slider->getMinimum(), slider->getMaximum()));
}

float LUMSliderBar::GetEnteredNumber() const
{
    return slider != nullptr ? slider->GetEnteredNumber() : 0.0f;
}

void LUMSliderBar::UpdateNameLabel()
{
    if (captionLabel != nullptr)
        captionLabel->setText(paramName, juce::dontSendNotification);
}

void LUMSliderBar::sliderValueChanged(juce::Slider* s)
{
    if (s == nullptr)
        return;
    proportion = controls::ProportionOf(s->getValue(), s->getMinimum(), s->getMaximum());
    PostChangeOf(ValueChanged);
}

void LUMSliderBar::sliderDragEnded(juce::Slider*)
{
    // Sends queued changes now, so listeners get the last value before the gesture ends.
    dispatchPendingMessages();
    EndGesture();
}

void LUMSliderBar::SetDirection(controls::BarDirection direction)
{
    if (lookAndFeel.direction == direction)
        return;
    lookAndFeel.direction = direction;
    if (slider != nullptr)
        slider->repaint();
    repaint();
}

void LUMSliderBar::UpdateFromDevice(float newProportion, const juce::String& text)
{
    // JUCE gives -1 when no thumb is held. A held thumb or holdPosition keeps the position, so the
    // device cannot pull it from under the user, but the text further down is still updated.
    const bool dragging = slider != nullptr && slider->getThumbBeingDragged() >= 0;
    if (!dragging && !holdPosition)
    {
        // Limited first: 1.3 counts as 1, and 0.25 on a range of 0 to 10 sets 2.5.
        const auto p = juce::jlimit(0.0f, 1.0f, newProportion);
        if (slider != nullptr)
            slider->setValue(slider->getMinimum() + (slider->getMaximum() - slider->getMinimum()) * p,
                             juce::dontSendNotification);
        UpdateTooltip();
    }
    if (disableMarkerOn)
    {
        const bool wasEnabled = isEnabled();
        setEnabled(!controls::MarkerDisables(text, disableMarker));
        // Swapped only when the state changes. Saving at every disabled update would overwrite
        // savedTooltip with disabledTooltip, and the earlier one could not come back.
        if (isEnabled() != wasEnabled)
        {
            if (wasEnabled)
            {
                savedTooltip = getTooltip();
                setTooltip(disabledTooltip);
            }
            else
            {
                setTooltip(savedTooltip);
            }
            if (slider != nullptr)
                slider->setTooltip(getTooltip());
        }
    }
    if (slider != nullptr)
        slider->SetValueText(text);
}

void LUMSliderBar::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;
    // A popup click wins over the click count. A double click posts Activated for its first press
    // and DoubleClick for its second.
    if (e.mods.isPopupMenu())
        PostChangeOf(ContextClickCode());
    else
        PostChangeOf(e.getNumberOfClicks() >= 2 ? DoubleClick : Activated);
}

void LUMSliderBar::paint(juce::Graphics& g)
{
    if (modifierAssignable)
        controls::PaintOnOffStyle(g, props.modifierStyle, modifierEnabled != 0);
}

bool LUMSliderBar::keyPressed(const juce::KeyPress& key)
{
    if (!isEnabled())
        return false;
    const auto code = key.getKeyCode();
    const auto mods = key.getModifiers();
    if ((code == 'M' || code == 'm') && !mods.isCommandDown())
    {
        if (!modifierAssignable)
            return false;
        PostChangeOf(ModifierRequested);
        return true;
    }
    if (code == juce::KeyPress::returnKey)
    {
        if (slider != nullptr)
            slider->showTextBox();
        return false;
    }
    const bool up = code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey;
    const bool down = code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey;
    if (!up && !down)
        return false;
    // The slider is not moved here; the post carries a step code chosen by direction, step mode
    // and fine keys.
    PostChangeOf(controls::SliderStepCode(up, stepping.stepMode, stepping.fineKeys.Matches(mods)));
    return true;
}

void LUMSliderBar::focusGained(FocusChangeType cause)
{
    // Focus taken by a call to grabKeyboardFocus posts nothing.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        PostChangeOf(Activated);
}

std::unique_ptr<juce::AccessibilityHandler> LUMSliderBar::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::slider);
}
