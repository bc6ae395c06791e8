/*
 * Starts the paste operation and hands it its target and data, returning false for empty data or
 * when no idle operation can be started.
 */
#include "device/NexoDeviceManager.h"

namespace device
{
bool NexoDeviceManager::PastePreset(juce::uint8 bank, juce::uint8 number, const juce::MemoryBlock& data)
{
    if (data.isEmpty())
        return false;
    auto* op = StartIdleOperation(OP_PASTE_PRESET);
    if (op == nullptr)
        return false;
    op->m_location = bank;
    op->m_location2 = number;
    op->m_sendData = data;
    op->m_fullProgress = false;
    return true;
}
}
