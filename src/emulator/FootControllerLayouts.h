#pragma once
#include "emulator/DeviceCommand.h"
#include "emulator/DeviceState.h"
#include "emulator/EffectCatalogue.h"
#include <optional>

namespace emulator
{
// The Foot Controller block (effect 199): nine layouts of twelve switches. Its layout fields are plain numbers
// as the device shows them (signed where a value is), whatever the catalogue says of a range's first id; the
// catalogue only names them and gives the category names.
bool IsPlainFootControllerField(int effectId, int paramId);
int FootControllerValue(const DeviceState& state, int paramId);
void StoreFootControllerValue(DeviceState& state, int paramId, int shown);

// A step (commands 10 to 13) or reset (15) of a layout field as the plain set it amounts to: one up or down,
// or back to 0.
DeviceCommand PlainFootControllerStep(const DeviceState& state, const DeviceCommand& request);

// A new device's layouts: layout 1 holds scene, tuner, tempo and looper switches and every layout a name. The first
// controller has twelve switches and none of them is selected in EZ mode.
void SeedFactoryLayouts(DeviceState& state);

// What a plain setting never written reads as: the per-preset overrides (effect 200, 960 to 1067) none (-1),
// everything else 0.
float UnwrittenPlainValue(int effectId, int paramId);

// Whether the read asks for one switch's mini-display texts (parameters 5603 to 5614).
bool IsLcdTextsRead(uint32_t effectId, uint32_t paramId);
// The reply to such a read: the switch's two mini-display texts in the layout parameter 5602 names, eleven
// bytes each, zero-padded.
Bytes LcdTextsPayload(const DeviceState& state, const EffectCatalogue& catalogue, int paramId);
// The value list a per-preset switch's tap or hold function (effect 200, parameters 24 to 47 and 240 to 263)
// reports as its definition: the looper's functions while that function's category is the looper. None for
// any other category, whose function lists the emulated Kestrel does not keep; such a function is a plain number.
std::optional<CatalogueParam> PerPresetFunctionList(const BlockState& perPreset, const EffectCatalogue& catalogue,
                                                    int paramId);
// What a switch function shows on its mini display.
juce::String LcdTextOf(const EffectCatalogue& catalogue, int category, int function, int value1);
}
