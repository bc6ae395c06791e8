/*
 * Drives the selection model with scripted mouse, menu and arrow gestures and compares the codes
 * it posts and the cells it leaves selected. Each scenario gets its own model, and its steps run
 * in order on that model, so a step's expectation includes what earlier steps selected and
 * anchored. Codes are drained after each step, which keeps one step's codes out of the next. Two
 * further tests cover arrow moves without a selection and the list of cells whose selected flag
 * changed.
 */
#include "controls/list/ListChangeCode.h"
#include "controls/list/ListSelectionModel.h"
#include <gtest/gtest.h>

using namespace controls;

namespace
{
// RunStep turns each of these into one call on the model, or two for Click.
enum class Op
{
    Press,
    // With multiple selection, a press on an already selected cell changes nothing until the
    // release. With 2, 3, 4, 5, 7, 8 and 9 selected, pressing 4 leaves them all, and the release
    // leaves only 4.
    Release,
    Click, // press then release
    // Keeps the selection if the cell belongs to it; otherwise the cell becomes the only one
    // selected.
    MenuPress,
    // Moves one column, which is rowsPerColumn indices: with 4 rows, 5 goes to 9. A move right
    // from 9 in the last column stays at 9 but still posts a change.
    Across,
    // Moves one row and wraps at a column's end: 3 goes to 4. In the last column it wraps inside
    // that column instead, so 11 goes to 8; going back, 0 goes to 3 in the first.
    Along,
    SelectAll,
    // Looks a cell up by its number, not its index, and posts no code. Without a match the
    // selection is cleared and the result is -1.
    SelectNumber
};

struct Keys
{
    bool shift = false;
    bool command = false;
};
const Keys NoKeys {}, Shift { true, false }, Ctrl { false, true }, ShiftCtrl { true, true };

struct Step
{
    Op op;
    int index; // cell, direction (1 forward / 0 back) or number
    Keys keys;
    // Only the codes from this step, in posting order. A plain shift range posts one more than its
    // cells, so 2 to 5 gives five; with ctrl added the old selection stays and 7 to 9 gives three.
    std::vector<int> codes;
    // The whole selection after the step, in ascending order, not just what the step added.
    std::vector<int> selected;
    int anchorOrResult = -1; // anchor after clicks; the returned cell after moves; -1: not checked
    // Says whether the press or release hit the cell's hot area; the other operations ignore it.
    bool hot = false;
};

struct Scenario
{
    const char* name;
    ListSelectionModel::Options options;
    // Cells from here to the end of the grid are blank. With 10 items in a 4 by 3 grid, a move
    // from 9 to 10 returns 10 but leaves 9 selected and posts nothing.
    int items; // non-blank cells at the start of the grid
    GridShape grid;
    std::vector<Step> steps;
};

// Builds a model whose first cells are filled and the rest blank.
ListSelectionModel MakeModel(const Scenario& s)
{
    std::vector<bool> blank;
    std::vector<int> numbers;
    for (int i = 0; i < s.grid.CellCount(); ++i)
    {
        blank.push_back(i >= s.items);
        // Numbers start at 100 so that they cannot be mistaken for indices: cell 5 is found by
        // 105, not by 5.
        numbers.push_back(100 + i);
    }
    ListSelectionModel model;
    model.Reset(blank, numbers, s.grid);
    model.options = s.options;
    return model;
}

// Performs one step and hands back what it caused. The result is written only by the moves and
// SelectNumber, so for other operations the caller's starting value stays.
void RunStep(ListSelectionModel& model, const Step& step, std::vector<int>& codes, int& result)
{
    const ListSelectionModel::Keys keys { step.keys.shift, step.keys.command };
    switch (step.op)
    {
        case Op::Press: model.Press(step.index, keys, step.hot); break;
        case Op::Release: model.Release(step.index, keys, step.hot); break;
        case Op::Click:
            model.Press(step.index, keys, step.hot);
            model.Release(step.index, keys, step.hot);
            break;
        case Op::MenuPress: model.MenuPress(step.index); break;
        case Op::Across: result = model.MoveAcross(step.index == 1); break;
        case Op::Along: result = model.MoveAlong(step.index == 1); break;
        case Op::SelectAll: model.SelectAllNonEmpty(); break;
        case Op::SelectNumber: result = model.SelectNumber(step.index); break;
    }
    // Read once after the whole step, so a Click returns the codes of its press followed by those
    // of its release.
    codes = model.TakeCodes();
}

ListSelectionModel::Options Single(bool notifyOnDown = true)
{
    ListSelectionModel::Options o;
    o.notifyOnMouseDown = notifyOnDown;
    return o;
}

// Leaves notifyOnMouseDown at its default; in these scenarios a click on an unselected cell
// reports a selection change, and a click on a selected one can report a cell click.
ListSelectionModel::Options Multi(bool renameAgain = false, bool hotNotifies = false)
{
    ListSelectionModel::Options o;
    o.multipleSelection = true;
    o.renameOnClickAgain = renameAgain;
    o.hotAreaClickNotifies = hotNotifies;
    return o;
}

const int C = ListCellClicked, A = ListCellActivated, R = ListRenameRequested, S = ListSelectionChanged,
          X = ListCellAction;

const std::vector<Scenario>& Scenarios()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Scenario> scenarios = {
        { "single, notify on press",
          Single(),
          12,
          { 4, 3 },
          { { Op::Press, 3, NoKeys, { C }, { 3 } },
            { Op::Release, 3, NoKeys, {}, { 3 } },
            { Op::Press, 5, Ctrl, { C }, { 5 } } } },
        { "single, notify on release",
          Single(false),
          12,
          { 4, 3 },
          { { Op::Press, 3, NoKeys, {}, { 3 } }, { Op::Release, 3, NoKeys, { C }, { 3 } } } },
        { "single, hot area click",
          [] {
              // The lambda adds one flag to the single-selection options. With it, a press on the
              // hot area posts the action code in place of the click code, while a press elsewhere
              // on the same cell still posts the click.
              auto o = Single();
              o.hotAreaClickNotifies = true;
              return o;
          }(),
          12,
          { 4, 3 },
          { { Op::Press, 2, NoKeys, { X }, { 2 }, -1, true }, { Op::Press, 2, NoKeys, { C }, { 2 }, -1, false } } },
        { "shift and ctrl ranges",
          Multi(),
          12,
          { 4, 3 },
          { { Op::Click, 2, NoKeys, { S }, { 2 }, 2 },
            { Op::Click, 5, Shift, { S, S, S, S, S }, { 2, 3, 4, 5 }, 2 },
            { Op::Click, 7, Ctrl, { S }, { 2, 3, 4, 5, 7 }, 7 },
            { Op::Click, 9, ShiftCtrl, { S, S, S }, { 2, 3, 4, 5, 7, 8, 9 }, 7 },
            { Op::Press, 4, NoKeys, {}, { 2, 3, 4, 5, 7, 8, 9 } },
            { Op::Release, 4, NoKeys, { S }, { 4 }, 4 } } },
        { "shift range replaces the selection",
          Multi(),
          12,
          { 4, 3 },
          { { Op::Click, 6, NoKeys, { S }, { 6 }, 6 },
            { Op::Click, 1, Ctrl, { S }, { 1, 6 }, 1 },
            { Op::Click, 3, Shift, { S, S, S, S }, { 1, 2, 3 }, 1 } } },
        { "a shift click ranges from the cell the arrows reached",
          Multi(),
          12,
          { 4, 3 },
          { { Op::SelectNumber, 101, NoKeys, {}, { 1 }, 1 },
            { Op::Along, 1, NoKeys, { S }, { 2 }, 2 },
            { Op::Along, 1, NoKeys, { S }, { 3 }, 3 },
            { Op::Click, 5, Shift, { S, S, S, S }, { 3, 4, 5 }, 3 } } },
        { "ctrl toggles on press and release",
          Multi(),
          12,
          { 4, 3 },
          { { Op::Click, 2, Ctrl, { S }, { 2 }, 2 },
            { Op::Click, 4, Ctrl, { S }, { 2, 4 }, 4 },
            { Op::Press, 2, Ctrl, {}, { 2, 4 } },
            { Op::Release, 2, Ctrl, { S }, { 4 } } } },
        { "click again asks for a rename",
          Multi(true),
          12,
          { 4, 3 },
          { { Op::Click, 3, NoKeys, { S }, { 3 } }, { Op::Click, 3, NoKeys, { C, R }, { 3 } } } },
        { "click again without rename flag",
          Multi(false),
          12,
          { 4, 3 },
          { { Op::Click, 3, NoKeys, { S }, { 3 } }, { Op::Click, 3, NoKeys, { C }, { 3 } } } },
        { "multi hot area release",
          Multi(false, true),
          12,
          { 4, 3 },
          { { Op::Click, 3, NoKeys, { S, X }, { 3 }, -1, true } } },
        { "clicks outside the grid do nothing",
          Multi(),
          12,
          { 4, 3 },
          { { Op::Click, 12, NoKeys, {}, {} }, { Op::Click, -1, Shift, {}, {} } } },
        { "menu press keeps a selection it hits",
          Multi(),
          12,
          { 4, 3 },
          { { Op::Click, 1, NoKeys, { S }, { 1 } },
            { Op::Click, 2, Ctrl, { S }, { 1, 2 } },
            { Op::MenuPress, 2, NoKeys, {}, { 1, 2 } },
            { Op::MenuPress, 5, NoKeys, { S }, { 5 } } } },
        { "select all skips blank cells",
          Multi(),
          10,
          { 4, 3 },
          { { Op::SelectAll, 0, NoKeys, { S }, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } } } },
        { "down wraps to the next column and stops in the last",
          Single(),
          12,
          { 4, 3 },
          { { Op::Press, 3, NoKeys, { C }, { 3 } },
            { Op::Along, 1, NoKeys, { S }, { 4 }, 4 },
            { Op::Press, 11, NoKeys, { C }, { 11 } },
            { Op::Along, 1, NoKeys, { S }, { 8 }, 8 } } },
        { "up wraps to the previous column and stops in the first",
          Single(),
          12,
          { 4, 3 },
          { { Op::Press, 4, NoKeys, { C }, { 4 } },
            { Op::Along, 0, NoKeys, { S }, { 3 }, 3 },
            { Op::Press, 0, NoKeys, { C }, { 0 } },
            { Op::Along, 0, NoKeys, { S }, { 3 }, 3 } } },
        { "right on the last column stays and still notifies",
          Single(),
          12,
          { 4, 3 },
          { { Op::Press, 9, NoKeys, { C }, { 9 } },
            { Op::Across, 1, NoKeys, { S }, { 9 }, 9 },
            { Op::Across, 0, NoKeys, { S }, { 5 }, 5 } } },
        { "moves onto blank cells select nothing",
          Single(),
          10,
          { 4, 3 },
          { { Op::Press, 9, NoKeys, { C }, { 9 } },
            { Op::Along, 1, NoKeys, {}, { 9 }, 10 },
            { Op::Press, 6, NoKeys, { C }, { 6 } },
            { Op::Across, 1, NoKeys, {}, { 6 }, 10 } } },
        { "moves without a selection start at cell 0",
          Single(),
          12,
          { 4, 3 },
          { { Op::Across, 1, NoKeys, { S }, { 0 }, 0 } } },
        { "select number then moves start at the current cell",
          Single(),
          12,
          { 4, 3 },
          { { Op::SelectNumber, 105, NoKeys, {}, { 5 }, 5 }, { Op::Across, 1, NoKeys, { S }, { 9 }, 9 } } },
        { "select number that matches nothing clears",
          Single(),
          12,
          { 4, 3 },
          { { Op::Press, 2, NoKeys, { C }, { 2 } }, { Op::SelectNumber, 999, NoKeys, {}, {}, -1 } } },
    };
    return scenarios;
}
}

