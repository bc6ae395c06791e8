#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ScrollableListCell;

namespace controls
{
// The cell components of a list that are out of view: hidden children of the content area, kept for the positions
// that scroll in. Message thread only.
class CellPool
{
public:
    // What a cell did (a CellActionCode) and whether it happened in the cell's hot area.
    using CellAction = std::function<void(ScrollableListCell&, int action, bool inHotArea)>;

    // New cells become hidden children of area and tell onAction their actions.
    CellPool(juce::Component& area, CellAction onAction) : m_area(area), m_onAction(std::move(onAction)) {}

    // A spare cell, or a new one; the caller owns it until it gives it back.
    ScrollableListCell* Take();
    // Keeps a cell that left the view, hidden and no longer hovered.
    void Give(ScrollableListCell* cell);
    void Clear() { m_spare.clear(); }
    // A cell being renamed, dragged or pressed stays with its position until the gesture ends.
    static bool IsInUse(const ScrollableListCell& cell);

private:
    juce::Component& m_area;
    CellAction m_onAction;
    std::vector<std::unique_ptr<ScrollableListCell>> m_spare;
};
}
