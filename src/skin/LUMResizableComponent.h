#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
// Interface zoom mix-in, inherited next to juce::Component: remembers the component's unscaled skin bounds
// and draws it scaled by one factor through its transform.
class LUMResizableComponent
{
public:
    virtual ~LUMResizableComponent() = default;

    // Records the unscaled bounds if not yet recorded; with applyTransform, sets the transform to m_scale.
    virtual void ApplyScale(bool applyTransform);

    // A child built from the skin takes its creator's scale and records its bounds, without a transform.
    void AdoptScaleOf(const LUMResizableComponent& creator);

    double m_scale = 1.0;
    juce::Rectangle<int> m_unscaledBounds;
};
}
