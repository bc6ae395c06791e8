#pragma once
#include "controls/list/SLC_ITEM.h"
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

// What a picker reports to its listener.
enum PickerResult : int
{
    PickerUndecided = 0,
    PickerCancelled = 1,
    PickerAccepted = 2,
    PickerRefresh = 3,
    PickerManage = 4
};

// One bank of a picker's items: the next count items, in item order.
struct PICKER_BANK
{
    juce::String name;
    int count = 0;
};

// The id of the bank drop-down's "<All Banks>" entry.
constexpr int kPickerAllBanks = 65535;

// The caller's sorts and filters; empty name lists mean none.
struct PICKER_SORT_FILTER
{
    juce::StringArray sortNames;
    int sortIndex = 0;
    juce::StringArray filterNames;
    int filterIndex = 0;
    // All three called on the message thread: compare and filter while the list is sorted and filtered,
    // onChange when the user picks another sort or filter.
    std::function<int(const SLC_ITEM&, const SLC_ITEM&, int sortIndex)> compare;
    std::function<bool(const SLC_ITEM&, int filterIndex)> filter;
    std::function<void(int sortIndex, int filterIndex)> onChange;

    bool SortApplies() const { return compare != nullptr && !sortNames.isEmpty(); }
    bool FilterApplies() const { return filter != nullptr && !filterNames.isEmpty(); }
};
