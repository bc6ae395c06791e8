#pragma once
#include "effects/ParamDefinition.h"

#include <cstddef>
#include <optional>

namespace effects
{
// The largest size of a parameter's minimum or maximum: the device's values are 16-bit.
constexpr float kLargestDefinitionValue = 65535.0f;

// True when the parameter's numbers can be used: all finite, the minimum and maximum within
// kLargestDefinitionValue either way. A definition from the device or its cache that fails is not taken.
bool HasUsableNumbers(const ParamInfo& info);

// Decodes the payload of the device's definition reply: 32 or 36 bytes of little-endian words
// (the longer form carries one unused word after the maximum). The value word takes bit 15 and up
// from the reply's sign flag. Any other size gives nothing, and so does a reply without usable numbers
// (see HasUsableNumbers).
std::optional<ParamInfo> ParseDefinitionPayload(const void* payload, std::size_t size);
}
