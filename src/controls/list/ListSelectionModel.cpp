/*
 * Turns presses, releases and arrow moves on cell indices into selected flags, and queues what
 * happened for the caller to drain with TakeCodes and TakeChangedCells. After a Reset, selection
 * changes go through Flag, which keeps the flag vector and the ordered index set in step. Press
 * and Release work as a pair: selectedByMouseDown tells the release whether its press did the
 * selecting, which decides between unselecting, renaming and leaving the cell alone. Indices run
 * down each column before the next one begins.
 */
#include "controls/list/ListSelectionModel.h"
#include "controls/list/ListChangeCode.h"

namespace controls
{
void ListSelectionModel::Reset(const std::vector<bool>& blankCells, const std::vector<int>& numbers, GridShape shape)
{
    m_blank = blankCells;
    m_numbers = numbers;
    // A shorter number list is filled up with 0, so that both vectors can be read with any index
    // below Count().
    m_numbers.resize(m_blank.size(), 0);
    m_selected.assign(m_blank.size(), false);
    m_selectedIndices.clear();
    m_current.assign(m_blank.size(), false);
    m_grid = shape;
    anchorIndex = 0;
    selectedByMouseDown = false;
    // Undrained codes and indices belong to the former cells and are dropped. The options and
    // currentNumber outlive a reset.
    m_codes.clear();
    m_changed.clear();
    m_cellToShow = -1;
}

void ListSelectionModel::UpdateCell(int index, bool blank, int number)
{
    if (!IsIndex(index))
        return;
    m_blank[(size_t) index] = blank;
    m_numbers[(size_t) index] = number;
}

bool ListSelectionModel::IsValid(int index) const
{
    // Being below Count() is not enough: SetGrid can change the shape while the cells stay, which
    // may leave an index outside the grid.
    return IsIndex(index) && m_grid.Contains(RowOf(index, m_grid.rowsPerColumn), ColumnOf(index, m_grid.rowsPerColumn));
}

int ListSelectionModel::FirstSelected() const
{
    return m_selectedIndices.empty() ? -1 : *m_selectedIndices.begin();
}

int ListSelectionModel::SelectedCount() const
{
    return (int) m_selectedIndices.size();
}

std::vector<int> ListSelectionModel::SelectedIndices() const
{
    return { m_selectedIndices.begin(), m_selectedIndices.end() };
}

void ListSelectionModel::Flag(int index, bool select)
{
    // An unchanged flag adds nothing to m_changed. A cell that is switched off and on again before
    // a drain is listed twice.
    if (m_selected[(size_t) index] == select)
        return;
    m_selected[(size_t) index] = select;
    if (select)
        m_selectedIndices.insert(index);
    else
        m_selectedIndices.erase(index);
    m_changed.push_back(index);
}

void ListSelectionModel::DeselectAllBut(int kept)
{
    // Walks a copy, because Flag erases from m_selectedIndices and would invalidate an iterator
    // into it.
    for (auto index : SelectedIndices())
        if (index != kept)
            Flag(index, false);
}

void ListSelectionModel::SetSelected(int index, bool select, bool exclusive, bool notify)
{
    if (index == -1 && select)
    {
        // Blank cells are included here, unlike in SelectAllNonEmpty.
        for (int i = 0; i < Count(); ++i)
            Flag(i, true);
    }
    else if (index == -1)
    {
        DeselectAllBut(-1);
    }
    else if (IsIndex(index))
    {
        // The cell itself is spared, so that an already selected one is not reported as changed.
        if (exclusive)
            DeselectAllBut(index);
        Flag(index, select);
    }
    if (notify)
        Post(ListSelectionChanged);
}

void ListSelectionModel::DeselectAll(bool notify)
{
    SetSelected(-1, false, false, notify);
}

void ListSelectionModel::SelectAllNonEmpty()
{
    for (int i = 0; i < Count(); ++i)
        Flag(i, !m_blank[(size_t) i]);
    Post(ListSelectionChanged);
}

int ListSelectionModel::SelectNumber(int number)
{
    currentNumber = number;
    int found = -1;
    for (int i = 0; i < Count(); ++i)
    {
        // Duplicates lose to the first match: with numbers 5, 7, 7 a call with 7 returns 1 and
        // leaves cell 2 unselected. The loop still runs to the end to clear the flags of the other
        // cells.
        const bool match = found < 0 && !m_blank[(size_t) i] && m_numbers[(size_t) i] == number;
        if (match)
        {
            found = i;
            anchorIndex = i;
        }
        if (m_current[(size_t) i] != match)
        {
            m_current[(size_t) i] = match;
            m_changed.push_back(i);
        }
        Flag(i, match);
    }
    return found;
}

void ListSelectionModel::Press(int index, Keys keys, bool inHotArea)
{
    if (!IsValid(index))
        return;
    if (!options.multipleSelection)
    {
        SetSelected(index, true, true, false);
        selectedByMouseDown = true;
        if (options.notifyOnMouseDown)
            Post(inHotArea && options.hotAreaClickNotifies ? ListCellAction : ListCellClicked);
        return;
    }
    const bool clickedSelected = IsSelected(index);
    if (keys.shift)
    {
        if (anchorIndex >= Count())
            anchorIndex = 0;
        // Command together with Shift adds the range to the old selection. Shift alone posts one
        // code for the clearing and one for each cell: anchor 2 and index 5 give 1 + 4 codes. The
        // anchor stays, so the next Shift press spans from the same cell.
        if (!keys.command)
            DeselectAll(true);
        for (int i = juce::jmin(anchorIndex, index); i <= juce::jmax(anchorIndex, index); ++i)
            SetSelected(i, true, false, true);
        selectedByMouseDown = true;
        return;
    }
    if (keys.command)
    {
        // Unselecting waits for Release, which sees from the unset selectedByMouseDown that the
        // cell was selected before the press.
        if (clickedSelected)
            return;
        SetSelected(index, true, false, true);
        selectedByMouseDown = true;
        anchorIndex = index;
        return;
    }
    if (clickedSelected)
    {
        // With several cells selected the press changes and posts nothing; a plain Release then
        // narrows the selection to this cell.
        if (SelectedCount() < 2)
            Post(ListCellClicked);
        return;
    }
    DeselectAll(false);
    SetSelected(index, true, false, true);
    selectedByMouseDown = true;
    anchorIndex = index;
}

void ListSelectionModel::Release(int index, Keys keys, bool inHotArea)
{
    const bool pressSelected = selectedByMouseDown;
    // Cleared before the index check, so that a release outside the cells cannot pass the flag on
    // to a later one.
    selectedByMouseDown = false;
    if (!IsValid(index))
        return;
    if (!options.multipleSelection)
    {
        if (!options.notifyOnMouseDown)
            Post(inHotArea && options.hotAreaClickNotifies ? ListCellAction : ListCellClicked);
        return;
    }
    if (!keys.shift && !keys.command)
    {
        if (inHotArea && options.hotAreaClickNotifies)
        {
            Post(ListCellAction);
            return;
        }
        const auto count = SelectedCount();
        if (count == 1)
        {
            // The first click selects the cell and so sets pressSelected; only a further click on
            // the selected cell asks for a rename.
            if (IsSelected(index) && !pressSelected && options.renameOnClickAgain)
                Post(ListRenameRequested);
        }
        else if (count >= 2 && IsSelected(index))
        {
            DeselectAll(false);
            SetSelected(index, true, false, true);
            anchorIndex = index;
        }
        return;
    }
    // Without the pressSelected test, a Command click would unselect the cell that its own press
    // had just selected.
    if (keys.command && !keys.shift && IsSelected(index) && !pressSelected)
        SetSelected(index, false, false, true);
}

void ListSelectionModel::MenuPress(int index)
{
    if (IsValid(index) && !IsSelected(index))
        SetSelected(index, true, true, true);
}

int ListSelectionModel::FinishMove(int row, int column, int start)
{
    if (!m_grid.Contains(row, column))
        return start;
    const auto target = m_grid.IndexOf(row, column);
    if (target >= Count())
        return start;
    // A blank target is returned but not selected, and CellToShow() stays at -1.
    if (m_blank[(size_t) target])
        return target;
    SetSelected(target, true, true, true);
    anchorIndex = target;
    m_cellToShow = target;
    return target;
}

int ListSelectionModel::MoveAcross(bool forward)
{
    m_cellToShow = -1;
    const auto rows = m_grid.rowsPerColumn;
    const auto first = FirstSelected();
    if (first >= 0 && !m_blank[(size_t) first])
    {
        // The column stops at the edges: with 3 columns, a step forward from column 2 stays there
        // and selects the same cell again.
        const auto column =
            juce::jlimit(0, juce::jmax(0, m_grid.columns - 1), ColumnOf(first, rows) + (forward ? 1 : -1));
        return FinishMove(RowOf(first, rows), column, first);
    }
    if (Count() == 0)
        return FinishMove(0, 0, -1);
    auto start = 0;
    // With no usable selection the move lands on the current cell itself, or on cell 0 if none is
    // current.
    for (int i = 0; i < Count(); ++i)
        if (m_current[(size_t) i])
        {
            start = i;
            break;
        }
    return FinishMove(RowOf(start, rows), ColumnOf(start, rows), start);
}

int ListSelectionModel::MoveAlong(bool forward)
{
    m_cellToShow = -1;
    const auto rows = m_grid.rowsPerColumn;
    const auto first = FirstSelected();
    if (first >= 0 && !m_blank[(size_t) first])
    {
        auto row = RowOf(first, rows) + (forward ? 1 : -1);
        auto column = ColumnOf(first, rows);
        // Leaving the bottom goes on at the top of the next column: with 4 rows, index 3 leads to
        // row 0 of column 1, which is index 4.
        if (row >= rows)
        {
            row = 0;
            ++column;
        }
        else if (row < 0)
        {
            row = rows - 1;
            --column;
        }
        column = column < 0 ? 0 : (column >= m_grid.columns ? m_grid.columns - 1 : column);
        return FinishMove(row, column, first);
    }
    if (IsIndex(currentNumber))
        return FinishMove(RowOf(currentNumber, rows), ColumnOf(currentNumber, rows), currentNumber);
    if (rows < 1)
        return -1;
    return FinishMove(0, 0, Count() > 0 ? 0 : -1);
}

std::vector<int> ListSelectionModel::TakeCodes()
{
    auto codes = std::move(m_codes);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    m_codes.clear();
    return codes;
}

std::vector<int> ListSelectionModel::TakeChangedCells()
{
    auto changed = std::move(m_changed);
    m_changed.clear();
    return changed;
}
}
