/*
 * Gives tests a device manager whose firmware version, preset count and identified state are
 * written straight into its identity, without querying a device.
 */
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
        auto& identity = EditIdentity();
        identity.firmware.major = major;
        identity.firmware.minor = minor;
        identity.deviceInfo.values[4] = presets;
        identity.versionKnown = known;
        identity.identified = known;
    }

private:
    static device::DeviceManagerLinks MakeLinks()
    {
        // Static because the links hold only a pointer to the prompts, which has to stay valid
        // after this call returns.
        static app::ScriptedUiPrompts prompts;
        device::DeviceManagerLinks links;
        links.prompts = &prompts;
        return links;
    }
};
}
