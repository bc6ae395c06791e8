/*
 * Draws a downward triangle, paler when disabled, and calls onClick when the mouse is released
 * over it.
 */
#include "setlists/songs/MenuArrow.h"

namespace setlists
{
void MenuArrow::paint(juce::Graphics& g)
{
    juce::Path arrow;
    const auto area = getLocalBounds().toFloat().reduced(3.0f);
    // In a 26 by 26 component the area runs from 3 to 23, so the flat top lies at y 8 and the tip
    // at y 20.
    arrow.addTriangle(area.getX(), area.getY() + area.getHeight() * 0.25f, area.getRight(),
                      area.getY() + area.getHeight() * 0.25f, area.getCentreX(),
                      area.getBottom() - area.getHeight() * 0.15f);
    g.setColour(isEnabled() ? colour : colour.withAlpha(0.4f));
    g.fillPath(arrow);
}

void MenuArrow::mouseUp(const juce::MouseEvent& e)
{
    if (isEnabled() && contains(e.getPosition()) && onClick)
        onClick();
}
}
