#pragma once
#include "emulator/DeviceFrame.h"
#include "emulator/EffectCatalogue.h"

namespace emulator
{
// Values travel as fractions of the parameter's range (0.0 to 1.0); these turn them into what the device shows.
float ClampNormalized(float value);
double DisplayValue(const CatalogueParam& param, float normalized);
float NormalizedFromDisplay(const CatalogueParam& param, float displayValue);
int IntegerValue(const CatalogueParam& param, float normalized);
juce::String DisplayText(const CatalogueParam& param, float normalized);

// A block dump carries a parameter that takes whole steps from 0 (a choice, a switch, a count or a slot number)
// as that whole number, and any other parameter as its fraction of the range times 65535.
bool IsWholeNumberParam(const CatalogueParam& param);
uint16_t DumpWord(const CatalogueParam& param, float normalized);
float NormalizedFromDumpWord(const CatalogueParam& param, uint32_t word);

// Whether the parameter takes a modifier: the knobs of the grid blocks (block types after the Modifier block's)
// that the catalogue does not exclude.
bool TakesModifier(int blockType, const CatalogueParam& param);

// The 32-byte definition the device sends for command 28: type word (kind in bits 4-7), range, default,
// and the value word: negative when the parameter has value texts, bit 0 set when it takes a modifier.
Bytes DefinitionPayload(const CatalogueParam& param, bool takesModifier);

// Text as an 8-bit payload of at most 31 characters plus a terminating zero.
Bytes TextPayload(const juce::String& text);
}
