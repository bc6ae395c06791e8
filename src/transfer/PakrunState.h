#pragma once
#include "comm/wire/DumpRecords.h"
#include "transfer/DeviceModelEntry.h"
#include <juce_core/juce_core.h>

namespace transfer
{
class pkDevice;

// What the transfer window knows and is doing: the device it talks to and what that device answered, the page
// shown, the file chosen to send and the send under way. The window keeps it; its parts read it.
struct PakrunState
{
    // The model chosen and the device object that takes it (not owned; null for none).
    pkDevice* device = nullptr;
    DeviceModelEntry deviceEntry;
    // The host opens the ports itself when false; the window then leaves them alone.
    bool managePorts = true;
    bool portsReady = false;
    bool sendMode = true;

    // The device's answers.
    bool versionReplyOk = false;
    comm::FirmwareVersionInfo version;
    juce::uint8 versionModel = 0;
    juce::String firmwareText;
    bool infoReplyOk = false;
    comm::DeviceInfoRecord deviceInfo;
    bool identified = false;

    // The file chosen to send.
    juce::MemoryBlock sendData;
    juce::String sendPath, sendName;
    int sendKind = 0;
    bool sendIsFirmware = false;

    // The send under way, and the firmware the device programs after one.
    bool transferRunning = false;
    bool rebootWait = false;
    juce::uint32 rebootWaitStart = 0;
    int firmwareSendsDone = 0;
    // The progress bar's value.
    double progress = 0.0;
};
}
