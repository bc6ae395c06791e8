#include "emulator/VirtualKestrelBackend.h"

namespace emulator
{
VirtualKestrelBackend::VirtualKestrelBackend(int deviceCount, app::Clock& clock, const EffectCatalogue& catalogue)
{
    const int count = juce::jlimit(1, kMaxDevices, deviceCount);
    for (int number = 1; number <= count; ++number)
        m_devices.push_back(VirtualKestrel::Create(number, catalogue, clock));
}

juce::Array<comm::MidiPortEndpoint> VirtualKestrelBackend::AvailableInputs()
{
    juce::Array<comm::MidiPortEndpoint> ports;
    for (const auto& device : m_devices)
        if (!device->IsVanished())
            ports.add({ device->PortName(), device->InputIdentifier() });
    return ports;
}

juce::Array<comm::MidiPortEndpoint> VirtualKestrelBackend::AvailableOutputs()
{
    juce::Array<comm::MidiPortEndpoint> ports;
    for (const auto& device : m_devices)
        if (!device->IsVanished())
            ports.add({ device->PortName(), device->OutputIdentifier() });
    return ports;
}

std::unique_ptr<comm::OpenMidiInput> VirtualKestrelBackend::OpenInput(const juce::String& identifier,
                                                                      comm::MidiInputSink& sink)
{
    for (const auto& device : m_devices)
        if (device->InputIdentifier() == identifier)
            return device->OpenInput(sink);
    return nullptr;
}

std::unique_ptr<comm::OpenMidiOutput> VirtualKestrelBackend::OpenOutput(const juce::String& identifier)
{
    for (const auto& device : m_devices)
        if (device->OutputIdentifier() == identifier)
            return device->OpenOutput();
    return nullptr;
}

std::unique_ptr<VirtualKestrelBackend> CreateVirtualKestrelBackend(int deviceCount)
{
    return std::make_unique<VirtualKestrelBackend>(deviceCount);
}
}
