/*
 * Passes a list request on to the shared picker window and reads its answer back as a state and
 * one row.
 */
#include "paramctrl/widgets/PickerWindowRoute.h"

namespace paramctrl
{
void PickerWindowRoute::Show(juce::ChangeListener* listener, const juce::Array<SLC_ITEM*>& cells, int selectedIndex,
                             const Options& options)
{
    m_window.SetListLayoutFlag(options.listLayoutFlag);
    m_window.Show(listener, cells, {}, selectedIndex, false, {});
    // The manage button, dividers and refresh button are set on each Show, so a shared window does
    // not keep the previous list's choice.
    m_window.ShowManageButton(options.showManageButton);
    m_window.ShowColumnDividers(options.showColumnDividers);
    m_window.ShowRefreshButton(false);
    if (options.title.isNotEmpty())
        m_window.ShowTitle(true, options.title, {});
    if (!options.showSortFilter)
        m_window.SetSortFilter({});
    // Show switches colour assignment off; a list that keeps colours turns it on again for its kind.
    m_window.SetColorAssignment(options.colourAssignment, options.colourListKind);
}

PickerResult PickerWindowRoute::GetResult(int& firstRow) const
{
    juce::Array<int> rows;
    const auto state = m_window.GetSelectedItems(rows);
    // With several rows selected only the first counts: rows 4 and 7 give 4, and no row gives -1.
    firstRow = rows.isEmpty() ? -1 : rows.getFirst();
    return state;
}
}
