#pragma once
#include "device/KvDeviceManager.h"
#include <gtest/gtest.h>

namespace devicetest
{
// A device model whose identity a test sets directly.
class GateModel : public device::KvDeviceManager
{
public:
    GateModel() : device::KvDeviceManager(MakeLinks()) {}

    void Identify(juce::uint32 major, juce::uint32 minor, juce::uint16 presets = 512, bool known = true)
    {
        m_firmware.major = major;
        m_firmware.minor = minor;
        m_deviceInfo.values[4] = presets;
        m_versionKnown = known;
        m_identified = known;
    }

private:
    static device::DeviceManagerLinks MakeLinks()
    {
        static app::ScriptedUiPrompts prompts;
        device::DeviceManagerLinks links;
        links.prompts = &prompts;
        return links;
    }
};
}
