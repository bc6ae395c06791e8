/*
 * Keeps the caller's sort and filter choice in step with two optional drop-downs. Set stores the
 * choice and fills them, and TakePick writes a pick back and reports it.
 */
#include "picker/SortFilterChoice.h"

namespace picker
{
void SortFilterChoice::Set(const PICKER_SORT_FILTER& sortFilter)
{
    m_sortFilter = sortFilter;
    FillDropDowns();
}

void SortFilterChoice::TakePick(const LUMPaintedDropDown& dropDown, int id)
{
    const bool sort = &dropDown == m_controls.GetSortDropDown();
    // A missing drop-down is a null pointer and so never matches the one passed in.
    if (!sort && &dropDown != m_controls.GetFilterDropDown())
        return;
    (sort ? m_sortFilter.sortIndex : m_sortFilter.filterIndex) = id;
    if (m_sortFilter.onChange)
        m_sortFilter.onChange(m_sortFilter.sortIndex, m_sortFilter.filterIndex);
}

void SortFilterChoice::FillDropDowns()
{
    const auto fill = [](LUMPaintedDropDown* dropDown, const juce::StringArray& names, int& index) {
        // The index is a reference into m_sortFilter, so the correction is stored even without a
        // drop-down: 5 with three names becomes 0.
        if (index < 0 || index >= names.size())
            index = 0;
        if (dropDown == nullptr)
            return;
        juce::Array<int> ids;
        // Ids equal list positions, which lets TakePick store an id directly as the index.
        for (int i = 0; i < names.size(); ++i)
            ids.add(i);
        dropDown->SetItems(names, names, ids, {}, names.isEmpty() ? -1 : index);
        dropDown->setVisible(!names.isEmpty());
    };
    fill(m_controls.GetSortDropDown(), m_sortFilter.sortNames, m_sortFilter.sortIndex);
    fill(m_controls.GetFilterDropDown(), m_sortFilter.filterNames, m_sortFilter.filterIndex);
}
}
