#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/knobs/KnobFace.h"
#include "controls/knobs/KnobIndicatorProps.h"
#include "controls/knobs/KnobMaths.h"
#include "controls/knobs/OwnedReadout.h"
#include "controls/readout/ReadoutRelay.h"
#include "controls/ParamBinding.h"
#include "controls/parts/WidgetEntryLock.h"
#include "controls/parts/WidgetText.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>

// The block editor's rotary control: keeps its position as an angle and turns drags, the wheel and the arrow
// keys into change codes. Its subclass fills the pictures, rectangles and companions.
class LUMRotaryKnob : public juce::Component,
                      public juce::Button::Listener,
                      public juce::SettableTooltipClient,
                      public LUMEffectParam_Impl,
                      public skin::LUMResizableComponent,
                      public WidgetText,
                      public WidgetEntryLock
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::Knob; }
    enum DragMode
    {
        LinearDrag = 0,
        CircularDrag = 1
    };

    LUMRotaryKnob();
    ~LUMRotaryKnob() override;

    // Builds the value readout; an open editor of the previous one is cancelled.
    virtual void AttachReadout(const juce::Rectangle<int>& bounds, const juce::Image& backgroundImage,
                               const juce::Font* font, juce::Colour textColour, juce::Justification justification,
                               const juce::Rectangle<int>& textRect, float fontHeight, float minHorizontalScale);
    virtual void AttachReadout(const KnobIndicatorProps& props);
    KestrelReadout* GetReadout() const { return readout.get(); }

    virtual void SetRotationRange(float degrees);
    virtual void SetAngle(float radians) { angle = radians; }
    float GetAngle() const { return angle; }

    void SetPosition(uint16_t position) override;
    uint16_t GetRawValue() override;
    uint16_t GetSecondaryState() override;
    void SetSecondaryState(uint16_t state) override;
    void SetValue(uint16_t value, uint16_t position, const juce::String& text) override;
    void SetValueText(const juce::String& text);
    void ShowText(const juce::String& text) override { SetValueText(text); }
    void LockValueField(const juce::String& tooltip) override
    {
        if (auto* field = GetReadout())
        {
            field->fieldEditable = false;
            field->setTooltip(tooltip);
        }
    }
    void CloseValueEditor() override { readout.CancelEdit(); }
    bool IsValueEditorOpen() override { return readout.IsEditing(); }
    float GetNumericValue() override { return readout.Number(); }
    void UpdateTooltip() override { readout.UpdateAccessibleTitle(*this); }
    void OnUnitChanged() override;
    void OnRangeChanged() override { readout.RangeChanged(*this); }
    void OnEditableChanged() override { readout.EditableChanged(editable); }
    LUMEffectParam* GetCompanionParam() override;
    juce::Component* GetMouseTarget() override { return captionLabel.get(); }
    void OnModifierEnabledChanged() override { repaint(); }
    void OnModifierAssignableChanged() override { repaint(); }
    void UpdateNameLabel() override;
    // The fraction of its travel the pointer stands at.
    ParamWireValue GetWireValue() override;
    void ApplyScale(bool apply) override;
    // Called on the message thread.
    void buttonClicked(juce::Button* button) override;

    // Companions: the caption label shows the parameter name; the switch button posts code 11.
    void SetCaptionLabel(std::unique_ptr<LUMLabelComponent> label);
    void SetSwitchButton(std::unique_ptr<juce::Button> button);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void enablementChanged() override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    // The pictures the knob is painted from.
    controls::KnobFace face;
    bool disableMarker = false;
    juce::juce_wchar disableMarkerChar = 0;
    juce::String disabledTooltip;
    juce::String savedTooltip;
    std::unique_ptr<LUMLabelComponent> captionLabel;
    std::unique_ptr<juce::Button> switchButton;
    bool readoutAcceptsEntry = true; // Return and double-click open the readout's editor
    bool readoutFollowsEnablement = false;
    float readoutAlphaEnabled = 1.0f;
    bool dragging = false;
    float minAngle = -2.356194f, maxAngle = 2.356194f;
    int dragMode = LinearDrag;

protected:
    // The pointer follows the device unless the player holds it (dragging, or holdPosition set).
    void ShowDeviceValue(const ParamDeviceValue& received) override;

    float angle = 0.0f;

private:
    void ApplyDisableMarker(const juce::String& text);

    // Where the last drag step left the mouse and the pointer.
    juce::Point<int> lastMouse;
    float referenceAngle = 0.0f;

    // The readout's click and typed entry are the knob's own.
    controls::ReadoutRelay readoutRelay { *this };
    controls::OwnedReadout readout { *this, readoutRelay };
};
