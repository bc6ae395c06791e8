/*
 * Builds a line component from a props record and paints it solid or dashed.
 */
#include "controls/LUMLine.h"

void LUMLine::paint(juce::Graphics& g)
{
    g.setColour(color);
    const juce::Line<float> line(ptStart, ptStop);
    // An empty list means solid. The local array must outlive the drawDashedLine call, which reads
    // it through a raw pointer.
    const auto dashes = controls::DrawableDashLengths(dashLengths);
    if (dashes.isEmpty())
        g.drawLine(line, lineThickness);
    else
        g.drawDashedLine(line, dashes.getRawDataPointer(), dashes.size(), lineThickness);
}

namespace controls
{
std::unique_ptr<LUMLine> CreateLine(const LineProps& props)
{
    auto line = std::make_unique<LUMLine>();
    line->bounds = props.bounds;
    line->ptStart = props.ptStart;
    line->ptStop = props.ptStop;
    line->dashLengths = props.dashLengths;
    line->color = props.color;
    line->lineThickness = props.lineThickness;
    // The end points are relative to these bounds, and painting is clipped to them.
    line->setBounds(props.bounds);
    return line;
}
}