TEST(ListSelection, GesturesSelectAndPostCodes)
{
    for (const auto& scenario : Scenarios())
    {
        auto model = MakeModel(scenario);
        int stepNumber = 0;
        for (const auto& step : scenario.steps)
        {
            // Adds the scenario's name and the step's position, counted from 0, to a failure
            // message, since all steps share the same checks.
            SCOPED_TRACE(std::string(scenario.name) + ", step " + std::to_string(stepNumber++));
            std::vector<int> codes;
            int result = -1;
            RunStep(model, step, codes, result);
            EXPECT_EQ(codes, step.codes);
            EXPECT_EQ(model.SelectedIndices(), step.selected);
            // For SelectNumber -1 is a real answer, no match, so it is checked even though -1
            // means not checked elsewhere.
            if (step.anchorOrResult < 0 && step.op != Op::SelectNumber)
                continue;
            const bool isMove = step.op == Op::Across || step.op == Op::Along || step.op == Op::SelectNumber;
            // Moves are judged by the cell they return, clicks by the anchor from which the next
            // shift range starts.
            EXPECT_EQ(isMove ? result : model.anchorIndex, step.anchorOrResult);
        }
    }
}

TEST(ListSelection, ArrowsWithoutSelectionUseTheCurrentNumberAsIndex)
{
    ListSelectionModel model;
    // All numbers are 0, so 6 can only be taken as an index here, not matched as a number.
    model.Reset(std::vector<bool>(12, false), std::vector<int>(12, 0), { 4, 3 });
    model.currentNumber = 6;
    EXPECT_EQ(model.MoveAlong(true), 6) << "Up or Down without a selection does not move";
    EXPECT_EQ(model.SelectedIndices(), std::vector<int>({ 6 }));
    // Clears the selection; with cell 6 still selected the next move would go on to 7.
    model.SetSelected(-1, false, false, false);
    model.currentNumber = 40;
    EXPECT_EQ(model.MoveAlong(true), 0) << "an invalid current number falls back to cell 0";
    EXPECT_EQ(model.CellToShow(), 0);
}

TEST(ListSelection, ChangedCellsAreReportedOnce)
{
    ListSelectionModel model;
    model.Reset(std::vector<bool>(8, false), std::vector<int>(8, 0), { 4, 2 });
    model.SetSelected(2, true, true, false);
    EXPECT_EQ(model.TakeChangedCells(), std::vector<int>({ 2 }));
    // The last argument makes 5 replace the selection, so 2 is reported too, as deselected. Asking
    // for the same selection again flips no flag and reports nothing.
    model.SetSelected(5, true, true, true);
    EXPECT_EQ(model.TakeChangedCells(), std::vector<int>({ 2, 5 })) << "only cells whose flag changed";
    model.SetSelected(5, true, true, true);
    EXPECT_TRUE(model.TakeChangedCells().empty());
}
