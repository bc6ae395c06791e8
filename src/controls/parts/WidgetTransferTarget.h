#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

// A widget that takes files dropped on it and packs them for a stored slot of the device.
class WidgetTransferTarget
{
public:
    // The slot, by bank and slot, that a dropped file is written to.
    virtual void TakeTransferTarget(uint16_t bank, uint16_t slot) = 0;
    // The messages, end to end, that the last dropped file was packed into.
    virtual juce::MemoryBlock TransferBytes() const = 0;

protected:
    ~WidgetTransferTarget() = default;
};
