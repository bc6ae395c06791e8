#pragma once
#include "bundle/BundleRecords.h"
#include <functional>

namespace bundle
{
// One row of the import table: row 0 is the preset, then one row per distinct IR, then one per distinct NAM
// model. Entries that carry the same zip member share the row and its destination.
struct BUNDLE_ROW
{
    int cabIndex = -1; // into the bundle's cabs, or -1
    int namIndex = -1; // into the bundle's nams, or -1
    juce::Array<int> sameFile; // further indices into the same list that share this row
    bool picked = false; // a destination has been chosen
};
using ImportRows = juce::Array<BUNDLE_ROW>;

bool IsNamRow(const BUNDLE_ROW& row);

// A cab image of the full-resolution kind: a dump whose function byte is 0x5A, or a raw image marked 0x10000
// at byte 64.
bool IsFullResolutionCab(const juce::MemoryBlock& data);

// Preset destination ids are locations, IR ids bank x 1024 + number, NAM ids slots.
constexpr int CabDestination(int bank, int number)
{
    return bank * 1024 + number;
}

// What the connected device offers an import, read once when a bundle is loaded.
struct ImportDeviceFacts
{
    // Bundle cab entries named "<EMPTY>" or "EMPTY" at this IR slot index or above are dropped.
    int slotIndexLimit = 0;
    juce::Array<juce::uint32> userBanks; // writable standard banks, first preferred
    juce::Array<juce::uint32> fullResolutionBanks;
    std::function<bool(int bank)> isWritableBank;
    bool namSupported = false;
    juce::uint32 namSlotCount = 0;
};

// The IR slot index limit of a device model: 4 for the Kestrel, 2 for the older ones, 0 unknown.
int SlotIndexLimitOf(bool identified, int modelId);

// Makes a loaded bundle fit the device: drops empty placeholder IRs, drops NAM models the device cannot take
// or moves those beyond its slots to slot 0, groups the entries into rows (entries whose member names are
// equal, letter case included, share a row) and, when an IR sits in a bank the device cannot write, gives
// every row of IRs a location of its own in the first bank of its kind. Clears every selection.
ImportRows PrepareImport(BUNDLE_DATA& bundle, const ImportDeviceFacts& facts);

// Marks the row picked and writes the destination, with the selection, into every entry of the row.
void SetDestination(BUNDLE_DATA& bundle, ImportRows& rows, int row, int destination);

int CountPicked(const ImportRows& rows);

// The first location whose name is "<EMPTY>", or -1.
int FirstEmptyPreset(const juce::StringArray& names);

// Gives the IR rows of one kind the first empty slots of the banks in turn; firstEmptySlot(bank, from) is the
// first empty slot at or after from, or -1. Rows it cannot place keep their state.
void AutoPickCabs(BUNDLE_DATA& bundle, ImportRows& rows, bool fullResolution, juce::Array<juce::uint32> banks,
                  const std::function<int(juce::uint32 bank, int from)>& firstEmptySlot);

// Gives the NAM rows the first free slots below slotCount; isFreeSlot(slot) is false for an occupied or an
// unreadable slot.
void AutoPickNams(BUNDLE_DATA& bundle, ImportRows& rows, juce::uint32 slotCount,
                  const std::function<bool(int slot)>& isFreeSlot);

// Every row picked at the location the bundle holds now.
void UseCurrentLocations(BUNDLE_DATA& bundle, ImportRows& rows);

// Whether any entry of the list was chosen for writing.
bool AnyCabSelected(const BUNDLE_DATA& bundle);
bool AnyNamSelected(const BUNDLE_DATA& bundle);
}
