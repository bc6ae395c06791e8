#include "emulator/VirtualKestrelBackend.h"

namespace emulator
{
namespace
{
std::vector<std::shared_ptr<VirtualKestrel>> CreateDevices(int count, app::Clock& clock,
                                                           const EffectCatalogue& catalogue)
{
    std::vector<std::shared_ptr<VirtualKestrel>> devices;
    for (int number = 1; number <= count; ++number)
        devices.push_back(VirtualKestrel::Create(number, catalogue, clock));
    return devices;
}
}

VirtualKestrelBackend::VirtualKestrelBackend(int deviceCount, app::Clock& clock, const EffectCatalogue& catalogue)
    : m_deviceCount(juce::jlimit(1, kMaxDevices, deviceCount)),
      m_devices(CreateDevices(m_deviceCount, clock, catalogue))
{
}

VirtualKestrelBackend::VirtualKestrelBackend(PoweringUp, int deviceCount, int firmwareMajor, int firmwareMinor)
    : m_deviceCount(juce::jlimit(1, kMaxDevices, deviceCount)), m_powersUpLater(true), m_firmwareMajor(firmwareMajor),
      m_firmwareMinor(firmwareMinor)
{
}

void VirtualKestrelBackend::PowerUp()
{
    const std::lock_guard<std::mutex> lock(m_powerUpLock);
    if (!m_powersUpLater || m_powerUpStarted)
        return;
    m_powerUpStarted = true;
    m_poweredUp = std::async(std::launch::async, [this, key = m_keyAtPowerUp, step = std::move(m_stepAtPowerUp)] {
                      m_devices = CreateDevices(m_deviceCount, app::Clock::System(), EffectCatalogue::BuiltIn());
                      for (auto& device : m_devices)
                      {
                          if (m_firmwareMajor > 0)
                              device->Emulator().SetFirmware(m_firmwareMajor, m_firmwareMinor);
                          if (key)
                              device->Emulator().SetCaptureKey(*key);
                      }
                      if (step)
                          step(m_devices);
                  }).share();
}

void VirtualKestrelBackend::AtPowerUp(std::function<void(const DeviceList&)> step)
{
    const std::lock_guard<std::mutex> lock(m_powerUpLock);
    jassert(m_powersUpLater && !m_powerUpStarted);
    if (m_powersUpLater && !m_powerUpStarted)
        m_stepAtPowerUp = std::move(step);
}

const VirtualKestrelBackend::DeviceList& VirtualKestrelBackend::Devices()
{
    PowerUp();
    if (m_poweredUp.valid())
        m_poweredUp.wait();
    return m_devices;
}

void VirtualKestrelBackend::SetCaptureKey(const ir::CaptureKey& key)
{
    {
        const std::lock_guard<std::mutex> lock(m_powerUpLock);
        if (m_powersUpLater && !m_powerUpStarted)
        {
            m_keyAtPowerUp = key;
            return;
        }
    }
    for (auto& device : Devices())
        device->Emulator().SetCaptureKey(key);
}

juce::StringArray VirtualKestrelBackend::PortNames() const
{
    juce::StringArray names;
    for (int number = 1; number <= m_deviceCount; ++number)
        names.add(VirtualKestrel::PortNameOf(number));
    return names;
}

bool VirtualKestrelBackend::AreDevicesUp()
{
    if (!m_powersUpLater)
        return true;
    const std::lock_guard<std::mutex> lock(m_powerUpLock);
    return m_powerUpStarted && m_poweredUp.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

juce::Array<comm::MidiPortEndpoint> VirtualKestrelBackend::PortsByNumber(bool inputs) const
{
    juce::Array<comm::MidiPortEndpoint> ports;
    for (int number = 1; number <= m_deviceCount; ++number)
        ports.add({ VirtualKestrel::PortNameOf(number),
                    inputs ? VirtualKestrel::InputIdentifierOf(number) : VirtualKestrel::OutputIdentifierOf(number) });
    return ports;
}

juce::Array<comm::MidiPortEndpoint> VirtualKestrelBackend::AvailableInputs()
{
    // None can have vanished before they are up: only a device that is up can be told to.
    if (!AreDevicesUp())
        return PortsByNumber(true);
    juce::Array<comm::MidiPortEndpoint> ports;
    for (const auto& device : Devices())
        if (!device->IsVanished())
            ports.add({ device->PortName(), device->InputIdentifier() });
    return ports;
}

juce::Array<comm::MidiPortEndpoint> VirtualKestrelBackend::AvailableOutputs()
{
    if (!AreDevicesUp())
        return PortsByNumber(false);
    juce::Array<comm::MidiPortEndpoint> ports;
    for (const auto& device : Devices())
        if (!device->IsVanished())
            ports.add({ device->PortName(), device->OutputIdentifier() });
    return ports;
}

std::unique_ptr<comm::OpenMidiInput> VirtualKestrelBackend::OpenInput(const juce::String& identifier,
                                                                      comm::MidiInputSink& sink)
{
    for (const auto& device : Devices())
        if (device->InputIdentifier() == identifier)
            return device->OpenInput(sink);
    return nullptr;
}

std::unique_ptr<comm::OpenMidiOutput> VirtualKestrelBackend::OpenOutput(const juce::String& identifier)
{
    for (const auto& device : Devices())
        if (device->OutputIdentifier() == identifier)
            return device->OpenOutput();
    return nullptr;
}

std::unique_ptr<VirtualKestrelBackend> CreateVirtualKestrelBackend(int deviceCount, int firmwareMajor,
                                                                   int firmwareMinor)
{
    return std::make_unique<VirtualKestrelBackend>(VirtualKestrelBackend::PoweringUp {}, deviceCount, firmwareMajor,
                                                   firmwareMinor);
}
}
