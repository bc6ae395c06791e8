#pragma once
#include "emulator/EffectCatalogue.h"
#include "emulator/DeviceState.h"

namespace emulator
{
// The control switches' External MIDI settings of the Global block (parameters 6979 to 7105): the switch being
// edited, each switch's enable and its four commands. They are kept as whole numbers; a channel, on value or off
// value sent below 0 or above 127 is kept as 128, which means off ("--").
bool IsExternalMidiField(int effectId, int paramId);

// What the device keeps for a value sent with command 9.
int ExternalMidiValueFromSent(const CatalogueParam& param, int paramId, float sent);
// The kept value; the catalogue's default until one was set.
int ExternalMidiValue(const BlockState& global, const CatalogueParam& param, int paramId);
// The value after a step (commands 10 to 13: one up or down within the range) or the reset (15: the default).
int ExternalMidiValueAfter(uint32_t commandId, const CatalogueParam& param, int paramId, int current);
juce::String ExternalMidiText(const CatalogueParam& param, int paramId, int value);
}
