/*
 * Draws an on/off lamp whose state is not stored but worked out at each paint from the enablement
 * of the component and its parents. The constructor that ran decides the drawing: two images or an
 * outlined ellipse. The header's enablementChanged asks for the repaint that shows a new state.
 */
#include "controls/LUMLedComponent.h"

LUMLedComponent::LUMLedComponent(float width, juce::Colour stroke, juce::Colour on, juce::Colour off)
    : strokeWidth(width), strokeColour(stroke), onFill(on), offFill(off)
{
}

LUMLedComponent::LUMLedComponent(const juce::Image& on, const juce::Image& off, const juce::String& name)
    : juce::Component(name), useImages(true), onImage(on), offImage(off)
{
    setSize(on.getWidth(), on.getHeight());
}

bool LUMLedComponent::IsLit() const
{
    for (const juce::Component* c = this; c != nullptr; c = c->getParentComponent())
        if (!c->isEnabled())
            return false;
    return true;
}

void LUMLedComponent::paint(juce::Graphics& g)
{
    const bool lit = IsLit();
    const auto area = getLocalBounds().toFloat();
    if (useImages)
    {
        // The on image gave the component its size, so an off image of another size is stretched
        // to it; an invalid image draws nothing.
        const auto& image = lit ? onImage : offImage;
        if (image.isValid())
            g.drawImage(image, area, juce::RectanglePlacement::stretchToFit);
        return;
    }
    g.setColour(lit ? onFill : offFill);
    g.fillEllipse(area);
    g.setColour(strokeColour);
    g.drawEllipse(area, strokeWidth);
}
