#pragma once
#include "comm/engine/CommContext.h"
#include "comm/engine/ParamSetRequest.h"

namespace effects
{
// What a decoded value reply means once its parameter's rules are applied to entry (effect, parameter, value and
// text as the reply carried them):
// - a parameter of a rounded kind (1, 2, 10 to 12), or of kind 14 read with its name, takes the nearest whole step
//   of its range as its integer value; a switch (kind 13) reports on at 0.5 and above, except on a live read or a
//   read with its name;
// - the amplifier's level (parameter 128) read with its name on models 16 and 17 is the value itself;
// - the Global block's parameters 1318 to 1333 carry their value as text, in hundredths, whatever the definition.
// definition is null when the effect model knows no definition (only the text rule applies then); blockType is the
// block type of the effect (-1 for a shunt or when unknown); commandId is the reply's command; deviceModel the model
// byte of the device. These are the rules a panel's request mix-in is given (comm::CommContext::valueRules).
void ApplyReplyValueRules(juce::uint32 commandId, int deviceModel, const comm::ParamDefinitionInfo* definition,
                          int blockType, comm::ParamValueEntry& entry);
}
