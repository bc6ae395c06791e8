/*
 * Does the page arithmetic for the result tables and the details pane without holding state. Pages
 * count from 1 and rows from 0. kAllResults has the value 1 but means one page holding everything,
 * so it is singled out before a page size enters the sums.
 */
#include "online/exchange/Paging.h"
#include "online/exchange/SearchRequest.h"

namespace online::exchange
{
int TableRowCount(int results)
{
    return results < 16 ? 15 : results;
}

int PageCount(int total, int pageSize)
{
    if (pageSize <= kAllResults || total <= 0)
        return 1;
    // Rounded up without adding first, so the largest total does not overflow.
    return total / pageSize + (total % pageSize != 0 ? 1 : 0);
}

PagePosition ReAnchor(int page, int row, int oldPageSize, int newPageSize)
{
    const int oldSize = oldPageSize == kAllResults ? 0 : oldPageSize;
    // The item's place in the whole list: page 3, row 4 at 15 a page is 34, which at 30 a page is
    // page 2, row 4.
    const int absolute = (page - 1) * oldSize + row;
    if (newPageSize == kAllResults)
        return { 1, absolute };
    const int newPage = absolute / newPageSize + 1;
    return { newPage, absolute - (newPage - 1) * newPageSize };
}

juce::String CounterText(int total, int page, int pageSize, int row, int resultsOnPage)
{
    if (total <= 0)
        return "0 of 0";
    if (row < 0 || row >= resultsOnPage)
        return {};
    const int size = pageSize == kAllResults ? 0 : pageSize;
    return juce::String((page - 1) * size + row + 1) + " of " + juce::String(total);
}

Step StepBack(int row, int page, int pageSize)
{
    if (row < 0)
        return {};
    if (row > 0)
        return { Step::Action::selectRow, row - 1, page };
    if (page <= 1)
        return {};
    // A page with another after it is full, so its last row is pageSize - 1.
    return { Step::Action::turnPage, (pageSize == kAllResults ? 1 : pageSize) - 1, page - 1 };
}

Step StepForward(int row, int lastRow, int page, int pageCount)
{
    // Without a selection row is -1, so a page with results selects row 0.
    if (row < lastRow)
        return { Step::Action::selectRow, row + 1, page };
    if (row > lastRow || page >= pageCount)
        return {};
    return { Step::Action::turnPage, 0, page + 1 };
}
}
