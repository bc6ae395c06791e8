/*
 * Shows a monitor value as a meter bar with a text readout, and paints the slot panel and an
 * optional marker line behind its children. CreateMeterCtrl assembles the parts from a record;
 * polled values then enter through SetLevel. The record's meter settings stay in meterProps,
 * because Configure builds a new meter from them and paint() takes the bar's position from them.
 */
#include "paramctrl/widgets/KvMeterCtrl.h"

#include "controls/LabelBuilder.h"
#include "paramctrl/widgets/MeterMaths.h"

namespace paramctrl
{
KvMeterCtrl::~KvMeterCtrl()
{
    if (nameLabel != nullptr)
        nameLabel->removeMouseListener(this);
}

void KvMeterCtrl::SetLevel(const juce::String& givenText, float value)
{
    if (meter == nullptr)
        return;
    const auto type = meterProps.type;
    juce::String text = givenText;
    // For these types the value reaches the meter through ValueToLevel with the dB range, and the
    // text passed in is replaced.
    if (type == controls::MeterGain || type == controls::MeterVu || type == controls::MeterVuInternal)
        text = DbText(meter->ValueToLevel(value, minDb, maxDb));
    else
    {
        const auto level = RelativeLevel(value);
        if (level != meter->GetLevel())
            meter->SetLevel(level);
    }
    if (readout != nullptr)
        readout->SetText(text);
}

void KvMeterCtrl::SetRange(bool marker, juce::Colour colour)
{
    if (marker == useMarker && colour == markerColour)
        return;
    useMarker = marker;
    markerColour = colour;
    repaint();
}

void KvMeterCtrl::Configure(float fillAlpha)
{
    // The new alpha is stored in meterProps even when there is no meter yet.
    const auto alpha = MeterFillAlpha(fillAlpha);
    for (auto* colour : { &meterProps.onColor, &meterProps.onPreClipColor, &meterProps.onClipColor })
        *colour = colour->withAlpha(alpha);
    if (meter == nullptr)
        return;
    // The zone marks that the dB conversion placed stay.
    const float level = meter->GetLevel();
    // These must be copied before the old meter is replaced, as it holds the current marks and is
    // destroyed by the assignment below.
    meterProps.preClipMark = meter->GetProps().preClipMark;
    meterProps.clipMark = meter->GetProps().clipMark;
    removeChildComponent(meter.get());
    meter = controls::CreateMeter(meterProps);
    meter->SetLevel(level);
    addAndMakeVisible(*meter);
    // The new meter was added last and would otherwise cover the line.
    if (lineIndicator != nullptr)
        lineIndicator->toFront(false);
}

void KvMeterCtrl::paint(juce::Graphics& g)
{
    const auto bar = meterProps.bounds;
    // The line reaches 15 pixels past the bar on both sides: a bar at x = 40 with width 20 gives a
    // line from 25 to 75. A level of 0 or less hides it.
    if (useMarker && markerLevel > 0.0f)
    {
        g.setColour(markerColour);
        g.fillRect(bar.getX() - 15, MarkerRow(bar, markerLevel), bar.getWidth() + 30, 1);
    }
    controls::PaintSkinPanel(g, slotPanel);
}

void KvMeterCtrl::focusGained(FocusChangeType cause)
{
    // Focus given directly by code does not post, so just a click or the Tab key activates the
    // control.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        PostChangeOf(Activated);
}

// Just the text is used here; the bar moves through SetLevel.
void KvMeterCtrl::SetValue(uint16_t, uint16_t, const juce::String& text)
{
    if (readout != nullptr)
        readout->SetText(text);
}

void KvMeterCtrl::UpdateNameLabel()
{
    if (nameLabel != nullptr)
        nameLabel->setText(paramName, juce::dontSendNotification);
}

std::unique_ptr<KvMeterCtrl> CreateMeterCtrl(const MeterKindProps& record)
{
    auto control = std::make_unique<KvMeterCtrl>();
    control->setBounds(record.bounds);
    control->readout = controls::CreateReadout(record.readout);
    // The readout is optional, and its editing is turned off because the control only displays.
    if (control->readout != nullptr)
    {
        control->readout->fieldEditable = false;
        control->readout->editable = 0;
        control->readout->BindListener(&control->readoutRelay);
        control->addAndMakeVisible(*control->readout);
    }
    control->slotPanel = record.slotMeter;
    control->meterProps = record.meter;
    control->meter = controls::CreateMeter(record.meter);
    control->addAndMakeVisible(*control->meter);
    control->nameLabel = controls::CreateLabel(record.label);
    control->nameLabel->addMouseListener(control.get(), true);
    control->addAndMakeVisible(*control->nameLabel);
    // Added last so that the line lies above the meter; clicks pass through it.
    control->lineIndicator = controls::CreateLine(record.lineIndicator);
    control->lineIndicator->setInterceptsMouseClicks(false, false);
    control->addAndMakeVisible(*control->lineIndicator);
    return control;
}
}
