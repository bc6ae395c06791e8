#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

class LUMEffectParam;

namespace paramctrl
{
// The value bubble's skin record.
struct SkinFontSet
{
    juce::Rectangle<int> bounds;
    juce::Rectangle<int> paramBounds;
    juce::Font paramFont;
    float paramFontSize = 0.0f;
    juce::Colour paramFontColour;
    int paramJustify = 0;
    juce::Rectangle<int> valueBounds;
    juce::Font valueFont;
    float valueFontSize = 0.0f;
    juce::Colour valueFontColour;
    int valueJustify = 0;
    bool fade = false;
    int fadeInTime = 0;
    bool alwaysOnTop = false;
    const juce::Drawable* background = nullptr; // the skin's
};

// Resets the record, then reads the skin's "ParamValueBubble" element; a null skin or element only resets.
void ReadParamValueBubbleProps(const skin::SkinManager* skin, const juce::XmlElement* element, SkinFontSet& record);

// A small picture showing a parameter's value next to a control; shown or hidden 250 ms after it is asked.
class ParamValueBubble : public juce::Component, private juce::Timer
{
public:
    explicit ParamValueBubble(const SkinFontSet& record);

    // Asks for the bubble to be shown or hidden after the wait; a newer request replaces a waiting one.
    void RequestVisibility(bool show);
    // Carries out the waiting request now.
    virtual void ApplyPendingVisibility();
    bool IsPending() const { return pending; }

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;

    // Shows the knob's value centred above anchor (in the bubble's parent), or asks it hidden when the knob
    // has no value to show or its value is being typed; the bubble then follows the knob's parameter of
    // knobEffectId (the block a knob without its own effect id belongs to).
    void ShowForKnob(LUMEffectParam& knob, juce::uint16 knobEffectId, juce::Rectangle<int> anchor);
    // A value reply: the bubble showing that parameter takes its text.
    void TakeValueText(juce::uint16 replyEffectId, juce::uint16 replyParamId, const juce::String& text);

    static constexpr int kRequestDelayMs = 250;
    // A knob entered this soon after a mouse-up on a knob shows no bubble.
    static constexpr juce::uint32 kQuietAfterMouseUpMs = 11;

    juce::uint16 effectId = 0;
    juce::uint16 paramId = 0xFFFF;
    juce::String paramText, valueText;

private:
    void timerCallback() override { ApplyPendingVisibility(); }

    std::unique_ptr<juce::Drawable> background;
    bool fade = false;
    int fadeInTime = 0;
    juce::Font paramFont, valueFont;
    juce::Colour paramFontColour, valueFontColour;
    int paramJustify = 0, valueJustify = 0;
    juce::Rectangle<int> paramBounds, valueBounds;
    bool pending = false;
    bool wantVisible = false;
};

std::unique_ptr<ParamValueBubble> CreateParamValueBubble(const SkinFontSet& record);
}
