#pragma once
#include "controls/PostedChange.h"
#include "grid/GridTypes.h"
#include "skin/LUMResizableComponent.h"
#include <optional>

namespace grid
{
// One cable: a curve from a cell's output to a cell of the next column, clickable on the curve itself but
// not near its ends (the jacks take those clicks). A double click asks the grid to disconnect it.
// Message thread only.
class CableComponent : public juce::Button, public controls::PostedChange<int>, public skin::LUMResizableComponent
{
public:
    enum ChangeCode
    {
        DisconnectRequested = 1
    };

    CableComponent();

    // Places the component around the two grid points; the curve's paths are built when first painted or hit.
    void SetEndpoints(int x1, int y1, int x2, int y2);

    bool hitTest(int x, int y) override;
    void paintButton(juce::Graphics& g, bool mouseOver, bool down) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void ApplyScale(bool applyTransform) override;

    GridCable cable;
    int jackRadius = 0;
    float thickness = 0.0f;
    juce::Colour colour, selectedColour;

private:
    // The curve stroked at width, in the component's coordinates.
    juce::Path StrokedCurve(float width) const;

    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    // A grid rebuild places every cable; only the ones drawn or touched need their strokes.
    std::optional<juce::Path> m_path, m_hitPath;
};
}
