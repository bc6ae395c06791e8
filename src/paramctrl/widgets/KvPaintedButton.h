#pragma once
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/style/OnOffStyle.h"
#include "paramctrl/records/KindRecords.h"

namespace paramctrl
{
// A parameter's painted on/off button with the modifier mark.
class KvPaintedButton : public LUMPaintedButton
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::PaintedButton; }
    KvPaintedButton() : LUMPaintedButton(0, 0, 0, 0) {}

    void paint(juce::Graphics& g) override;
    void clicked() override
    {
        LUMPaintedButton::clicked();
        // A button that a click toggles shows the state the click asks for already: that is the value to send.
        m_asked = getClickingTogglesState() ? getToggleState() : GetRawValue() != 0;
    }
    ParamWireValue GetWireValue() override { return { ParamWireValue::Kind::Index, m_asked ? 1.0f : 0.0f }; }

    controls::OnOffStyle modifierStyle;

protected:
    void ShowDeviceValue(const ParamDeviceValue& received) override
    {
        setToggleState(received.fraction != 0.0f, juce::dontSendNotification);
    }

private:
    bool m_asked = false;
};

// A button of the record's look, or null when its "btn" child was never read.
std::unique_ptr<KvPaintedButton> CreatePaintedButtonCtrl(const ButtonKindProps& record);
}
