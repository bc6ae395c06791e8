/*
 * Works out which items a picker list shows and where its banks, stripes and jumps fall, without
 * touching any component. BankRange yields the range that BuildList takes; BuildList then filters,
 * highlights and sorts copies of those items. StripeBanks goes by shown position, so it has to run
 * after the sorting. Highlights and stripes land on the copies owned by the BuiltList, and the
 * source items stay as they are.
 */
#include "picker/PickerListBuilder.h"
#include "picker/PickerItemLook.h"
#include <algorithm>

namespace picker
{
// Finds the item's position first, then adds up bank sizes until the sum passes it. With banks of
// 128, position 130 gives bank 1. The first item wins when numbers repeat.
int BankHolding(const juce::Array<PICKER_BANK>& banks, const juce::Array<SLC_ITEM*>& items, int id)
{
    int position = -1;
    for (int i = 0; i < items.size() && position < 0; ++i)
        if (items[i]->number == id)
            position = i;
    if (position < 0)
        return 0;
    int start = 0;
    for (int b = 0; b < banks.size(); ++b)
    {
        start += banks.getReference(b).count;
        if (position < start)
            return b;
    }
    return 0;
}

ItemRange BankRange(const juce::Array<PICKER_BANK>& banks, int itemCount, int bankId)
{
    if (banks.isEmpty() || bankId == kPickerAllBanks)
        return { 0, itemCount };
    if (bankId < 0 || bankId >= banks.size())
        return {};
    int start = 0;
    for (int b = 0; b < bankId; ++b)
        start += juce::jmax(0, banks.getReference(b).count);
    // Both ends are cut to the item count: with 200 items and two banks of 128, bank 1 gives 128
    // to 200, and a bank wholly past the end gives an empty range.
    start = juce::jmin(start, itemCount);
    const auto end = juce::jmin(itemCount, start + juce::jmax(0, banks.getReference(bankId).count));
    return { start, end };
}

// The pointers are borrowed from items and end with the list.
juce::Array<const SLC_ITEM*> BuiltList::Pointers() const
{
    juce::Array<const SLC_ITEM*> result;
    result.ensureStorageAllocated((int) items.size());
    for (const auto& item : items)
        result.add(item.get());
    return result;
}

namespace
{
bool TextMatches(const SLC_ITEM& item, const juce::String& text, bool numberAndName)
{
    if (text.isEmpty())
        return false;
    return item.name.containsIgnoreCase(text) || (numberAndName && item.numberText.containsIgnoreCase(text));
}

bool ColourMatches(const SLC_ITEM& item, juce::uint32 colour)
{
    return colour != 0 && HasAssignedColour(item) && AssignedColour(item) == colour;
}
}

BuiltList BuildList(const juce::Array<SLC_ITEM*>& items, ItemRange range, const ListQuery& query)
{
    BuiltList list;
    const auto* sortFilter = query.sortFilter;
    const bool filterApplies = sortFilter != nullptr && sortFilter->FilterApplies();
    const bool sortApplies = sortFilter != nullptr && sortFilter->SortApplies();
    const auto& text = query.text;
    const auto colour = query.colourFilter;
    if (query.filterMode != 0 && query.filterMode != 1)
        return list;
    list.items.reserve((size_t) juce::jmax(0, range.end - range.start));
    for (int i = juce::jmax(0, range.start); i < juce::jmin(range.end, items.size()); ++i)
    {
        const auto* item = items[i];
        if (item == nullptr)
            continue;
        // Runs in both modes, so highlighting still drops items this filter rejects.
        if (filterApplies && !sortFilter->filter(*item, sortFilter->filterIndex))
            continue;
        const bool textMatch = TextMatches(*item, text, query.searchNumberAndName);
        const bool colourMatch = ColourMatches(*item, colour);
        if (query.filterMode == 0)
        {
            // With text and colour both set an item must match both; with one set, that one
            // decides; with neither, everything shows. Highlight mode below marks an item that
            // matches either.
            const bool shown = (text.isEmpty() && colour == 0)
                               || (text.isNotEmpty() && textMatch && (colour == 0 || colourMatch))
                               || (text.isEmpty() && colourMatch);
            if (shown)
                list.items.push_back(std::make_unique<SLC_ITEM>(*item));
            continue;
        }
        auto copy = std::make_unique<SLC_ITEM>(*item);
        if (textMatch || colourMatch)
            SetHighlight(*copy, query.highlightColour);
        list.items.push_back(std::move(copy));
    }
    if (sortApplies)
    {
        const auto index = sortFilter->sortIndex;
        // A stable sort keeps items that compare equal in their bank order.
        std::stable_sort(list.items.begin(), list.items.end(),
                         [&](const auto& a, const auto& b) { return sortFilter->compare(*a, *b, index) < 0; });
        list.sorted = true;
    }
    else if (query.sortAlpha)
    {
        std::sort(list.items.begin(), list.items.end(),
                  [](const auto& a, const auto& b) { return ComparePickerItemNames(a.get(), b.get()) < 0; });
        list.sorted = true;
    }
    return list;
}

int ComparePickerItemNames(const SLC_ITEM* a, const SLC_ITEM* b)
{
    if (a == nullptr || b == nullptr)
        return 0;
    const auto nameOf = [](const SLC_ITEM* item) { return item->name == "<EMPTY>" ? juce::String() : item->name; };
    const auto nameA = nameOf(a), nameB = nameOf(b);
    if (nameA.isEmpty() != nameB.isEmpty())
        return nameA.isEmpty() ? 1 : -1;
    return nameA.compareNatural(nameB, false);
}

// With a bank size of 4, positions 0 to 3 and 8 to 11 are striped, 4 to 7 are not.
bool InStripedBank(int position, int bankSize)
{
    return bankSize >= 1 && (position / bankSize) % 2 == 0;
}

void StripeBanks(BuiltList& list, int bankSize, juce::Colour stripe)
{
    for (size_t p = 0; p < list.items.size(); ++p)
        if (InStripedBank((int) p, bankSize))
            SetStripe(*list.items[p], stripe);
}

// A height of 500 with cells of 20 fits 25 rows; banks of 8 reduce that to 24, while banks of 30
// leave it at 25.
int BankRowsPerColumn(int visibleHeight, int cellHeight, int bankSize)
{
    auto rows = cellHeight > 0 ? visibleHeight / cellHeight : 0;
    if (bankSize > 0 && rows >= bankSize)
        rows -= rows % bankSize;
    return juce::jmax(1, rows);
}

// Labels counted from one read 001, 129, 257 for targets 0, 128, 256. The wider steps start at
// 1024 filled cells.
QuickJumps QuickJumpsFor(int filledCells, bool labelsFromZero)
{
    static constexpr int small[5] = { 0, 128, 256, 384, 511 };
    static constexpr int large[5] = { 0, 255, 511, 767, 1023 };
    const auto* targets = filledCells < 1024 ? small : large;
    QuickJumps jumps;
    for (int i = 0; i < 5; ++i)
    {
        jumps.targets[i] = targets[i];
        jumps.labels[i] = juce::String(targets[i] + (labelsFromZero ? 0 : 1)).paddedLeft('0', 3);
    }
    return jumps;
}

// The block is pulled back to end at the last filled cell: 500 cells, a press at 450 and a count
// of 128 give 372. A list shorter than the block starts at 0.
int BlockStart(int filledCells, int firstSelected, int count)
{
    const auto lastIndex = filledCells - 1;
    if (firstSelected < 0 || juce::jmin(lastIndex, firstSelected) < 0)
        return 0;
    return juce::jmin(juce::jmax(filledCells - count, 0), juce::jmin(lastIndex, firstSelected));
}
}
