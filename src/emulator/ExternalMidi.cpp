/*
 * Turns values sent, stepped or reset into the whole numbers the External MIDI fields hold, and
 * those numbers into text. Nothing here writes state: callers store the result, and
 * ExternalMidiValue reads it back from the first value set of the block it is given. Sent values
 * and steps both end in Kept, which decides between off and the field's range.
 */
#include "emulator/ExternalMidi.h"
#include <algorithm>
#include <cmath>

namespace emulator
{
namespace
{
constexpr int kGlobalEffect = 1;
constexpr int kFirstField = 6979;
constexpr int kLastField = 7105;
constexpr int kFirstChannel = 7010;
constexpr int kFirstNumber = 7034;
constexpr int kFirstOnValue = 7058;
constexpr int kOff = 128;

// Channels, on values and off values can be off; the other fields stay within their range.
bool CanBeOff(int paramId)
{
    // That is 7010 to 7033 and 7058 upwards. The upper end is not checked, so the id must already
    // be one of these fields.
    return (paramId >= kFirstChannel && paramId < kFirstNumber) || paramId >= kFirstOnValue;
}

int Lowest(const CatalogueParam& param)
{
    return param.HasChoices() ? 0 : static_cast<int>(param.minimum);
}

int Highest(const CatalogueParam& param)
{
    // A list's value is an index. The floor of 0 keeps the bounds in order for std::clamp.
    return param.HasChoices() ? std::max(0, param.values.size() - 1) : static_cast<int>(param.maximum);
}

int Kept(const CatalogueParam& param, int paramId, long value)
{
    // Tested before the clamp, which would otherwise turn -1 into the lowest value instead of off.
    if (CanBeOff(paramId) && (value < 0 || value > 127))
        return kOff;
    return static_cast<int>(std::clamp<long>(value, Lowest(param), Highest(param)));
}
}

bool IsExternalMidiField(int effectId, int paramId)
{
    return effectId == kGlobalEffect && paramId >= kFirstField && paramId <= kLastField;
}

int ExternalMidiValueFromSent(const CatalogueParam& param, int paramId, float sent)
{
    // NaN and infinity have no defined rounding, so they count as 0 and then pass through Kept.
    return Kept(param, paramId, std::isfinite(sent) ? std::lround(sent) : 0L);
}

int ExternalMidiValue(const BlockState& global, const CatalogueParam& param, int paramId)
{
    const auto& values = global.values[0];
    const auto found = values.find(paramId);
    if (found == values.end())
        return static_cast<int>(param.defaultValue);
    return static_cast<int>(std::lround(found->second));
}

int ExternalMidiValueAfter(uint32_t commandId, const CatalogueParam& param, int paramId, int current)
{
    if (commandId == 15)
        return static_cast<int>(param.defaultValue);
    const bool up = commandId == 10 || commandId == 12;
    // Off lies above the range: a step up stays there, a step down lands on the highest value.
    if (current == kOff)
        return up ? kOff : Highest(param);
    // Clamping first keeps a step from reaching off by accident: in a range from 0, a step down
    // from 0 stays 0 and does not become -1, which Kept would read as off.
    return Kept(param, paramId, std::clamp(current + (up ? 1 : -1), Lowest(param), Highest(param)));
}

juce::String ExternalMidiText(const CatalogueParam& param, int paramId, int value)
{
    if (CanBeOff(paramId) && value >= kOff)
        return "--";
    if (param.HasChoices())
        return juce::isPositiveAndBelow(value, param.values.size()) ? param.values[value] : juce::String(value);
    return juce::String(value);
}
}
