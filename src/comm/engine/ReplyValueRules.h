#pragma once
#include "comm/engine/CommContext.h"
#include "comm/engine/ParamSetRequest.h"

namespace comm
{
// What a decoded value reply means once its parameter's rules are applied to entry (effect, parameter, value and
// text as the reply carried them); they set its integer value:
// - a parameter of a rounded kind (1, 2, 10 to 12), or of kind 14 read with its name, takes the nearest whole step
//   of its range as its integer value; a switch (kind 13) reports on at 0.5 and above, except on a live read or a
//   read with its name;
// - the amplifier's level (parameter 128) read with its name on models 16 and 17 is the value itself.
// definition is null when the effect model knows no definition; blockType is the block type of the effect (-1 for a
// shunt or when unknown); commandId is the reply's command; deviceModel the model byte of the device.
void ApplyReplyValueRules(juce::uint32 commandId, int deviceModel, const ParamDefinitionInfo* definition, int blockType,
                          ParamValueEntry& entry);
}
