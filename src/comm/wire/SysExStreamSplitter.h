#pragma once
#include <juce_core/juce_core.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace comm
{
constexpr uint8_t kAnyFunction = 255;

// Cuts a stream into one owned block per piece, appended to pieces: bytes ahead of the first header
// form a piece of their own, and each further piece starts with a header (F0, 00 6E 2B, model,
// function; any function for 255) and runs up to the next one.
void SplitSysExStream(const uint8_t* data, size_t length, uint8_t function, uint8_t model,
                      std::vector<juce::MemoryBlock>& pieces);
}
