#pragma once
#include "controls/LineProps.h"

// A straight line component, drawn solid or dashed in its own coordinates.
class LUMLine : public juce::Component
{
public:
    void paint(juce::Graphics& g) override;

    juce::Rectangle<int> bounds;
    juce::Point<float> ptStart, ptStop;
    juce::Array<float> dashLengths;
    juce::Colour color { 0xFF000000 };
    float lineThickness = 1.0f;
};

namespace controls
{
std::unique_ptr<LUMLine> CreateLine(const LineProps& props);
}
