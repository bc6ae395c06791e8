#pragma once
#include "device/FloatBits.h"
#include "device/jobs/JobLink.h"

// The named requests the editing jobs share, built on JobLink::Command.
namespace device::jobs
{
namespace cmd
{
constexpr uint32_t kBlockState = 1;
constexpr uint32_t kSetValue = 9;
constexpr uint32_t kResetValue = 15;
constexpr uint32_t kSetBypass = 18;
constexpr uint32_t kSetChannel = 22;
constexpr uint32_t kQueryChannel = 23;
constexpr uint32_t kGetValue = 26;
constexpr uint32_t kGetInteger = 27;
constexpr uint32_t kChangeScene = 36;
constexpr uint32_t kQueryScene = 37;
constexpr uint32_t kSavePreset = 38;
constexpr uint32_t kChangePreset = 39;
constexpr uint32_t kSetPresetName = 40;
constexpr uint32_t kSetSceneName = 43;
constexpr uint32_t kSelectCell = 48;
constexpr uint32_t kDeleteBlock = 51;
constexpr uint32_t kResetBlock = 52;
constexpr uint32_t kConnect = 53;
constexpr uint32_t kModifierOf = 57;
constexpr uint32_t kAssignModifier = 58;
constexpr uint32_t kCopyScene = 79;
constexpr uint32_t kSetValueAsPanel = 82;
}

// Command 27: value = reply arg3; value untouched on failure.
bool GetLayoutValue(JobLink& link, uint32_t arg1, uint32_t arg2, uint32_t& value);
// Command 26: value and the reply's text (at most 31 characters, bytes above 127 as spaces); both
// untouched on failure.
bool GetParamValue(JobLink& link, uint32_t effectId, uint32_t paramId, float& value, juce::String& text);
// A write whose reply is not examined: true when it completed.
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
inline int32_t Signed16(uint32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF)); }
}
