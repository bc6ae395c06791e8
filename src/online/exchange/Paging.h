#pragma once
#include <juce_core/juce_core.h>

namespace online::exchange
{
// Rows a result table shows: 15 while a page holds fewer than 16 results, else one per result.
int TableRowCount(int results);

// Pages of a tab: one for All (or an empty page size), else the total divided by the page size, rounded up.
int PageCount(int total, int pageSize);

// Where the selected item lands after a change of page size: the same item, on its new page and row.
struct PagePosition
{
    int page = 1;
    int row = -1;
};
PagePosition ReAnchor(int page, int row, int oldPageSize, int newPageSize);

// The details pane's counter: "0 of 0" without results, empty without a selection on the page, else
// "<n> of <total>".
juce::String CounterText(int total, int page, int pageSize, int row, int resultsOnPage);

// What PREV or NEXT does from the selected row.
struct Step
{
    enum class Action
    {
        none,
        selectRow,
        turnPage
    };
    Action action = Action::none;
    int row = -1; // the row to select: on this page, or on the turned page
    int page = 1; // the page to show when turning
};
// PREV from row (-1 without a selection) on page: the row above, or the last row of the page before.
Step StepBack(int row, int page, int pageSize);
// NEXT from row (-1 without a selection) on page with lastRow the last row of the page: the row below, or the
// first row of the next page.
Step StepForward(int row, int lastRow, int page, int pageCount);
}
