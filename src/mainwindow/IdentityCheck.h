#pragma once
#include "app/UiPrompts.h"
#include "comm/wire/DumpRecords.h"

namespace mainwindow
{
// "Corvane version 1.15.03": the title the identification alerts name.
juce::String ApplicationTitle();

// Whether an identified device can be used, and the alert that says why not.
struct IdentityVerdict
{
    bool usable = false;
    bool alert = false;
    app::UiPrompts::Icon icon = app::UiPrompts::Icon::Warning;
    juce::String title;
    juce::String message;
};

// Status words of the device model: the identity has been read, the initialization has ended.
constexpr juce::uint32 kStatusDeviceIdentified = 4;
constexpr juce::uint32 kStatusInitialized = 8;

constexpr juce::uint8 kSupportedModel = 16;
constexpr juce::uint32 kRequiredMajor = 3;
constexpr juce::uint32 kRequiredMinor = 2;

// The decision after the device's identity was read: the model must be 16 and its firmware 3.02 or later.
IdentityVerdict CheckIdentity(bool versionKnown, const comm::FirmwareVersionInfo& firmware,
                              const comm::DeviceInfoRecord* info);

// The alert shown when another application uses the chosen device.
IdentityVerdict DeviceInUseVerdict();
}
