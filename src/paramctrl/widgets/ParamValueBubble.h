#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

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

    static constexpr int kRequestDelayMs = 250;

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
