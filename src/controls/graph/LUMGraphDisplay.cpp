#include "controls/graph/LUMGraphDisplay.h"
#include "controls/graph/GraphGeometry.h"

void GraphCurve::SetValues(const float* source, int n)
{
    n = source == nullptr ? 0 : juce::jmax(0, n);
    values.allocate((size_t) juce::jmax(1, n), true);
    if (n > 0)
        std::copy(source, source + n, values.get());
    count = n;
}

void LUMGraphDisplay::SetCurveCount(int n)
{
    while (n >= 0 && curves.size() <= n)
        curves.add(new GraphCurve());
}

void LUMGraphDisplay::mouseMove(const juce::MouseEvent& e)
{
    const int x = e.getPosition().getX();
    if (x == mouseX)
        return;
    mouseX = x;
    repaint();
}

void LUMGraphDisplay::mouseExit(const juce::MouseEvent&)
{
    mouseX = -1;
    repaint();
}

float LUMGraphDisplay::PointY(float value) const
{
    return controls::GraphPointY(value, (float) getHeight(), centreZero, snap);
}

void LUMGraphDisplay::paint(juce::Graphics& g)
{
    if (barMode != 0)
        PaintBars(g);
    else if (concatenate)
        PaintConcatenated(g);
    else
        PaintEachCurve(g);
    // The cursor reads the position under the mouse: without the mouse over the graph it would stand at the left
    // edge, its text over the curves.
    if (cursor && mouseX >= 0)
        PaintCursor(g);
}

void LUMGraphDisplay::PaintBars(juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();
    for (auto* curve : curves)
    {
        if (curve == nullptr || !curve->visible)
            continue;
        const int n = curve->Usable();
        const auto bars = controls::LayoutBars(n, w, barGap);
        g.setColour(curve->colour);
        float x = 1.0f, markerX = 0.0f;
        for (int j = 0; j < n; ++j)
        {
            const float v = curve->values[j];
            g.fillRect(juce::Rectangle<float>(x, PointY(v), bars.width, v * h));
            if (curve->markerEnabled && j == curve->markerIndex)
                markerX = x;
            x += bars.step;
        }
        if (curve->markerEnabled)
        {
            g.setColour(markerColour);
            g.drawLine(markerX, 0.0f, markerX, h, 1.0f);
        }
    }
}

void LUMGraphDisplay::PaintConcatenated(juce::Graphics& g)
{
    int total = 0;
    const GraphCurve* last = nullptr;
    for (auto* curve : curves)
    {
        if (curve == nullptr)
            continue;
        last = curve;
        if (curve->visible)
            total += curve->Usable();
    }
    if (total <= 0 || last == nullptr)
        return;
    const float dx = controls::PointSpacing((float) getWidth(), total);
    float x = 0.0f;
    juce::Point<float> previous;
    bool first = true;
    for (int i = 0; i < curves.size(); ++i)
    {
        auto* curve = curves[i];
        if (curve == nullptr || !curve->visible)
            continue;
        for (int j = 0; j < curve->Usable(); ++j)
        {
            const juce::Point<float> p(x, PointY(curve->values[j]));
            if (!first)
            {
                g.setColour(last->colour);
                g.drawLine({ previous, p }, curve->thickness);
            }
            if (curve->markerEnabled && i == curve->markerIndex)
            {
                curve->markerX = p.x;
                curve->markerY = p.y;
            }
            previous = p;
            first = false;
            x += dx;
        }
        if (curve->markerEnabled)
            PaintMarker(g, *curve);
    }
}

void LUMGraphDisplay::PaintEachCurve(juce::Graphics& g)
{
    for (auto* curve : curves)
    {
        if (curve == nullptr || !curve->visible)
            continue;
        const int n = curve->Usable();
        // A draw count beyond the values draws only the values there are.
        const int drawn = curve->drawCount < 0 ? n : juce::jmin(curve->drawCount, n);
        const float dx = controls::PointSpacing((float) getWidth(), n);
        if (drawn > 0)
        {
            juce::Point<float> previous(0.0f, PointY(curve->values[0]));
            if (curve->markerEnabled && curve->markerIndex == 0)
            {
                curve->markerX = previous.x;
                curve->markerY = previous.y;
            }
            for (int j = 1; j < drawn; ++j)
            {
                const juce::Point<float> p((float) j * dx, PointY(curve->values[j]));
                g.setColour(curve->colour);
                g.drawLine({ previous, p }, curve->thickness);
                if (curve->markerEnabled && j == curve->markerIndex)
                {
                    curve->markerX = p.x;
                    curve->markerY = p.y;
                }
                previous = p;
            }
        }
        if (curve->markerEnabled)
            PaintMarker(g, *curve);
    }
}

void LUMGraphDisplay::PaintMarker(juce::Graphics& g, const GraphCurve& curve)
{
    const float s = markerFill ? 10.0f : 6.0f;
    const juce::Rectangle<float> area(curve.markerX - s / 2.0f, curve.markerY - s / 2.0f, s, s);
    g.setColour(markerColour);
    if (markerFill)
        g.fillEllipse(area);
    else
        g.drawEllipse(area, 2.0f);
}

void LUMGraphDisplay::PaintCursor(juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();
    g.setColour(cursorColour);
    g.drawLine((float) mouseX, 0.0f, (float) mouseX, h, 0.75f);
    // A scale that starts at zero reads zero everywhere: no text.
    if (!(cursorLow > 0.0f))
        return;
    const auto text = controls::CursorText(controls::CursorValue(cursorLow, cursorHigh, (float) mouseX, w), cursorUnit);
    g.setFont(cursorFont);
    g.drawText(text, juce::Rectangle<int>(cursorTextX, cursorTextY, (int) w, (int) (cursorFont.getHeight() + 1.0f)),
               juce::Justification::centredLeft, true);
}
