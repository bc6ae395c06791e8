#pragma once
#include <cstdint>

namespace comm
{
// The connected device's model byte, which dump requests frame with and replies are matched against.
// It holds 3 until a device has been probed or identified. Readable and writable from any thread.
constexpr uint8_t kInitialSysExModel = 3;

uint8_t GetCurrentSysExModel();
void SetCurrentSysExModel(uint8_t model);
}
