#pragma once
#include "controls/list/AutoScrollGesture.h"
#include "controls/list/ListGrid.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// Scrolls a cell list's view while something is dragged near its edges: the gesture decides when and how far, a
// timer repeats the step until the view stops moving. Message thread only.
class ListAutoScroller : private juce::Timer
{
public:
    // list is the component that shows the view; sizes gives the cell size the steps are measured in.
    ListAutoScroller(juce::Component& list, juce::Viewport& viewport, const ListGridSizes& sizes)
        : m_list(list), m_viewport(viewport), m_sizes(sizes)
    {
    }
    ~ListAutoScroller() override { stopTimer(); }

    // A drag position, in source's coordinates (null: the mouse's own position).
    void Update(juce::Component* source, juce::Point<int> position, bool fast);
    // One step of the running scroll; the timer calls it.
    void Tick();
    void Stop() { stopTimer(); }
    bool Running() const { return isTimerRunning(); }

private:
    void timerCallback() override { Tick(); }
    juce::Point<int> CellSize() const { return { m_sizes.cellWidth, m_sizes.cellHeight }; }
    juce::Point<int> VisibleSize() const { return { m_viewport.getViewWidth(), m_viewport.getViewHeight() }; }

    juce::Component& m_list;
    juce::Viewport& m_viewport;
    const ListGridSizes& m_sizes;
    AutoScrollGesture m_gesture;
};
}
