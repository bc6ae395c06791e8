#pragma once
#include "picker/PickerTypes.h"
#include <memory>
#include <vector>

namespace picker
{
// The items a bank shows: [start, end) of the picker's items.
struct ItemRange
{
    int start = 0;
    int end = 0;
};

// No banks or "<All Banks>": every item; a bank id past the banks: nothing; else the bank's items, cut at the end.
ItemRange BankRange(const juce::Array<PICKER_BANK>& banks, int itemCount, int bankId);

// The bank that holds the item numbered id, counting banks over the items in order; 0 when no bank holds it.
int BankHolding(const juce::Array<PICKER_BANK>& banks, const juce::Array<SLC_ITEM*>& items, int id);

// What a rebuild filters and sorts by.
struct ListQuery
{
    juce::String text;
    juce::uint32 colourFilter = 0;
    bool searchNumberAndName = false;
    int filterMode = 0; // 0 hide non-matching items, 1 highlight matches
    juce::Colour highlightColour;
    const PICKER_SORT_FILTER* sortFilter = nullptr;
    bool sortAlpha = false;
};

// The shown items as copies, in list order.
struct BuiltList
{
    std::vector<std::unique_ptr<SLC_ITEM>> items;
    bool sorted = false;

    juce::Array<const SLC_ITEM*> Pointers() const;
};

BuiltList BuildList(const juce::Array<SLC_ITEM*>& items, ItemRange range, const ListQuery& query);

// Name order of Sort A-Z: natural and case-insensitive, empty names and "<EMPTY>" last; 0 when either is null.
int ComparePickerItemNames(const SLC_ITEM* a, const SLC_ITEM* b);

// Whether the item at position lies in a striped bank: the first run of bankSize items, the third, and so on.
bool InStripedBank(int position, int bankSize);

// Stripes every other run of bankSize items.
void StripeBanks(BuiltList& list, int bankSize, juce::Colour stripe);

// Rows per column that hold whole banks: the rows that fit, rounded down to a multiple of the bank size when at
// least one bank fits; at least 1.
int BankRowsPerColumn(int visibleHeight, int cellHeight, int bankSize);

// The five numbered quick-jump buttons for a list of filled cells.
struct QuickJumps
{
    int targets[5] {};
    juce::String labels[5];
};

QuickJumps QuickJumpsFor(int filledCells, bool labelsFromZero);

// First cell of a block of count cells for a press at firstSelected (-1 none) among lastFilled filled cells.
int BlockStart(int filledCells, int firstSelected, int count);

// A click may choose only once this many milliseconds have passed since the picker was shown.
constexpr juce::int64 kAcceptGuardMs = 201;
inline bool AcceptanceAllowed(juce::int64 shownAtMs, juce::int64 nowMs)
{
    return nowMs - shownAtMs >= kAcceptGuardMs;
}
}
