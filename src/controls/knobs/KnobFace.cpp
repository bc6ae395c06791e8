#include "controls/knobs/KnobFace.h"

namespace controls
{
void KnobFace::Paint(juce::Graphics& g, const State& state) const
{
    if (!backgroundColour.isTransparent())
        g.fillAll(backgroundColour);
    if (backgroundImage.isValid())
        g.drawImage(backgroundImage, backgroundRect, juce::RectanglePlacement::stretchToFit);
    const bool showPointer = state.enabled || !hidePointerWhenDisabled;
    const auto rotation = [&state](juce::Rectangle<float> r) {
        return juce::AffineTransform::rotation(state.angle, r.getCentreX(), r.getCentreY());
    };
    if (state.modifierAssignable)
    {
        const auto& ring = state.modifierEnabled ? ringModifierOn : ringModifierOff;
        if (ring.isValid())
            g.drawImage(ring, ringRect.toFloat(), juce::RectanglePlacement::stretchToFit);
        if (showPointer && pointerImage.isValid())
        {
            juce::Graphics::ScopedSaveState saved(g);
            g.addTransform(rotation(pointerRect));
            g.drawImage(pointerImage, pointerRect, juce::RectanglePlacement::stretchToFit);
        }
    }
    else
    {
        if (bodyDrawable != nullptr)
            bodyDrawable->drawWithin(g, bodyRect, juce::RectanglePlacement::stretchToFit, state.opacity);
        if (showPointer && pointerDrawable != nullptr)
        {
            juce::Graphics::ScopedSaveState saved(g);
            g.addTransform(rotation(pointerRect));
            pointerDrawable->drawWithin(g, pointerRect, juce::RectanglePlacement::stretchToFit, state.opacity);
        }
    }
    if (overlayImage.isValid())
        g.drawImage(overlayImage, overlayRect, juce::RectanglePlacement::stretchToFit);
}
}
