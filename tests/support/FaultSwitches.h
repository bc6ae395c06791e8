#pragma once
#include "emulator/DeviceCommand.h"
#include "emulator/VirtualKestrel.h"
#include <functional>

// Faults of the emulated Kestrel switched on at an exact point of a job (see VirtualKestrel::OnRequest).
namespace testsupport
{
// Switches fault on at the Kestrel, on its own thread, as the first command on parameter id arrives, so that it
// falls at that point of a job however fast the job runs.
inline void FaultAtFirstCommandOn(emulator::VirtualKestrel& device,
                                  const std::function<void(emulator::VirtualKestrel&)>& fault, juce::uint32 id)
{
    device.OnRequest([&device, fault, id, applied = false](const juce::MidiMessage& request) mutable {
        emulator::DeviceCommand command;
        if (!applied && emulator::DecodeDeviceCommand(request.getRawData(), (size_t) request.getRawDataSize(), command)
            && command.arg2 == id)
        {
            applied = true;
            fault(device);
        }
    });
}

// Lets the Kestrel come back as it was: no action before its requests, no misbehaviour, its ports back.
inline void EndFaults(emulator::VirtualKestrel& device)
{
    device.OnRequest({});
    device.Faults().Clear();
    device.SetVanished(false);
}
}
