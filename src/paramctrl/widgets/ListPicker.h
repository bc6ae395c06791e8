#pragma once
#include "picker/PickerTypes.h"

namespace paramctrl
{
// What a drop-down asks of the shared list picker; the real one is PickerWindowRoute.
class ListPicker
{
public:
    // How the picker shows one drop-down's list.
    struct Options
    {
        bool showManageButton = false;
        bool showColumnDividers = false;
        bool listLayoutFlag = false;
        bool showSortFilter = true;
        // Colour assignment (the colour filter and right-click colours) for the items, filed under the list kind:
        // the block type of the drop-down's parameter.
        bool colourAssignment = false;
        int colourListKind = 0;
        // What the list picks ("Type"), shown in the picker's title strip beside its close control; none when empty.
        juce::String title;
    };

    virtual ~ListPicker() = default;

    // Shows the cells (copied) with the listener as the only one told of results.
    virtual void Show(juce::ChangeListener* listener, const juce::Array<SLC_ITEM*>& cells, int selectedIndex,
                      const Options& options) = 0;
    virtual void SetSortFilter(const PICKER_SORT_FILTER& sortFilter) = 0;
    virtual void Close() = 0;
    // The result state and the first selected row (-1 when none), read under the picker's lock.
    virtual PickerResult GetResult(int& firstRow) const = 0;
    // The user keeps the picker open after an accepted item.
    virtual bool IsPinned() const = 0;
    // The broadcaster whose change messages carry the results.
    virtual const juce::ChangeBroadcaster* Source() const = 0;
};
}
