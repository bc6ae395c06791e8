#pragma once
#include "controls/list/ListLayout.h"
#include <juce_core/juce_core.h>

namespace controls
{
// What an owner sets about a cell list's grid: the cell size it asks for, how cells fill the columns, and the
// parts around each cell's content.
struct ListGridSettings
{
    int configuredCellWidth = 0, configuredCellHeight = 0;
    // A controls::ListLayoutMode, with its count of columns or rows.
    int layoutMode = 0;
    int layoutCount = 0;
    // A single fitted column spans the view's width.
    bool fitWidthToContent = false;
    int imageAreaWidth = 0;
    int badgeAreaWidth = 0;
    int rightPadding = 0;
    int columnPadding = 8;
    juce::Array<int> minimumColumnWidths;
};

// The grid a cell list worked out at its last fill or layout.
struct ListGridSizes
{
    int cellWidth = 0, cellHeight = 0;
    int rowsPerColumn = 0, columns = 0;
    // The badge area, when any item shows a badge.
    int badgeWidth = 0;
};
}
