#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/slider/LUMSlider.h"
#include "controls/slider/SliderBarLookAndFeel.h"
#include "controls/slider/SliderProps.h"
#include "controls/ParamBinding.h"
#include "controls/knobs/KnobMaths.h"
#include <juce_gui_basics/juce_gui_basics.h>

// One expert parameter row: a modifier dot, a caption and a value bar with a numeric text box. Every user action
// is posted as a change code; the device's answer comes back through UpdateFromDevice.
class LUMSliderBar : public juce::Component,
                     public juce::SettableTooltipClient,
                     public juce::Slider::Listener,
                     public LUMSlider::BarListener,
                     public LUMEffectParam_Impl
{
public:
    using LnF = SliderBarLookAndFeel;

    LUMSliderBar();
    ~LUMSliderBar() override;

    juce::uint16 GetValue() const;
    float GetEnteredNumber() const;
    float GetProportion() const { return proportion; }
    // The device reported the parameter: a proportion of the range and its value text.
    void UpdateFromDevice(float newProportion, const juce::String& text);
    ParamWireValue GetWireValue() override { return { ParamWireValue::Kind::Fraction, proportion }; }

    uint16_t GetRawValue() override { return GetValue(); }
    float GetNumericValue() override { return GetEnteredNumber(); }
    void OnModifierEnabledChanged() override { repaint(); }
    void OnModifierAssignableChanged() override { repaint(); }
    void UpdateNameLabel() override;
    void OnUnitChanged() override { lookAndFeel.unitText = unitText; }
    void sliderValueChanged(juce::Slider* s) override;
    // A drag of the bar is one gesture: it ends after the value let go at was delivered.
    void sliderDragStarted(juce::Slider*) override { BeginGesture(); }
    void sliderDragEnded(juce::Slider*) override;
    void sliderTextEntered(LUMSlider*) override { PostChangeOf(ValueTyped); }

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    // Where the filled track grows from; a change repaints the bar.
    void SetDirection(controls::BarDirection direction);
    controls::BarDirection GetDirection() const { return lookAndFeel.direction; }

    // Replaces the caption label and the slider (the bar owns both).
    void SetCaptionLabel(std::unique_ptr<LUMLabelComponent> label);
    void SetSlider(std::unique_ptr<LUMSlider> newSlider);
    LUMLabelComponent* GetCaptionLabel() const { return captionLabel.get(); }
    LUMSlider* GetSlider() const { return slider.get(); }

    controls::SliderProps props;
    float proportion = 0.0f;
    bool disableMarkerOn = false;
    juce::juce_wchar disableMarker = 0;
    juce::String disabledTooltip, savedTooltip;
    LnF lookAndFeel;

protected:
    void ShowDeviceValue(const ParamDeviceValue& received) override
    {
        UpdateFromDevice(controls::ClampFraction(received.fraction), received.text);
    }

private:
    void DropSlider();

    std::unique_ptr<LUMLabelComponent> captionLabel;
    std::unique_ptr<LUMSlider> slider;
};

namespace controls
{
// Builds a skin slider from its record; the caller owns it.
std::unique_ptr<LUMSliderBar> CreateSlider(const SliderProps& props);
}
