#include "blockeditor/ValueRules.h"
#include "paramctrl/values/ValueTextTables.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace blockeditor
{
std::uint32_t UnitFromValueText(const juce::String& text)
{
    struct Unit
    {
        std::uint32_t id;
        const char* text;
    };
    static constexpr Unit kUnits[] = { { 1, "dB" },  { 2, "Hz" }, { 3, "sec" }, { 4, "ms" },  { 5, "%" },
                                       { 6, "deg" }, { 7, "ct" }, { 8, "pF" },  { 10, "cm" }, { 14, "SAMPLES" } };
    for (const auto& unit : kUnits)
        if (text.containsIgnoreCase(unit.text))
            return unit.id;
    return 0;
}

int RtaValueCount(std::uint32_t sizeIndex, int received, int capacity)
{
    if (sizeIndex > kMaxRtaSizeIndex)
        return 0;
    const int wanted = 32 << sizeIndex;
    return std::max(0, std::min({ wanted, received, capacity }));
}

float RtaLevel(float power)
{
    if (!(power > 0.0f))
        return 0.0f;
    const float db = std::clamp(10.0f * std::log10(power), -110.0f, 10.0f);
    return (db + 110.0f) / 120.0f;
}

int ReplyValueIndex(int blockType, std::uint16_t paramId, const juce::String& text, float value, int index)
{
    if (blockType == 11 && paramId >= 4 && paramId <= 7)
        return text.getIntValue() - 1;
    if (blockType == 23 && paramId == 107)
    {
        for (int note = 0; note < 12; ++note)
            if (text.trim() == app::GetIdText(paramctrl::NoteNames, static_cast<std::uint32_t>(note)))
                return note;
        return -1;
    }
    if (blockType == 50 && (paramId == 8 || paramId == 9 || paramId == 11 || paramId == 12))
        return std::isfinite(value) ? static_cast<int>(value) : 0;
    return index;
}

StatusReaction ReactionToStatus(std::uint32_t code)
{
    // Start codes of the operations that take the device away from the editor, and their end codes.
    static const std::set<std::uint32_t> kOff = { 3,  7,  9,  11, 13, 15, 19, 21, 31, 33, 35, 37, 39, 41,
                                                  43, 45, 47, 49, 57, 59, 61, 65, 71, 75, 81, 85, 87, 115 };
    static const std::set<std::uint32_t> kOn = { 4,  8,  10, 12, 14, 16, 20, 22, 32, 34, 36, 38, 40,
                                                 42, 46, 48, 50, 58, 60, 62, 72, 76, 82, 86, 88, 116 };
    StatusReaction reaction;
    if (code == 1 || kOn.count(code) != 0)
        reaction = { true, true, false, false, false };
    else if (kOff.count(code) != 0)
        reaction = { true, false, false, false, false };
    else if (code == 25 || code == 27 || code == 29)
        reaction = { true, false, true, false, false };
    else if (code == 26 || code == 28 || code == 30 || code == 44)
        reaction = { true, true, false, false, true };
    else if (code == 66)
        reaction = { true, true, false, true, false };
    else if (code == 74)
        reaction = { false, false, false, true, true };
    if (code == 22)
        reaction.cabPicker = CabPickerReopen::KeepingState;
    else if (code == 82)
        reaction.cabPicker = CabPickerReopen::AfterImport;
    reaction.refreshAmpInfo = code == 8 || code == 16;
    return reaction;
}

std::vector<float> CurveLevelsFromReply(const std::uint8_t* values, int count)
{
    const int received = values != nullptr && count > 0 ? count / 4 : 0;
    std::vector<float> levels(static_cast<size_t>(received));
    for (int i = 0; i < received; ++i)
    {
        std::uint32_t bits = 0;
        for (int b = 0; b < 4; ++b)
            bits |= static_cast<std::uint32_t>(values[i * 4 + b]) << (8 * b);
        std::memcpy(&levels[static_cast<size_t>(i)], &bits, sizeof(float));
    }
    return levels;
}
}
