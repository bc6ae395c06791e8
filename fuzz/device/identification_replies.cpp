// What the device answers to the identification requests, over arbitrary bytes as the body of one SysEx
// message: the firmware, information and status readers, then what the editor does with their numbers (the
// firmware check with its message, and the device's description). Every text that comes out is valid UTF-8.
#include "comm/wire/DeviceNaming.h"
#include "comm/wire/DumpMessageParsers.h"
#include "device/DeviceIdentification.h"
#include <cstdlib>
#include <cstring>

namespace
{
bool IsValidText(const juce::String& text)
{
    const auto* utf8 = text.toRawUTF8();
    return juce::CharPointer_UTF8::isValidString(utf8, static_cast<int>(std::strlen(utf8)));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const auto reply = juce::MidiMessage::createSysExMessage(data, static_cast<int>(size));
    device::DeviceIdentification identity;
    identity.versionKnown = comm::ParseFirmwareVersionReply(reply, identity.firmware);
    comm::StatusReply status;
    identity.identified = comm::ParseStatusOrInfoReply(reply, identity.deviceInfo, status);
    comm::ParseStatusReply(reply, status);
    if (size > 0)
        identity.model = data[0];
    app::ScriptedUiPrompts prompts;
    device::AcceptIdentifiedDevice(identity, prompts);
    juce::String name, version;
    comm::DescribeDeviceModel(identity.firmware, name, version, &identity.deviceInfo);
    if (!IsValidText(identity.firmware.text) || !IsValidText(name) || !IsValidText(version))
        std::abort();
    for (const auto& shown : prompts.shown)
        if (!IsValidText(shown.message))
            std::abort();
    return 0;
}
