/*
 * Hands cells to a list and takes them back, so a cell that left the view is reused before a new
 * one is built.
 */
#include "controls/list/CellPool.h"
#include "controls/list/ScrollableListCell.h"

namespace controls
{
ScrollableListCell* CellPool::Take()
{
    if (m_spare.empty())
    {
        auto cell = std::make_unique<ScrollableListCell>();
        // The callback owns a copy of the action, and the cell's address survives the release
        // below.
        cell->OnChange(
            [onAction = m_onAction, &told = *cell](int action, bool inHotArea) { onAction(told, action, inHotArea); });
        m_area.addChildComponent(*cell);
        return cell.release();
    }
    auto cell = std::move(m_spare.back());
    m_spare.pop_back();
    return cell.release();
}

void CellPool::Give(ScrollableListCell* cell)
{
    jassert(cell != nullptr);
    // Other state stays as it was, so whoever takes the cell next must restyle it.
    cell->setVisible(false);
    cell->hovered = false;
    m_spare.emplace_back(cell);
}

bool CellPool::IsInUse(const ScrollableListCell& cell)
{
    return cell.IsEditorOpen() || cell.dragActive || cell.isMouseButtonDown();
}
}
