#pragma once
#include <cstdint>

// Effect ids of the emulated device's first and second amp blocks.
constexpr uint16_t kAmp = 58;
constexpr uint16_t kSecondAmp = 59;
