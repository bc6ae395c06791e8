#pragma once
#include "emulator/DeviceState.h"

namespace emulator
{
constexpr uint8_t kClearCabFunction = 0x1B;

// The clear-cab request (bank, slot low 7 bits, slot high 7 bits): the user slot becomes empty. The result code of
// its status reply: 0 done, 2 for a firmware before 17, a bank that is not a user bank or a slot past its end.
uint8_t EraseCab(DeviceState& state, const Bytes& message);
}
