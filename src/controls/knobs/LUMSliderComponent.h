#pragma once
#include "controls/knobs/KnobMaths.h"
#include "controls/knobs/OwnedReadout.h"
#include "controls/readout/ReadoutRelay.h"
#include "controls/ParamBinding.h"
#include "controls/parts/WidgetFillColour.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>

class LUMSliderComponent;

// The slider's draggable handle. A drag is one gesture of its slider: it begins with the first move and ends on
// release, after the value let go at was delivered.
class LUMSliderButton : public juce::DrawableButton, public skin::LUMResizableComponent
{
public:
    explicit LUMSliderButton(LUMSliderComponent& owner);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

    LUMSliderComponent& slider;
    int grabX = -1, grabY = -1; // -1: half the handle's size
    bool dragging = false;

private:
    // Moves the slider's handle to the pointer along the slider's travel; posts a change when it moved.
    void MoveTo(const juce::MouseEvent& e);
};

// The block editor's fader: a track of drawables, a handle whose position is the value, an optional value bar
// and the parameter name. Its subclass fills the drawables, rectangles and travel, then calls CreateHandle.
class LUMSliderComponent : public juce::Component,
                           public LUMEffectParam_Impl,
                           public skin::LUMResizableComponent,
                           public WidgetFillColour
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::Slider; }
    void ShowFillColour(juce::Colour colour) override
    {
        if (fillColour != colour)
        {
            fillColour = colour;
            repaint();
        }
    }
    LUMSliderComponent();
    ~LUMSliderComponent() override;

    // Clamps to 0..1, snaps to the steps and moves the handle; posts nothing.
    void SetValue(float v);
    // A device value: the handle goes to the fraction of the range unless the player holds it; the readout shows
    // the text.
    void ShowValue(float fraction, const juce::String& text);
    float GetValue() const { return value; }
    // Moves the handle so its grab point is at a pointer coordinate; whether the handle moved.
    bool MoveHandleTo(int c);
    void CreateHandle();
    // Replaces the value readout; an open editor of the previous one is cancelled.
    void SetReadout(std::unique_ptr<KestrelReadout> field) { readout.Reset(std::move(field)); }
    KestrelReadout* GetReadout() const { return readout.get(); }
    ParamWireValue GetWireValue() override { return { ParamWireValue::Kind::Fraction, value }; }
    // The value bar's rectangle for the fill mode and the current value.
    juce::Rectangle<float> FillRectangle() const;

    void SetPosition(uint16_t position) override;
    uint16_t GetRawValue() override;
    void SetValue(uint16_t value, uint16_t position, const juce::String& text) override;
    bool IsSourceOf(const juce::MouseEvent& e) override;
    float GetNumericValue() override { return typedValue; }
    void CloseValueEditor() override { readout.CancelEdit(); }
    bool IsValueEditorOpen() override { return readout.IsEditing(); }
    void UpdateTooltip() override { readout.UpdateAccessibleTitle(*this); }
    void OnRangeChanged() override { readout.RangeChanged(*this); }
    void OnEditableChanged() override { readout.EditableChanged(editable); }
    void OnModifierEnabledChanged() override { repaint(); }
    void OnModifierAssignableChanged() override { repaint(); }
    void OnUnitChanged() override;
    void UpdateNameLabel() override { repaint(); }
    void ApplyScale(bool apply) override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void enablementChanged() override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void resized() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    juce::Rectangle<int> sizeWithUnit, sizeWithoutUnit;
    bool vertical = true;
    uint8_t steps = 0;
    float typedValue = 0.0f;
    int travelMin = 0, travelMax = 0;
    int mouseRangeMin = -1, mouseRangeMax = -1;
    juce::String handleTooltip;
    // Drawn in the name's place when set: a short caption where a row of narrow sliders has no room for their
    // names (a sequencer step's number). The title still names the parameter.
    juce::String caption;
    // The text drawn in the name's box: the caption, else the parameter's name.
    const juce::String& ShownName() const { return caption.isNotEmpty() ? caption : paramName; }
    juce::Rectangle<int> labelRect;
    int labelJustification = juce::Justification::centred;
    juce::Font labelFont;
    float labelFontHeight = 12.0f;
    juce::Colour labelTextColour { 0xFFFFFFFF };
    juce::Colour labelBackground;
    int fillMode = 0;
    juce::Rectangle<float> fillRect;
    float fillCornerSize = 1.0f;
    juce::Colour fillColour { 0xFF000000 };
    float fillAlphaDisabled = 0.6f;
    float fillCentre = 0.5f;
    std::unique_ptr<LUMSliderButton> handle;
    std::unique_ptr<juce::Drawable> background, slot, fader, faderDown, modifierOn, modifierOff;
    juce::Rectangle<int> backgroundRect, slotRect, faderRect, modifierRect;

protected:
    // The handle follows the device unless the player holds it; the readout shows the text.
    void ShowDeviceValue(const ParamDeviceValue& received) override;

private:
    // The handle begins and ends the slider's gestures.
    friend class LUMSliderButton;

    float value = 0.0f;
    // The readout's click and typed entry are the slider's own; a typed number is kept first.
    controls::ReadoutRelay readoutRelay { *this, [this] { typedValue = readout.Number(); } };
    controls::OwnedReadout readout { *this, readoutRelay };
};
