/*
 * Traces the rectangle as a path, converts it to separate dash shapes and fills those.
 */
#include "skin/DrawDashedRectangle.h"

namespace skin
{
void DrawDashedRectangle(juce::Graphics& g, juce::Rectangle<int> r, juce::Colour colour, float thickness)
{
    g.setColour(colour);
    const auto f = r.toFloat();
    juce::Path outline;
    // All four sides form one continuous sub-path, so the dash pattern runs on around the corners
    // and does not restart on each side.
    outline.startNewSubPath(f.getX(), f.getY());
    outline.lineTo(f.getRight(), f.getY());
    outline.lineTo(f.getRight(), f.getBottom());
    outline.lineTo(f.getX(), f.getBottom());
    outline.lineTo(f.getX(), f.getY());

    const float dashes[] = { 3.0f, 3.0f };
    juce::Path dashed;
    juce::PathStrokeType(thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createDashedStroke(dashed, outline, dashes, 2, juce::AffineTransform(), 1.0f);
    if (!g.isClipEmpty() && !dashed.isEmpty())
        g.fillPath(dashed);
}
}
