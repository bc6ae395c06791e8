#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/LUMLine.h"
#include "controls/LUMMeter.h"
#include "controls/parts/WidgetLevels.h"
#include "controls/readout/KestrelReadout.h"
#include "controls/readout/ReadoutRelay.h"
#include "controls/ParamBinding.h"
#include "paramctrl/records/KindRecords.h"
#include "skin/LUMResizableComponent.h"

namespace paramctrl
{
// A display-only level meter of a monitor parameter, with its readout, name and optional marker line.
class KvMeterCtrl : public juce::Component,
                    public LUMEffectParam_Impl,
                    public skin::LUMResizableComponent,
                    public WidgetLevels
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::Meter; }
    KvMeterCtrl() = default;
    ~KvMeterCtrl() override;

    // Shows a polled value: gain and VU types in dB with a "%.1f dB" readout, others as a 0..1 level.
    void SetLevel(const juce::String& givenText, float value);
    void SetRange(bool marker, juce::Colour colour);
    // Rebuilds the meter's "on" colours at the given opacity.
    void Configure(float fillAlpha);

    void paint(juce::Graphics& g) override;
    void resized() override {}
    void focusGained(FocusChangeType cause) override;
    void SetValue(uint16_t value, uint16_t position, const juce::String& text) override;
    void UpdateNameLabel() override;
    void ShowLevel(float level) override { SetLevel({}, level); }
    void ShowMarkerLevel(float level) override
    {
        if (markerLevel != level)
        {
            markerLevel = level;
            repaint();
        }
    }

    LUMMeter* GetMeter() const { return meter.get(); }
    KestrelReadout* GetReadout() const { return readout.get(); }

    float minDb = 0.0f, maxDb = 0.0f;
    controls::PanelProps slotPanel;
    controls::MeterProps meterProps;
    bool useMarker = false;
    juce::Colour markerColour;
    float markerLevel = 0.0f;

protected:
    void ShowDeviceValue(const ParamDeviceValue& received) override { SetLevel({}, received.fraction); }

private:
    friend std::unique_ptr<KvMeterCtrl> CreateMeterCtrl(const MeterKindProps& record);

    // The readout's click and typed entry are the meter's own.
    controls::ReadoutRelay readoutRelay { *this };
    std::unique_ptr<KestrelReadout> readout;
    std::unique_ptr<LUMMeter> meter;
    std::unique_ptr<LUMLabelComponent> nameLabel;
    std::unique_ptr<LUMLine> lineIndicator;
};

std::unique_ptr<KvMeterCtrl> CreateMeterCtrl(const MeterKindProps& record);
}
