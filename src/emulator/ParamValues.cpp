/*
 * Converts parameter values between the normalized fraction, the shown number or text, and the
 * 16-bit word of a block dump, and builds the definition and text payloads. Most conversions pass
 * through ClampNormalized, so a fraction out of range or not finite cannot leave the parameter's
 * range. IsWholeNumberParam decides the form of a dump word for both directions, which must agree
 * for a value to survive the round trip.
 */
#include "emulator/ParamValues.h"
#include "emulator/DeviceCommand.h"
#include <cmath>

namespace emulator
{
namespace
{
uint32_t FloatWord(double value)
{
    return FloatBits(static_cast<float>(value));
}
}

float ClampNormalized(float value)
{
    // The limit alone would not settle NaN, which fails all ordered comparisons.
    if (!std::isfinite(value))
        return 0.0f;
    return juce::jlimit(0.0f, 1.0f, value);
}

double DisplayValue(const CatalogueParam& param, float normalized)
{
    return param.minimum + (param.maximum - param.minimum) * static_cast<double>(ClampNormalized(normalized));
}

float NormalizedFromDisplay(const CatalogueParam& param, float displayValue)
{
    // An empty or reversed range answers 0, which also avoids dividing by zero.
    if (!std::isfinite(displayValue) || param.maximum <= param.minimum)
        return 0.0f;
    return ClampNormalized(static_cast<float>((displayValue - param.minimum) / (param.maximum - param.minimum)));
}

int IntegerValue(const CatalogueParam& param, float normalized)
{
    return static_cast<int>(std::lround(DisplayValue(param, normalized)));
}

juce::String DisplayText(const CatalogueParam& param, float normalized)
{
    // The shown value is the index of the text: in a range of 0 to 3, a fraction of 0.5 gives 1.5,
    // rounded to 2, the third text.
    if (param.HasChoices())
        return param.values[juce::jlimit(0, param.values.size() - 1, IntegerValue(param, normalized))];
    if (param.kind == ParamKind::Toggle)
        return ClampNormalized(normalized) >= 0.5f ? "On" : "Off";
    auto text = juce::String(DisplayValue(param, normalized), param.decimals);
    return param.unit.isEmpty() ? text : text + " " + param.unit;
}

bool IsWholeNumberParam(const CatalogueParam& param)
{
    if (param.kind != ParamKind::Knob)
        return true;
    // A range with negative numbers or above 65535 does not fit an unsigned 16-bit word, so such a
    // knob travels as a fraction.
    return param.decimals == 0 && param.minimum >= 0.0 && param.maximum <= 65535.0;
}

uint16_t DumpWord(const CatalogueParam& param, float normalized)
{
    if (IsWholeNumberParam(param))
        return static_cast<uint16_t>(juce::jlimit(0, 65535, IntegerValue(param, normalized)));
    // A fraction of 0.5 becomes 32768 here, while a whole-number knob from 0 to 100 sends 50 for
    // it.
    return static_cast<uint16_t>(std::lround(ClampNormalized(normalized) * 65535.0f));
}

float NormalizedFromDumpWord(const CatalogueParam& param, uint32_t word)
{
    const auto value = static_cast<float>(word & 0xFFFF);
    if (IsWholeNumberParam(param))
        return NormalizedFromDisplay(param, value);
    return value / 65535.0f;
}

bool TakesModifier(int blockType, const CatalogueParam& param)
{
    constexpr int kModifierBlockType = 3;
    constexpr int kFirstPseudoParam = 0xFF00;
    return blockType > kModifierBlockType && param.kind == ParamKind::Knob && param.takesModifier
           && param.id < kFirstPseudoParam;
}

Bytes DefinitionPayload(const CatalogueParam& param, bool takesModifier)
{
    Bytes payload(32, 0);
    PutWord32(payload, 0, static_cast<uint32_t>(param.id));
    PutWord32(payload, 4, static_cast<uint32_t>(param.kind) << 4);
    PutWord32(payload, 8, FloatWord(param.minimum));
    PutWord32(payload, 12, FloatWord(param.maximum));
    PutWord32(payload, 16, FloatWord(param.DefaultNormalized()));
    PutWord32(payload, 20, FloatWord(static_cast<double>(param.decimals)));
    const bool hasTexts = param.HasChoices() && param.describesValues;
    PutWord32(payload, 24, hasTexts ? 1u : 0u);
    const uint32_t modifierBit = takesModifier ? 1u : 0u;
    // As a signed 16-bit number 0xFFFE is -2, and with the modifier bit it is 0xFFFF, or -1, so
    // the sign still tells that there are texts.
    PutWord32(payload, 28, (hasTexts ? 0xFFFEu : 0u) | modifierBit);
    return payload;
}

Bytes TextPayload(const juce::String& text)
{
    Bytes payload;
    const auto raw = text.toStdString();
    // Works on UTF-8 bytes, so a character outside ASCII becomes one space for each of its bytes.
    // Empty text leaves just the terminating zero.
    for (size_t i = 0; i < raw.size() && i < 31; ++i)
        payload.push_back(static_cast<uint8_t>(raw[i]) < 0x80 ? static_cast<uint8_t>(raw[i]) : ' ');
    payload.push_back(0);
    return payload;
}
}
