#pragma once
#include "emulator/VirtualKestrel.h"
#include <functional>
#include <future>
#include <mutex>
#include <optional>

namespace emulator
{
// The port backend of N emulated devices, ports "Kestrel Virtual 1" ... "Kestrel Virtual N".
class VirtualKestrelBackend final : public comm::MidiPortBackend
{
public:
    explicit VirtualKestrelBackend(int deviceCount, app::Clock& clock = app::Clock::System(),
                                   const EffectCatalogue& catalogue = EffectCatalogue::BuiltIn());

    // The devices are powered up on a worker, as a real one boots on its own, once PowerUp is called or a port
    // is first opened. Their ports are listed from the start, as a device's are once it is plugged in; opening
    // a port and reaching a device wait until they are up.
    struct PoweringUp
    {
    };
    // firmwareMajor above 0: every device reports that firmware version instead of its own.
    VirtualKestrelBackend(PoweringUp, int deviceCount, int firmwareMajor = 0, int firmwareMinor = 0);

    // Starts powering the devices up on the worker, if it has not started; returns at once.
    void PowerUp();

    using DeviceList = std::vector<std::shared_ptr<VirtualKestrel>>;
    // What the devices do as they power up, as a device reads its memory when switched on: run on the worker once
    // the devices are made, before anything reaches them. Given before the power-up starts; a later one is not
    // run.
    void AtPowerUp(std::function<void(const DeviceList&)> step);

    int DeviceCount() const { return m_deviceCount; }
    // Devices are numbered from 1, as their ports are.
    VirtualKestrel& Device(int number) { return *Devices()[static_cast<size_t>(number - 1)]; }
    // The input port names, known before the devices are up.
    juce::StringArray PortNames() const;
    // Gives every device the key it enciphers its capture data with; before the power-up has started, the devices
    // take it as they power up.
    void SetCaptureKey(const ir::CaptureKey& key);

    juce::Array<comm::MidiPortEndpoint> AvailableInputs() override;
    juce::Array<comm::MidiPortEndpoint> AvailableOutputs() override;
    std::unique_ptr<comm::OpenMidiInput> OpenInput(const juce::String& identifier, comm::MidiInputSink& sink) override;
    std::unique_ptr<comm::OpenMidiOutput> OpenOutput(const juce::String& identifier) override;

    static constexpr int kMaxDevices = 16;

private:
    const DeviceList& Devices();
    // True once the devices are up; never waits and starts nothing.
    bool AreDevicesUp();
    // Every device's port by its number, as listed before the devices are up.
    juce::Array<comm::MidiPortEndpoint> PortsByNumber(bool inputs) const;

    int m_deviceCount;
    DeviceList m_devices;
    // Set when the devices power up on the worker. The lock guards starting it and the key kept until then.
    const bool m_powersUpLater = false;
    int m_firmwareMajor = 0;
    int m_firmwareMinor = 0;
    std::mutex m_powerUpLock;
    bool m_powerUpStarted = false;
    std::optional<ir::CaptureKey> m_keyAtPowerUp;
    std::function<void(const DeviceList&)> m_stepAtPowerUp;
    std::shared_future<void> m_poweredUp;
};

// For "--virtual-kestrel [N]": the backend with N devices (1 to 16; other counts are clamped), powering up;
// with a firmware major above 0 they report that firmware version.
std::unique_ptr<VirtualKestrelBackend> CreateVirtualKestrelBackend(int deviceCount = 1, int firmwareMajor = 0,
                                                                   int firmwareMinor = 0);
}
