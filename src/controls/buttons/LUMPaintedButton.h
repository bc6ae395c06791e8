#pragma once
#include "controls/buttons/ComponentAlpha.h"
#include "controls/buttons/PaintedButtonLook.h"
#include "controls/buttons/PaintedButtonProps.h"
#include "controls/ParamBinding.h"
#include <juce_gui_basics/juce_gui_basics.h>

// The flat, skin-painted push, tab or on/off button; reports clicks as change codes through its binding.
class LUMPaintedButton : public juce::Button, public LUMEffectParam_Impl
{
public:
    LUMPaintedButton(int x, int y, int width, int height);
    ~LUMPaintedButton() override;

    void SetProperties(const controls::PaintedButtonProps& props);
    // Copies of the given drawables; note the order: normal, down, over.
    void SetImages(const juce::Drawable* normal, const juce::Drawable* down, const juce::Drawable* over,
                   juce::Rectangle<float> bounds);
    void SetStateFont(bool on);

    // The look chosen for the framework's over and down flags in the current toggle state.
    controls::PaintedButtonLook CurrentLook(bool over, bool down) const;

    uint16_t GetRawValue() override { return requestedValue ? 1 : 0; }
    float GetNumericValue() override { return requestedValue ? 1.0f : 0.0f; }
    void SetValue(uint16_t value, uint16_t position, const juce::String& text) override;
    void UpdateTooltip() override;
    void OnModifierEnabledChanged() override { repaint(); }
    void OnModifierAssignableChanged() override { repaint(); }
    void UpdateNameLabel() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void enablementChanged() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void clicked() override;
    void paintButton(juce::Graphics& g, bool over, bool down) override;

    float cornerSize = 6.0f;
    float borderThickness = 2.0f;
    juce::Colour borderNormal { 0xFF00674C }, borderOver { 0xFF00674C }, borderDown { 0xFF00674C };
    controls::ButtonFill fillNormal { false, juce::Colour(0xFF113A2F), juce::Colour(0xFF113A2F) };
    controls::ButtonFill fillOver = fillNormal, fillDown = fillNormal;
    juce::Colour captionNormal { 0xFFF5F5F5 }, captionOver { 0xFFF5F5F5 }, captionDown { 0xFFF5F5F5 };
    bool hasOverColours = false;
    bool hasPressedColours = false;
    juce::Colour borderPressed, fillPressed, captionPressed;
    bool overWhenToggledOn = true;
    int justification = juce::Justification::centred;
    float captionFontSize = 12.0f;
    int captionMaxLines = 1;
    juce::Font captionFont, offStateFont, onStateFont;
    juce::Rectangle<int> captionBounds;
    bool useOpacity = false;
    float opacityNormal = 1.0f, opacityDown = 1.0f, opacityOver = 1.0f;
    bool useAlpha = false;
    float alphaEnabled = 1.0f, alphaDisabled = 1.0f;
    bool useFocusRing = false;
    bool mouseOverChangesLabelOnly = false;
    bool requestedValue = false;
    std::unique_ptr<juce::Drawable> imageNormal, imageOver, imageDown;
    juce::Rectangle<float> imageBounds;
};

// A new button made from the record, or none for an invalid record.
std::unique_ptr<LUMPaintedButton> CreatePaintedButton(const controls::PaintedButtonProps& props);

namespace controls
{
// Perceived brightness sqrt(0.241 r^2 + 0.691 g^2 + 0.068 b^2) of a colour, 0..1.
float PerceivedBrightness(juce::Colour c);
}
