#pragma once

namespace controls
{
// The five page numbers shown around the current page and which of the five buttons is selected.
struct PageWindow
{
    bool changes = false; // false: leave captions and selection as they are
    int firstPage = 1; // caption of the first page button
    int selectedButton = -1; // 0-based; -1 selects none
};

PageWindow PageWindowFor(int currentPage, int pageCount, int buttonCount = 5);
}
