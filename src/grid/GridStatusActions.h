#pragma once
#include <juce_core/juce_core.h>

namespace grid
{
// What the grid does when the device model announces the start or end of an operation.
enum class GridStatusAction
{
    None,
    Disable,
    Enable,
    // Reading the parameter definitions: the selection goes and the grid waits.
    ClearAndDisable,
    // An insert ended: the grid comes back and says why the device refused the block, if it did.
    EnableAndReportInsert,
    // A move or a cable edit ended: the cells change under the selection.
    ClearAndEnable,
    // A cable edit starts: the selected cell is selected again after the rebuild.
    DisableAndRememberSelection
};

GridStatusAction GridStatusActionFor(juce::uint32 status);
}
