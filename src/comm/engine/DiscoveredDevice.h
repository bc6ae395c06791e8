#pragma once
#include "comm/wire/DumpRecords.h"

namespace comm
{
// One port pair on which a device answered the probe and the firmware query.
struct DiscoveredDevice
{
    FirmwareVersionInfo version;
    juce::String name;
    juce::String inputPortName;
    int inputPortIndex = -1;
    juce::String outputPortName;
    int outputPortIndex = -1;
};
}
