/*
 * Declares a toggle control that joins a JUCE component to the parameter interface and the skin's
 * scaling. Device values enter through ShowDeviceValue, which hands them to SetValue; the user's
 * changes leave as change codes, and the value to send is read back from the button. The control
 * owns its button and caption, and either may be absent.
 */
#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/style/OnOffStyle.h"
#include "controls/ParamBinding.h"
#include "paramctrl/records/KindRecords.h"
#include "skin/LUMResizableComponent.h"

namespace paramctrl
{
// An on/off parameter: an image button, a caption with the parameter's name and the modifier mark.
class KvToggleCtrl : public juce::Component,
                     public juce::Button::Listener,
                     public LUMEffectParam_Impl,
                     public skin::LUMResizableComponent
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::Toggle; }
    KvToggleCtrl();
    ~KvToggleCtrl() override;

    void SetButton(const controls::DrawableButtonProps& props);
    void SetCaption(std::unique_ptr<LUMLabelComponent> caption);
    // 1 when the button is on; 0 when off or absent.
    int GetState() const;
    // Rebuilds the component's title from name, state and modifier; screen readers announce that
    // title.
    void UpdateToggleTooltip();
    LUMDrawableButton* GetButton() const { return button.get(); }
    LUMLabelComponent* GetCaption() const { return label.get(); }

    void mouseDown(const juce::MouseEvent& e) override;
    void enablementChanged() override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    void SetValue(uint16_t value, uint16_t position, const juce::String& valueText) override;
    // Null while there is no caption.
    juce::Component* GetMouseTarget() override { return label.get(); }
    void ApplyScale(bool apply) override;
    void buttonClicked(juce::Button* clicked) override;
    // The mark is painted by this component itself, so a repaint is enough to show the change.
    void OnModifierEnabledChanged() override { repaint(); }
    void OnModifierAssignableChanged() override { repaint(); }
    void UpdateNameLabel() override;
    void OnEditableChanged() override;

    controls::OnOffStyle modifierStyle;

    // The state travels as a fraction: 1.0 for on, 0.0 for off or no button.
    ParamWireValue GetWireValue() override { return { ParamWireValue::Kind::Fraction, GetState() != 0 ? 1.0f : 0.0f }; }

protected:
    void ShowDeviceValue(const ParamDeviceValue& received) override
    {
        // The index carries the state, and any nonzero index that fits 16 bits means on.
        SetValue(static_cast<uint16_t>(received.index), 0, received.text);
    }

private:
    // The getters hand out plain pointers, which go stale once SetButton or SetCaption replaces
    // the part.
    std::unique_ptr<LUMDrawableButton> button;
    std::unique_ptr<LUMLabelComponent> label;
};

// A toggle of the record's look; never null.
std::unique_ptr<KvToggleCtrl> CreateToggleCtrl(const ToggleKindProps& record);
}
