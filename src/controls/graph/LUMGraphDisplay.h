#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

// One curve of a graph display; the owner writes its fields and values directly.
struct GraphCurve
{
    // Replaces the values (and the count) by a copy of n values.
    void SetValues(const float* source, int n);
    // The number of values that can be read: 0 without a buffer.
    int Usable() const { return values == nullptr ? 0 : juce::jmax(0, count); }

    juce::HeapBlock<float> values;
    int count = 0;
    int drawCount = 0;
    juce::Colour colour { 0xFFF5F5F5 };
    float thickness = 1.0f;
    bool visible = true;
    bool markerEnabled = false;
    int markerIndex = -1;
    float markerX = 0.0f;
    float markerY = 0.0f;
};

// Curves of sample values drawn as lines, as one line through all curves or as bars, with markers and a cursor.
class LUMGraphDisplay : public juce::Component
{
public:
    // Appends default curves until index n exists; never removes any.
    void SetCurveCount(int n);

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;

    juce::OwnedArray<GraphCurve> curves;
    juce::Colour markerColour;
    bool markerFill = false;
    bool centreZero = false;
    int barMode = 0;
    bool barGap = true;
    bool snap = true;
    bool concatenate = false;
    bool cursor = false;
    float cursorLow = 0.0f;
    float cursorHigh = 0.0f;
    juce::String cursorUnit;
    int mouseX = -1; // -1 while the mouse is not over the graph
    juce::Font cursorFont;
    juce::Colour cursorColour { 0xFFD3D3D3 };
    int cursorTextX = 0;
    int cursorTextY = 0;

private:
    float PointY(float value) const;
    void PaintBars(juce::Graphics& g);
    void PaintConcatenated(juce::Graphics& g);
    void PaintEachCurve(juce::Graphics& g);
    void PaintMarker(juce::Graphics& g, const GraphCurve& curve);
    void PaintCursor(juce::Graphics& g);
};
