#pragma once
#include "controls/PostedChange.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>

// A bar between two panes, dragged along one axis inside its window bounds; posts change code 1 while it
// moves and 2 when it settles.
// Message thread only.
class LUMWindowSplitter : public juce::Component, public skin::LUMResizableComponent, public controls::PostedChange<int>
{
public:
    enum ChangeCode
    {
        Moved = 1,
        Settled = 2
    };

    LUMWindowSplitter() = default;

    // A fraction outside 0..1 selects the default position.
    void SetPosition(bool notify, double fraction);
    // The bar's top-left for a fraction of its travel.
    juce::Point<int> PositionForFraction(double fraction) const;
    // A top-left clamped into the travel.
    juce::Point<int> ClampToTravel(juce::Point<int> topLeft) const;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    juce::MouseCursor getMouseCursor() override;
    void paint(juce::Graphics& g) override;

    bool vertical = true;
    juce::Rectangle<int> windowBounds;
    juce::Colour backgroundColour { 0xFF808080 }, stripeColour { 0xFFFFFFFF }, dotColour { 0xFF808080 }, dotOverColour;
    int stripeWidth = 5, dotWidth = 5, dotHeight = 5;
    double defaultPosition = 0.0;
    bool mouseOver = false;
    bool resizeCursor = true;
    bool dragging = false;

private:
    juce::ComponentDragger m_dragger;
};

namespace controls
{
// One-step splitter from a skin Widget element; none without an element.
std::unique_ptr<LUMWindowSplitter> BuildWindowSplitterFromWidget(const juce::XmlElement* widget);
}
