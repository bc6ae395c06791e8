#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// Sets the component alpha only when its 8-bit transparency step (255 - alpha x 255, rounded) changes.
inline void ApplyComponentAlpha(juce::Component& component, float alpha)
{
    const auto step = [](float a) { return 255 - juce::jlimit(0, 255, juce::roundToInt(a * 255.0f)); };
    if (step(alpha) != step(component.getAlpha()))
        component.setAlpha(alpha);
}
}
