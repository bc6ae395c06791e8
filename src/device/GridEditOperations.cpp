/*
 * Encodes cable edits and block moves for the grid and starts the device operations that carry
 * them out. Each starter claims its operation through StartIfIdle and only then writes its
 * arguments into it, so a refused call leaves the running operation's arguments alone. Cable edits
 * travel as 8-byte entries that UnpackCableEdits turns back into packed integers.
 */
#include "device/GridEditOperations.h"
#include "device/NexoDeviceManager.h"

namespace device
{
juce::uint64 CableEditEntry::Packed() const
{
    // The casts widen each field before its shift; shifting a 32-bit action by 32 would be
    // undefined. From 5 to 9 with action 1 gives 0x100000905.
    return (juce::uint64) fromCell | ((juce::uint64) toCell << 8) | ((juce::uint64) action << 32);
}

juce::MemoryBlock PackCableEdits(const juce::Array<CableEditEntry>& entries)
{
    juce::MemoryBlock data;
    for (const auto& entry : entries)
    {
        // Written byte by byte so the layout is little-endian on any host. From 5 to 9 with action
        // 1 gives 05 09 00 00 01 00 00 00.
        const juce::uint8 bytes[8] = { entry.fromCell,
                                       entry.toCell,
                                       (juce::uint8)(entry.reserved & 0xFF),
                                       (juce::uint8)(entry.reserved >> 8),
                                       (juce::uint8)(entry.action & 0xFF),
                                       (juce::uint8)((entry.action >> 8) & 0xFF),
                                       (juce::uint8)((entry.action >> 16) & 0xFF),
                                       (juce::uint8)(entry.action >> 24) };
        data.append(bytes, sizeof(bytes));
    }
    return data;
}

juce::Array<juce::uint64> UnpackCableEdits(const juce::MemoryBlock& data)
{
    juce::Array<juce::uint64> entries;
    const auto* bytes = static_cast<const juce::uint8*>(data.getData());
    // Bytes 2 and 3 of an entry are not read. With 20 bytes of data, two entries come out and the
    // last four bytes are dropped.
    for (size_t offset = 0; offset + 8 <= data.getSize(); offset += 8)
    {
        CableEditEntry entry;
        entry.fromCell = bytes[offset];
        entry.toCell = bytes[offset + 1];
        entry.action = (juce::uint32) bytes[offset + 4] | ((juce::uint32) bytes[offset + 5] << 8)
                       | ((juce::uint32) bytes[offset + 6] << 16) | ((juce::uint32) bytes[offset + 7] << 24);
        entries.add(entry.Packed());
    }
    return entries;
}

namespace
{
// Null means the operation is already running; otherwise the returned operation has been started
// and still belongs to the device.
PresetStateMachine* StartIfIdle(NexoDeviceManager& device, int operation)
{
    if (device.Operations().IsRunning(operation))
        return nullptr;
    auto& op = device.Operations().Get(operation);
    device.Operations().Start(&op);
    return &op;
}
}

bool StartBlockConnect(NexoDeviceManager& device, const juce::Array<CableEditEntry>& entries)
{
    auto* op = StartIfIdle(device, OP_BLOCK_CONNECT);
    if (op == nullptr)
        return false;
    op->m_sendData = PackCableEdits(entries);
    return true;
}

bool StartDeleteBlock(NexoDeviceManager& device, juce::uint32 cellIndex)
{
    auto* op = StartIfIdle(device, OP_DELETE_BLOCK);
    if (op == nullptr)
        return false;
    op->m_deleteCells = { cellIndex };
    op->m_cell = cellIndex;
    op->m_loopLimit = 1;
    return true;
}

bool StartMoveBlock(NexoDeviceManager& device, juce::uint32 cellIndex, juce::uint32 direction, juce::uint32 count)
{
    auto* op = StartIfIdle(device, OP_MOVE_BLOCK);
    if (op == nullptr)
        return false;
    op->m_cell = cellIndex;
    op->m_argumentB = direction;
    op->m_loopLimit = count;
    return true;
}

juce::uint16 MoveDescriptor::Encode() const
{
    // Values wider than their field are cut, so a count of 16 encodes as 0. Cell 18, direction 2
    // and count 3 give 0x2312.
    return (juce::uint16)(((direction & 15u) << 12) | ((count & 15u) << 8) | (cellIndex & 255u));
}

MoveDescriptor MoveDescriptor::Decode(juce::uint32 descriptor)
{
    // The initializers follow the member order (cell, direction, count), not the order of the
    // bits.
    return { descriptor & 255u, (descriptor >> 12) & 15u, (descriptor >> 8) & 15u };
}
}
