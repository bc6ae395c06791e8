/*
 * Draws its own copy of a drawable, stretched over the whole button without keeping its
 * proportions, at an opacity chosen by the button's state.
 */
#include "transfer/pkTitleBarButton.h"

namespace transfer
{
pkTitleBarButton::pkTitleBarButton(const juce::String& name, const juce::Drawable& drawable, float opacityNormal,
                                   float opacityOver, float opacityDown)
    : juce::Button(name), m_drawable(drawable.createCopy()), m_opacityNormal(opacityNormal), m_opacityOver(opacityOver),
      m_opacityDown(opacityDown)
{
    setTooltip(name);
    setWantsKeyboardFocus(false);
}

void pkTitleBarButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    if (m_drawable == nullptr)
        return;
    // Pressed is tested first, since a pressed button is usually under the mouse as well.
    const float opacity = down ? m_opacityDown : (highlighted ? m_opacityOver : m_opacityNormal);
    m_drawable->drawWithin(g, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit, opacity);
}
}
