#pragma once
#include "emulator/VirtualKestrel.h"
#include <future>

namespace emulator
{
// The port backend of N emulated devices, ports "Kestrel Virtual 1" ... "Kestrel Virtual N".
class VirtualKestrelBackend final : public comm::MidiPortBackend
{
public:
    explicit VirtualKestrelBackend(int deviceCount, app::Clock& clock = app::Clock::System(),
                                   const EffectCatalogue& catalogue = EffectCatalogue::BuiltIn());

    // The devices are powered up on a worker, as a real one boots on its own; every call but PortNames
    // waits until they are up.
    struct PoweringUp
    {
    };
    // firmwareMajor above 0: every device reports that firmware version instead of its own.
    VirtualKestrelBackend(PoweringUp, int deviceCount, int firmwareMajor = 0, int firmwareMinor = 0);

    int DeviceCount() const { return m_deviceCount; }
    // Devices are numbered from 1, as their ports are.
    VirtualKestrel& Device(int number) { return *Devices()[static_cast<size_t>(number - 1)]; }
    // The input port names, known before the devices are up.
    juce::StringArray PortNames() const;
    // Gives every device the key it enciphers its capture data with.
    void SetCaptureKey(const ir::CaptureKey& key);

    juce::Array<comm::MidiPortEndpoint> AvailableInputs() override;
    juce::Array<comm::MidiPortEndpoint> AvailableOutputs() override;
    std::unique_ptr<comm::OpenMidiInput> OpenInput(const juce::String& identifier, comm::MidiInputSink& sink) override;
    std::unique_ptr<comm::OpenMidiOutput> OpenOutput(const juce::String& identifier) override;

    static constexpr int kMaxDevices = 16;

private:
    using DeviceList = std::vector<std::shared_ptr<VirtualKestrel>>;
    const DeviceList& Devices();

    int m_deviceCount;
    DeviceList m_devices;
    std::shared_future<void> m_poweredUp;
};

// For "--virtual-kestrel [N]": the backend with N devices (1 to 16; other counts are clamped), powering up;
// with a firmware major above 0 they report that firmware version.
std::unique_ptr<VirtualKestrelBackend> CreateVirtualKestrelBackend(int deviceCount = 1, int firmwareMajor = 0,
                                                                   int firmwareMinor = 0);
}
