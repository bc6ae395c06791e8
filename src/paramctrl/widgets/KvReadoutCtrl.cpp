/*
 * Wraps a text readout and a name label in one focusable control and turns wheel, key, mouse and
 * focus input into posted change codes. The container does not work out a new value itself: it
 * posts a request, and the text to show comes back through SetValue. The create functions build
 * both parts from a record and hand them over through SetParts. CabNumReadout differs in reading
 * its value back from the displayed text.
 */
#include "paramctrl/widgets/KvReadoutCtrl.h"

#include "controls/LabelBuilder.h"
#include "paramctrl/widgets/ReadoutInput.h"

namespace paramctrl
{
ReadoutContainer::ReadoutContainer()
{
    setWantsKeyboardFocus(true);
}

ReadoutContainer::~ReadoutContainer()
{
    if (nameLabel != nullptr)
        nameLabel->removeMouseListener(this);
}

// Takes ownership of both parts, either of which may be null. The label's mouse events come to
// this container, which is why the destructor removes the listener.
void ReadoutContainer::SetParts(std::unique_ptr<KestrelReadout> field, std::unique_ptr<LUMLabelComponent> label)
{
    readout = std::move(field);
    if (readout != nullptr)
    {
        readout->BindListener(&readoutRelay);
        addAndMakeVisible(*readout);
    }
    nameLabel = std::move(label);
    if (nameLabel != nullptr)
    {
        nameLabel->addMouseListener(this, true);
        addAndMakeVisible(*nameLabel);
    }
}

void ReadoutContainer::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (isEnabled() && stepping.wheelEnabled && TakesInput())
        PostChangeOf(ReadoutWheelCode(wheel.deltaY, stepping.wheelReversed != 0, stepping.stepMode,
                                      stepping.fineKeys.Matches(juce::ModifierKeys::getCurrentModifiers())));
    // Reached whether or not a step was posted; the base class passes the wheel event on to the
    // parent.
    juce::Component::mouseWheelMove(e, wheel);
}

bool ReadoutContainer::keyPressed(const juce::KeyPress& key)
{
    if (!isEnabled() || !TakesInput())
        return false;
    // The command modifier is Ctrl on Windows and Linux and Cmd on macOS; it selects the alternate
    // step.
    const bool command = key.getModifiers().isCommandDown();
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey)
    {
        PostChangeOf(command ? StepUpAlternate : StepUp);
        return true;
    }
    if (code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey)
    {
        PostChangeOf(command ? StepDownAlternate : StepDown);
        return true;
    }
    // Return opens the editor but is still reported as unhandled, unlike the arrow keys.
    if (code == juce::KeyPress::returnKey && readout != nullptr)
        readout->ShowEditor();
    return false;
}

void ReadoutContainer::focusGained(FocusChangeType cause)
{
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        PostChangeOf(Activated);
}

void ReadoutContainer::ApplyScale(bool apply)
{
    LUMResizableComponent::ApplyScale(apply);
    // Both parts receive this control's scale before applying it; a null part stays null through
    // the cast and is skipped.
    for (auto* child : { static_cast<skin::LUMResizableComponent*>(readout.get()),
                         static_cast<skin::LUMResizableComponent*>(nameLabel.get()) })
        if (child != nullptr)
        {
            child->m_scale = m_scale;
            child->ApplyScale(apply);
        }
}

void KvReadoutCtrl::mouseDown(const juce::MouseEvent& e)
{
    // Just clicks on the label itself count, not those on the container or on children inside the
    // label.
    if (nameLabel == nullptr || e.eventComponent != nameLabel.get() || !isEnabled())
        return;
    // A double click posts twice: Activated for the first press, then DoubleClick for the second.
    PostChangeOf(e.getNumberOfClicks() >= 2 ? DoubleClick : Activated);
}

void KvReadoutCtrl::SetValue(uint16_t, uint16_t, const juce::String& text)
{
    if (readout != nullptr)
        readout->SetText(text);
}

void KvReadoutCtrl::GetValueFieldText(juce::String& out)
{
    out = readout != nullptr ? readout->GetEnteredText() : juce::String();
}

void KvReadoutCtrl::CloseValueEditor()
{
    if (readout != nullptr)
        readout->HideEditor();
}

void ReadoutContainer::UpdateNameLabel()
{
    if (nameLabel != nullptr)
        nameLabel->setText(paramName, juce::dontSendNotification);
}

// There is no check of the clicked component, so a popup click on the label works like one on the
// container.
void CabNumReadout::mouseDown(const juce::MouseEvent& e)
{
    if (e.mods.isPopupMenu() && isEnabled())
        PostChangeOf(ContextClickCode());
}

uint16_t CabNumReadout::GetRawValue()
{
    return readout != nullptr ? OneBasedRaw(readout->GetText().toRawUTF8(), numberBase) : 0;
}

// With a number base of 1, the text "12" gives 11. Without a readout the result is 0, not the
// negative base.
float CabNumReadout::GetNumericValue()
{
    return readout != nullptr ? readout->GetText().getFloatValue() - (float) numberBase : 0.0f;
}

std::unique_ptr<KvReadoutCtrl> CreateReadoutCtrl(const ReadoutKindProps& record)
{
    auto control = std::make_unique<KvReadoutCtrl>();
    control->setBounds(record.bounds);
    control->SetParts(controls::CreateReadout(record.readout), controls::CreateLabel(record.label));
    return control;
}

std::unique_ptr<CabNumReadout> CreateCabNumReadout(const CabNumberKindProps& record)
{
    auto control = std::make_unique<CabNumReadout>();
    control->setBounds(record.bounds);
    auto field = controls::CreateReadout(record.readout);
    // The field is set up before SetParts takes it, since the pointer is null after the move.
    // Being always on top, it stays above the label that SetParts adds later.
    if (field != nullptr)
    {
        field->setAlwaysOnTop(true);
        field->SetInputRestrictions(4, "0123456789");
    }
    control->SetParts(std::move(field), controls::CreateLabel(record.label));
    return control;
}
}
