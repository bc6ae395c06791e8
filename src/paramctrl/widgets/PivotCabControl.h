#pragma once
#include "controls/buttons/RectTextButton.h"
#include "controls/ParamBinding.h"
#include "paramctrl/records/KindRecords.h"
#include "skin/SkinManager.h"

namespace paramctrl
{
// The PivotCab speaker picture with a microphone marker dragged inside a travel area; the marker's horizontal
// and vertical positions are the primary and secondary parameters, each 0 to 1.
class PivotCabControl : public juce::Component, public LUMEffectParam_Impl
{
public:
    explicit PivotCabControl(const PivotCabKindProps& record);
    ~PivotCabControl() override;

    void SetHorizontalValue(float value);
    void SetVerticalValue(float value);
    bool IsDragging() const { return dragging; }
    RectTextButton* GetMarker() const { return marker.get(); }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    LUMEffectParam* GetCompanionParam() override { return this; }
    void UpdateNameLabel() override {}

    float dragX = 0.0f, dragY = 0.0f;

    // The two axes go out together: paramId horizontally, secondaryParamId vertically.
    bool SetsTwoParams() const override { return true; }
    ParamWireValue GetWireValue() override { return { ParamWireValue::Kind::Fraction, dragX }; }
    ParamWireValue GetSecondaryWireValue() override { return { ParamWireValue::Kind::Fraction, dragY }; }

protected:
    void ShowDeviceValue(const ParamDeviceValue& received) override;

private:
    juce::Rectangle<int> travelBounds;
    bool topIsZero = true;
    bool dragging = false;
    std::unique_ptr<juce::Drawable> speakerImage;
    juce::Rectangle<int> imagePlacement;
    std::unique_ptr<RectTextButton> marker;
};

// Resets the record, then reads the kind's Widget element with its "imageSpeaker" and "mic" children.
void ReadPivotCabProps(const skin::SkinManager* skin, const juce::XmlElement* widget, PivotCabKindProps& record);

std::unique_ptr<PivotCabControl> CreatePivotCabControl(const PivotCabKindProps& record);
}
