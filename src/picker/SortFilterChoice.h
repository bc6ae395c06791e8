#pragma once
#include "picker/PickerControls.h"
#include "picker/PickerTypes.h"

namespace picker
{
// The caller's sort and filter of the list and their two drop-downs: each shows its names with the chosen one,
// and hides when the caller gives none. A pick in either drop-down is told to the caller's onChange.
class SortFilterChoice
{
public:
    explicit SortFilterChoice(const PickerControls& controls) : m_controls(controls) {}

    // The caller's choices; the drop-downs show them.
    void Set(const PICKER_SORT_FILTER& sortFilter);
    // No sort and no filter.
    void Clear() { Set({}); }
    // Takes the pick of id in the sort or filter drop-down; a pick in another drop-down changes nothing here.
    void TakePick(const LUMPaintedDropDown& dropDown, int id);
    const PICKER_SORT_FILTER& Get() const { return m_sortFilter; }

private:
    void FillDropDowns();

    const PickerControls& m_controls;
    PICKER_SORT_FILTER m_sortFilter;
};
}
