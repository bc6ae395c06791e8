/*
 * Works out which cable edits a jack click or a cell connection needs, without sending them.
 * PairJacks orders two clicked jacks from left to right, PlanConnection turns two such cells into
 * shunt inserts and cable entries, and OfferPartners lists the jacks that could complete a pair.
 * Cell indices count down the columns, row + column * kRows.
 */
#include "grid/ConnectionPlan.h"
#include "effects/EffectTypes.h"
#include "grid/CableRouting.h"

namespace grid
{
// Either jack may be clicked first; from is the output side. With the output of row 1, column 2
// selected, row 1 column 4 and row 0 column 3 are valid, but row 0 column 4 is not. Both cells are
// filled in even for an invalid pair, so callers must check valid.
JackPair PairJacks(bool selectedIsInput, CellRef selected, CellRef clicked)
{
    JackPair pair;
    if (selectedIsInput)
    {
        pair.valid =
            (clicked.row == selected.row && clicked.column < selected.column) || clicked.column == selected.column - 1;
        pair.from = clicked;
        pair.to = selected;
    }
    else
    {
        pair.valid =
            (clicked.row == selected.row && clicked.column > selected.column) || clicked.column == selected.column + 1;
        pair.from = selected;
        pair.to = clicked;
    }
    return pair;
}

namespace
{
// Serves connecting and disconnecting alike, depending on action. Cell indices must fit in 8 bits.
device::CableEditEntry ConnectEntry(int fromIndex, int toIndex, juce::uint32 action)
{
    device::CableEditEntry entry;
    entry.fromCell = (juce::uint8) fromIndex;
    entry.toCell = (juce::uint8) toIndex;
    entry.action = action;
    return entry;
}

// Adds a shunt for an empty cell; false when no shunt id is left.
bool AddShuntIfEmpty(const GridCells& cells, int index, juce::Array<juce::uint16>& taken, ConnectionPlan& plan)
{
    if (cells[(size_t) index].effectId != 0)
        return true;
    juce::Array<juce::uint16> used;
    for (const auto& cell : cells)
        if (cell.effectId != 0)
            used.add(cell.effectId);
    // cells does not show the shunts planned so far, so taken carries them from call to call and
    // lets the search avoid giving out an id twice in one plan.
    const auto shunt = effects::FindFreeShuntId(used, &taken);
    if (shunt > 0xFFFF)
        return false;
    taken.add((juce::uint16) shunt);
    // Cell 13 with id 0x0400 is packed as 0x0400000D.
    plan.inserts.add((juce::uint32) index | (shunt << 16));
    return true;
}
}

ConnectionPlan PlanConnection(const GridCells& cells, CellRef from, CellRef to)
{
    ConnectionPlan plan;
    const bool sameRow = from.row == to.row;
    // A negative to.column is ruled out too, since it must exceed a from.column of at least 0.
    // Cables between different rows reach only the next column.
    if (from.row < 0 || to.row < 0 || from.row >= kRows || to.row >= kRows || to.column >= kColumns
        || from.column >= kColumns || from.column < 0 || to.column <= from.column
        || (!sameRow && to.column - from.column != 1))
        return plan;
    plan.sendable = true;
    juce::Array<juce::uint16> taken;
    bool missing = false;
    if (sameRow)
    {
        // Columns 2 to 5 take up to four shunts and get three entries: 2 to 3, 3 to 4 and 4 to 5.
        for (int k = from.column; k <= to.column; ++k)
        {
            missing |= !AddShuntIfEmpty(cells, from.row + k * kRows, taken, plan);
            if (k > from.column)
                plan.entries.add(ConnectEntry(from.row + (k - 1) * kRows, from.row + k * kRows, device::kConnectCable));
        }
    }
    else
    {
        const int fromIndex = from.row + from.column * kRows;
        const int toIndex = to.row + to.column * kRows;
        missing |= !AddShuntIfEmpty(cells, fromIndex, taken, plan);
        missing |= !AddShuntIfEmpty(cells, toIndex, taken, plan);
        plan.entries.add(ConnectEntry(fromIndex, toIndex, device::kConnectCable));
    }
    // The entries are complete and sendable stays true even when a shunt was missing, so the
    // caller has to look at both flags.
    plan.shuntsExhausted = missing;
    return plan;
}

juce::Array<device::CableEditEntry> DisconnectAllEntries(int cellIndex, const juce::Array<juce::uint32>& feeding,
                                                         const juce::Array<juce::uint32>& fed)
{
    juce::Array<device::CableEditEntry> entries;
    for (auto cell : feeding)
        entries.add(ConnectEntry((int) cell, cellIndex, device::kDisconnectCable));
    for (auto cell : fed)
        entries.add(ConnectEntry(cellIndex, (int) cell, device::kDisconnectCable));
    return entries;
}

std::vector<JackOffer> OfferPartners(bool selectedIsInput, CellRef selected, const std::vector<GridCable>& cables)
{
    std::vector<JackOffer> offers;
    const int r = selected.row;
    const int c = selected.column;
    if (!selectedIsInput)
    {
        if (c >= kColumns - 1)
            return offers;
        // The neighbour in the selected row comes up in both loops, with the same breakMode each
        // time.
        for (int k = c + 1; k < kColumns; ++k)
            offers.push_back({ { r, k }, HasCable(cables, r, c, r, k) });
        for (int q = 0; q < kRows; ++q)
            offers.push_back({ { q, c + 1 }, HasCable(cables, r, c, q, c + 1) });
    }
    else
    {
        if (c <= 0)
            return offers;
        for (int k = 0; k < c; ++k)
            offers.push_back({ { r, k }, HasCable(cables, r, k, r, c) });
        for (int q = 0; q < kRows; ++q)
            offers.push_back({ { q, c - 1 }, HasCable(cables, q, c - 1, r, c) });
    }
    return offers;
}
}
