#pragma once
#include "effects/ParamDefinition.h"

#include <cstddef>
#include <optional>

namespace effects
{
// Decodes the payload of the device's definition reply: 32 or 36 bytes of little-endian words
// (the longer form carries one unused word after the maximum). The value word takes bit 15 and up
// from the reply's sign flag. Any other size gives nothing.
std::optional<ParamInfo> ParseDefinitionPayload(const void* payload, std::size_t size);
}
