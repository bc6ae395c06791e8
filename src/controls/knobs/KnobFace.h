#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace controls
{
// The pictures a rotary knob is painted from, each with the rectangle it fills, and how they are painted with the
// pointer turned to an angle. A knob that can take a modifier draws the ring and pointer images; any other draws
// its body and pointer drawables.
struct KnobFace
{
    // How the knob stands when it is painted.
    struct State
    {
        float angle = 0.0f;
        bool enabled = true;
        bool modifierAssignable = false;
        bool modifierEnabled = false;
        float opacity = 1.0f;
    };

    void Paint(juce::Graphics& g, const State& state) const;

    juce::Image backgroundImage;
    juce::Rectangle<float> backgroundRect;
    juce::Image overlayImage;
    juce::Rectangle<float> overlayRect;
    juce::Colour backgroundColour;
    std::unique_ptr<juce::Drawable> bodyDrawable;
    juce::Rectangle<float> bodyRect;
    std::unique_ptr<juce::Drawable> pointerDrawable;
    juce::Rectangle<float> pointerRect;
    juce::Rectangle<int> ringRect;
    juce::Image ringModifierOn, ringModifierOff;
    juce::Image pointerImage;
    bool hidePointerWhenDisabled = false;
};
}
