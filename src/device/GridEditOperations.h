#pragma once
#include <juce_core/juce_core.h>

namespace device
{
class NexoDeviceManager;

enum CableAction : juce::uint32
{
    kConnectCable = 1,
    kDisconnectCable = 2
};

// One entry of "Block Connect": the from and to cell indexes (255 for a cell outside the grid) and the action.
struct CableEditEntry
{
    juce::uint8 fromCell = 0;
    juce::uint8 toCell = 0;
    juce::uint16 reserved = 0;
    juce::uint32 action = kConnectCable;

    // The form the connection job sends: from cell, to cell << 8, action << 32.
    juce::uint64 Packed() const;
};

// The entries as "Block Connect" carries them in its data: 8 bytes each (from, to, 0, 0, action as u32 LE).
juce::MemoryBlock PackCableEdits(const juce::Array<CableEditEntry>& entries);
// Back to the packed form of each whole entry; a trailing part of an entry is dropped.
juce::Array<juce::uint64> UnpackCableEdits(const juce::MemoryBlock& data);

// Starters of the grid's operations; each returns false, starting nothing, while its operation runs.
// "Block Connect" with the entries (an empty list is sent as it is).
bool StartBlockConnect(NexoDeviceManager& device, const juce::Array<CableEditEntry>& entries);
// "Delete Block" of one cell.
bool StartDeleteBlock(NexoDeviceManager& device, juce::uint32 cellIndex);
// "Move Block": direction 0-3 moves one block left, right, up or down; 4-7 a whole column left or right
// or a whole row up or down; count steps from the cell.
bool StartMoveBlock(NexoDeviceManager& device, juce::uint32 cellIndex, juce::uint32 direction, juce::uint32 count);

// The 16-bit move descriptor of command 2001: cell index in bits 0-7, steps in 8-11, direction in 12-15.
struct MoveDescriptor
{
    juce::uint32 cellIndex = 0;
    juce::uint32 direction = 0;
    juce::uint32 count = 0;

    juce::uint16 Encode() const;
    static MoveDescriptor Decode(juce::uint32 descriptor);
};
}
