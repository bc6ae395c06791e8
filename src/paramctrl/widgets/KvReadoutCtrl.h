#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/parts/WidgetText.h"
#include "controls/readout/KestrelReadout.h"
#include "controls/readout/ReadoutRelay.h"
#include "controls/ParamBinding.h"
#include "paramctrl/records/KindRecords.h"
#include "skin/LUMResizableComponent.h"

namespace paramctrl
{
// A readout and a label bound to one parameter: keys, wheel, focus and the readout's edits become change codes.
class ReadoutContainer : public juce::Component, public LUMEffectParam_Impl, public skin::LUMResizableComponent
{
public:
    ReadoutContainer();
    ~ReadoutContainer() override;

    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    bool IsValueEditorOpen() override { return readout != nullptr && readout->IsEditing(); }
    void ApplyScale(bool apply) override;

    KestrelReadout* GetReadout() const { return readout.get(); }
    LUMLabelComponent* GetNameLabel() const { return nameLabel.get(); }
    void SetParts(std::unique_ptr<KestrelReadout> field, std::unique_ptr<LUMLabelComponent> label);
    // The name label shows the control's name.
    void UpdateNameLabel() override;

private:
    // The readout's click and typed entry are the container's own; it outlives the readout bound to it.
    controls::ReadoutRelay readoutRelay { *this };

protected:
    // Whether keys and the wheel reach the readout.
    virtual bool TakesInput() const { return true; }

    std::unique_ptr<KestrelReadout> readout;
    std::unique_ptr<LUMLabelComponent> nameLabel;
};

// readoutCtrl, readoutCtrl8, readoutNameLong, readoutNameShort, readoutNameShortRO, readoutLeftLabel.
class KvReadoutCtrl : public ReadoutContainer
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::Readout; }
    void mouseDown(const juce::MouseEvent& e) override;
    void SetValue(uint16_t value, uint16_t position, const juce::String& text) override;
    void GetValueFieldText(juce::String& out) override;
    float GetNumericValue() override { return readout != nullptr ? readout->GetValue() : 0.0f; }
    void CloseValueEditor() override;
    bool HasValueField() const override { return true; }

protected:
    void ShowDeviceValue(const ParamDeviceValue& received) override { SetValue(0, 0, received.text); }

private:
    bool TakesInput() const override { return readout != nullptr && readout->fieldEditable; }
};

// The cabinet number: a "#" label and up to four digits, one-based on screen.
class CabNumReadout : public ReadoutContainer, public WidgetText
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::CabNumber; }
    void mouseDown(const juce::MouseEvent& e) override;
    uint16_t GetRawValue() override;
    float GetNumericValue() override;
    void ShowText(const juce::String& text) override
    {
        if (readout != nullptr)
            readout->SetText(text);
    }

protected:
    void ShowDeviceValue(const ParamDeviceValue& received) override { ShowText(received.text); }

    const uint16_t numberBase = 1;
};

std::unique_ptr<KvReadoutCtrl> CreateReadoutCtrl(const ReadoutKindProps& record);
std::unique_ptr<CabNumReadout> CreateCabNumReadout(const CabNumberKindProps& record);
}
