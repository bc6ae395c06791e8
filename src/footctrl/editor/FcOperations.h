#pragma once
#include "device/FcRecords.h"
#include "footctrl/editor/BlinkPhase.h"
#include <memory>

namespace device
{
class NexoDeviceManager;
}

namespace footctrl
{
// The device-model operations the layout editor starts for whole layouts and switches, and the lists they read
// into or write from. Message thread only.
class FcOperations
{
public:
    virtual ~FcOperations() = default;
    virtual bool IsRunning(int operation) const = 0;
    // Starts the operation with its argument; false, with nothing started, while it runs.
    virtual bool Start(int operation, juce::uint32 argument) = 0;
    // The list the next "Paste Layout" ("Paste Switch") writes.
    virtual void SetLayouts(const device::FcLayoutList& layouts) = 0;
    virtual void SetSwitches(const device::FcSwitchList& switches) = 0;
    // What the last "Copy Layout" ("Copy Switch") read.
    virtual device::FcLayoutList GetLayouts() const = 0;
    virtual device::FcSwitchList GetSwitches() const = 0;
    // What the last paste of layouts or switches wrote.
    virtual device::FcPasteOutcome GetPasteOutcome() const = 0;
};

// The operations of the device model.
std::unique_ptr<FcOperations> MakeDeviceOperations(device::NexoDeviceManager& device);

// The argument of the whole-switch operations: switch + layout × 65536.
juce::uint32 SwitchArgument(int layout, int sw);
// The argument of "Swap Switch": mode + target × 256 + source × 65536 + layout × 16777216, one byte each.
juce::uint32 SwapArgument(DropMode mode, int target, int source, int layout);
// "Clear Layout" and "Copy Layout" of every layout.
constexpr juce::uint32 kAllLayouts = 0xFFFFFFFFu;
}
