/*
 * Draws a cable as a curve and limits clicks to a band along it. SetEndpoints keeps the grid
 * points, fits the component around them and drops the cached strokes, which painting and hit
 * testing rebuild on demand. Thickness must be set before SetEndpoints, because the bounds depend
 * on it.
 */
#include "grid/CableComponent.h"
#include "grid/GridGeometry.h"
#include <cmath>

namespace grid
{
CableComponent::CableComponent() : juce::Button("CableComponent") {}

void CableComponent::SetEndpoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1, m_y1 = y1, m_x2 = x2, m_y2 = y2;
    const auto bounds = CableBounds({ x1, y1 }, { x2, y2 }, thickness);
    if (getBounds() != bounds)
        setBounds(bounds);
    // Both strokes are in local coordinates, so a new position or new endpoints make them stale.
    m_hitPath.reset();
    m_path.reset();
}

juce::Path CableComponent::StrokedCurve(float width) const
{
    const float lx1 = (float) (m_x1 - getX()), ly1 = (float) (m_y1 - getY());
    const float lx2 = (float) (m_x2 - getX()), ly2 = (float) (m_y2 - getY());
    // Each control point lies about halfway across at the height of its own end, so the curve
    // leaves and arrives horizontally: from x 10 to 50, m is 20 and both sit at x 30.
    const float m = (float) (((int) lx2 - (int) lx1) / 2);
    juce::Path curve;
    curve.startNewSubPath(lx1, ly1);
    curve.cubicTo(lx1 + m, ly1, lx2 - m, ly2, lx2, ly2);
    juce::Path stroked;
    juce::PathStrokeType(width, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath(stroked, curve, {}, 1.0f);
    return stroked;
}

bool CableComponent::hitTest(int x, int y)
{
    if (!m_hitPath.has_value())
        m_hitPath = StrokedCurve(8.0f);
    if (!m_hitPath->contains((float) x, (float) y))
        return false;
    // Distances are cut to whole numbers: with a jackRadius of 6, a click 6.9 from an end counts
    // as 6 and is not taken by the cable.
    const auto distance = [x, y, this](int ex, int ey) {
        return (int) std::hypot((double) (x + getX() - ex), (double) (y + getY() - ey));
    };
    return jackRadius < distance(m_x1, m_y1) && jackRadius < distance(m_x2, m_y2);
}

void CableComponent::paintButton(juce::Graphics& g, bool, bool)
{
    if (!m_path.has_value())
        m_path = StrokedCurve(thickness);
    g.setColour(getToggleState() ? selectedColour : colour);
    g.fillPath(*m_path);
}

void CableComponent::mouseDown(const juce::MouseEvent& event)
{
    juce::Button::mouseDown(event);
    if (event.getNumberOfClicks() < 2)
        return;
    PostChangeOf(DisconnectRequested);
}

void CableComponent::ApplyScale(bool applyTransform)
{
    skin::LUMResizableComponent::ApplyScale(applyTransform);
    // Recomputes the bounds from the stored grid points and drops both strokes once the base class
    // has applied its scale.
    SetEndpoints(m_x1, m_y1, m_x2, m_y2);
    repaint();
}
}
