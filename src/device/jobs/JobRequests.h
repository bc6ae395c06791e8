#pragma once
#include "comm/wire/CommandIds.h"
#include "comm/wire/FloatWord.h"
#include "device/jobs/JobLink.h"

// The named requests the editing jobs share, built on JobLink::Command.
namespace device::jobs
{
namespace cmd = comm::CommandIds;

// Command 27: value = reply arg3; value untouched on failure.
bool GetLayoutValue(JobLink& link, uint32_t arg1, uint32_t arg2, uint32_t& value);
// Command 26: value and the reply's text (at most 31 characters, bytes above 127 as spaces); both
// untouched on failure.
bool GetParamValue(JobLink& link, uint32_t effectId, uint32_t paramId, float& value, juce::String& text);
// The text of a command-26 reply: at most 31 characters, bytes above 127 as spaces.
juce::String ReplyText(const CommandReply& reply);
// A write: true when the device answered and took it.
bool SendCommand(JobLink& link, uint32_t arg1, uint32_t arg2, uint32_t command, float value);
// Command 57: the modifier id, 0 when none or on failure.
bool GetModifierId(JobLink& link, uint32_t effectId, uint32_t paramId, uint32_t& id);
// Command 43 with the 32-byte name field; the reply is not examined.
void SetSceneName(JobLink& link, uint32_t scene, const juce::String& name);
// The 32-byte name field: trailing white space removed, characters masked to 7 bits, padded with spaces.
std::vector<uint8_t> NameField(const juce::String& name);
// Character i of a name as a parameter value; 0 past its end.
float NameCharValue(const juce::String& name, uint32_t i);

// A signed 16-bit device value widened.
inline int32_t Signed16(uint32_t value)
{
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}
}
