#pragma once
#include "device/GridEditOperations.h"
#include "grid/GridTypes.h"
#include <vector>

namespace grid
{
struct CellRef
{
    int row = 0;
    int column = 0;
};

// The cable that a second jack click asks for: from the left cell to the right one. Empty when the two
// cells do not form a pair (same row on the far side, or any row of the neighbouring column).
struct JackPair
{
    bool valid = false;
    CellRef from, to;
};
JackPair PairJacks(bool selectedIsInput, CellRef selected, CellRef clicked);

// What joining two cells sends: shunts for the empty cells on the way and one connect entry per hop.
struct ConnectionPlan
{
    bool sendable = false; // false: out of range, nothing to send
    bool shuntsExhausted = false;
    juce::Array<juce::uint32> inserts; // cell index | effect id << 16
    juce::Array<device::CableEditEntry> entries;
};
ConnectionPlan PlanConnection(const GridCells& cells, CellRef from, CellRef to);

// The disconnect entries of every cable into the cell (feeding cells first), then out of it.
juce::Array<device::CableEditEntry> DisconnectAllEntries(int cellIndex, const juce::Array<juce::uint32>& feeding,
                                                         const juce::Array<juce::uint32>& fed);

// One jack the grid offers after a jack of (row, column) was selected.
struct JackOffer
{
    CellRef cell;
    bool breakMode = false; // a cable already joins the two
};
// Offers for the selected jack: for an output jack the input jacks of the row to the right and of the next
// column, for an input jack the output jacks of the row to the left and of the previous column.
std::vector<JackOffer> OfferPartners(bool selectedIsInput, CellRef selected, const std::vector<GridCable>& cables);
}
