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

// The 32-byte definition the device sends for command 28: type word (kind in bits 4-7), range, default,
// and a negative value word when the parameter has value texts.
Bytes DefinitionPayload(const CatalogueParam& param);

// Text as an 8-bit payload of at most 31 characters plus a terminating zero.
Bytes TextPayload(const juce::String& text);
}
