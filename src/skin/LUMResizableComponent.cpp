/*
 * Keeps a component's zoom factor and unscaled bounds, and hands the factor from a creator to its
 * child.
 */
#include "skin/LUMResizableComponent.h"

namespace skin
{
void LUMResizableComponent::ApplyScale(bool applyTransform)
{
    // The mix-in is no juce::Component itself, so the cast goes across to the one inherited beside
    // it; without one nothing happens.
    auto* component = dynamic_cast<juce::Component*>(this);
    if (component == nullptr)
        return;
    // Bounds once recorded stay, so later zooming still starts from the unscaled size.
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = component->getBounds();
    if (applyTransform)
        component->setTransform(juce::AffineTransform::scale((float) m_scale));
}

void LUMResizableComponent::AdoptScaleOf(const LUMResizableComponent& creator)
{
    m_scale = creator.m_scale;
    ApplyScale(false);
}
}
