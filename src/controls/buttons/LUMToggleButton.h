#pragma once
#include "controls/ParamBinding.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>

// One text drawn by the toggle button.
struct ToggleTextItem
{
    juce::Rectangle<int> bounds;
    int justification = juce::Justification::centred;
    juce::Font font;
    juce::Colour colour { 0xFF000000 };
    float fontHeight = 12.0f;
    juce::String text;
    bool useStateColours = false;
    juce::Colour normalColour { 0xFF000000 }, overColour { 0xFF000000 }, pressedColour { 0xFF000000 },
        onColour { 0xFF000000 };
};

// A parameter-bound on/off widget drawn from two state images, a modifier image and up to four texts.
// Its creator fills the members directly and listens to the binding's change messages.
class LUMToggleButton : public juce::Component,
                        public juce::SettableTooltipClient,
                        public LUMEffectParam_Impl,
                        public skin::LUMResizableComponent
{
public:
    LUMToggleButton();

    uint16_t GetRawValue() override { return on != inverted ? 1 : 0; }
    float GetNumericValue() override { return (float) GetRawValue(); }
    void SetValue(uint16_t value, uint16_t position, const juce::String& text) override;
    bool IsSourceOf(const juce::MouseEvent& e) override;
    void OnModifierEnabledChanged() override { repaint(); }
    void OnModifierAssignableChanged() override { repaint(); }
    void UpdateNameLabel() override;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void enablementChanged() override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;

    // The colour a text item is drawn in for the current mouse and toggle state.
    juce::Colour ItemColour(const ToggleTextItem& item) const;

    ToggleTextItem items[4];
    bool mouseOver = false, pressed = false, on = false;
    juce::Rectangle<int> imageArea;
    juce::Image offImage, onImage;
    bool active = true;
    bool acceptsLeft = true, acceptsRight = true;
    juce::Rectangle<int> modifierArea;
    juce::Image modifierEnabledImage, modifierDisabledImage;
    bool inverted = false;
    bool arrowKeys = true, spaceKey = true, returnKey = true;
    bool fadeWhenDisabled = true;
    bool drawBackground = false;
    juce::Colour backgroundColour { 0xFFFFFFFF };

private:
    bool UsesStateColours() const;
    bool AcceptsButton(const juce::ModifierKeys& mods) const;
    void SetOn(bool state);
    void Flip();
};
