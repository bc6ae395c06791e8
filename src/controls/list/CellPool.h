#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

class ScrollableListCell;

namespace controls
{
// The cell components of a list that are out of view: hidden children of the content area, kept for the positions
// that scroll in. Message thread only.
class CellPool
{
public:
    // New cells become hidden children of area and tell listener their actions.
    CellPool(juce::Component& area, juce::ChangeListener& listener) : m_area(area), m_listener(listener) {}

    // A spare cell, or a new one; the caller owns it until it gives it back.
    ScrollableListCell* Take();
    // Keeps a cell that left the view, hidden and no longer hovered.
    void Give(ScrollableListCell* cell);
    void Clear() { m_spare.clear(); }
    // A cell being renamed, dragged or pressed stays with its position until the gesture ends.
    static bool IsInUse(const ScrollableListCell& cell);

private:
    juce::Component& m_area;
    juce::ChangeListener& m_listener;
    std::vector<std::unique_ptr<ScrollableListCell>> m_spare;
};
}
