#pragma once
#include "emulator/VirtualKestrel.h"

namespace emulator
{
// The port backend of N emulated devices, ports "Kestrel Virtual 1" ... "Kestrel Virtual N".
class VirtualKestrelBackend final : public comm::MidiPortBackend
{
public:
    explicit VirtualKestrelBackend(int deviceCount, app::Clock& clock = app::Clock::System(),
                                   const EffectCatalogue& catalogue = EffectCatalogue::BuiltIn());

    int DeviceCount() const { return static_cast<int>(m_devices.size()); }
    // Devices are numbered from 1, as their ports are.
    VirtualKestrel& Device(int number) { return *m_devices[static_cast<size_t>(number - 1)]; }

    juce::Array<comm::MidiPortEndpoint> AvailableInputs() override;
    juce::Array<comm::MidiPortEndpoint> AvailableOutputs() override;
    std::unique_ptr<comm::OpenMidiInput> OpenInput(const juce::String& identifier, comm::MidiInputSink& sink) override;
    std::unique_ptr<comm::OpenMidiOutput> OpenOutput(const juce::String& identifier) override;

    static constexpr int kMaxDevices = 16;

private:
    std::vector<std::shared_ptr<VirtualKestrel>> m_devices;
};

// For "--virtual-kestrel [N]": the backend with N devices (1 to 16; other counts are clamped).
std::unique_ptr<VirtualKestrelBackend> CreateVirtualKestrelBackend(int deviceCount = 1);
}
