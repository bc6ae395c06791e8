#pragma once
#include "controls/list/ListLayout.h"
#include <set>
#include <vector>

namespace controls
{
// The selection of a cell list and the gestures that change it, without any component. Operations record the
// change codes they post (in order) and the cells whose selected flag changed; the list drains both.
class ListSelectionModel
{
public:
    struct Keys
    {
        bool shift = false;
        bool command = false;
    };

    struct Options
    {
        bool multipleSelection = false;
        bool notifyOnMouseDown = true;
        bool hotAreaClickNotifies = false;
        bool renameOnClickAgain = false;
    };

    // A new fill: every cell unselected and not current, anchor 0.
    void Reset(const std::vector<bool>& blankCells, const std::vector<int>& numbers, GridShape shape);

    // The grid changed shape; the cells and their flags stay.
    void SetGrid(GridShape shape) { m_grid = shape; }
    // A cell's texts or number changed in place.
    void UpdateCell(int index, bool blank, int number);

    int Count() const { return (int) m_selected.size(); }
    bool IsSelected(int index) const { return IsIndex(index) && m_selected[(size_t) index]; }
    bool IsCurrent(int index) const { return IsIndex(index) && m_current[(size_t) index]; }
    bool IsBlank(int index) const { return IsIndex(index) && m_blank[(size_t) index]; }
    // A cell index whose row and column lie inside the grid.
    bool IsValid(int index) const;
    int FirstSelected() const;
    int SelectedCount() const;
    std::vector<int> SelectedIndices() const;
    const GridShape& Grid() const { return m_grid; }

    // index -1: every cell.
    void SetSelected(int index, bool select, bool exclusive, bool notify);
    void SelectAllNonEmpty();
    // Makes the first non-blank cell with that number current and selected (no code); returns its index or -1.
    int SelectNumber(int number);

    void Press(int index, Keys keys, bool inHotArea);
    void Release(int index, Keys keys, bool inHotArea);
    void MenuPress(int index);

    // Arrow-key moves: the index of the cell the move ends on (-1 when there is none); sets the selection and the
    // anchor of Shift ranges when that cell is not blank. The moved-to cell is remembered in CellToShow().
    int MoveAcross(bool forward);
    int MoveAlong(bool forward);

    std::vector<int> TakeCodes();
    std::vector<int> TakeChangedCells();
    int CellToShow() const { return m_cellToShow; }

    Options options;
    int anchorIndex = 0;
    bool selectedByMouseDown = false;
    int currentNumber = 0;

private:
    bool IsIndex(int index) const { return index >= 0 && index < Count(); }
    void Flag(int index, bool select);
    void Post(int code) { m_codes.push_back(code); }
    void DeselectAll(bool notify);
    // Unselects every selected cell except kept (-1: every one).
    void DeselectAllBut(int kept);
    int FinishMove(int row, int column, int start);

    std::vector<bool> m_selected, m_current, m_blank;
    // The selected cells in order, so that the first, the count and a deselection cost no walk over every cell.
    std::set<int> m_selectedIndices;
    std::vector<int> m_numbers;
    GridShape m_grid;
    std::vector<int> m_codes, m_changed;
    int m_cellToShow = -1;
};
}
