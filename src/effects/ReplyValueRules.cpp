/*
 * Derives the final values of a decoded reply in place, once the entry's raw fields are filled.
 * Definition rules come first and write only the integer value; the text rule follows and writes
 * only the float value, so neither undoes the other.
 */
#include "effects/ReplyValueRules.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"

namespace effects
{
namespace
{
constexpr int kSwitchKind = 13;
constexpr int kNamedStepKind = 14;
constexpr juce::uint16 kAmpLevelParam = 128;

bool IsRoundedKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 10 || kind == 11 || kind == 12;
}

// Adding half toward the sign before the truncating cast moves halves away from zero: 2.5 becomes
// 3.0 and gives 3, -2.5 becomes -3.0 and gives -3.
int RoundAwayFromZero(float scaled)
{
    return (int) (scaled > 0.0f ? scaled + 0.5f : scaled - 0.5f);
}

bool ReadsAmpLevelAsIs(int deviceModel)
{
    return deviceModel == 16 || deviceModel == 17;
}

// The Global block's parameters whose replies carry the value as text, in hundredths.
bool CarriesValueAsText(juce::uint32 effectId, juce::uint32 parameterId)
{
    constexpr juce::uint32 kFirstTextParam = 1318;
    constexpr juce::uint32 kLastTextParam = 1333;
    return effectId == kestrel::kEffectIdGlobal && parameterId >= kFirstTextParam && parameterId <= kLastTextParam;
}

void ApplyDefinitionRules(juce::uint32 commandId, int deviceModel, const comm::ParamDefinitionInfo& definition,
                          int blockType, comm::ParamValueEntry& entry)
{
    const float value = entry.value;
    const int kind = definition.kind;
    const bool isNameReply = commandId == comm::CommandIds::kGetValue;
    // The value acts as a fraction of the range: with -12 to 12, 0.25 gives 24 * 0.25 - 12 = -6.
    if (IsRoundedKind(kind) || (isNameReply && kind == kNamedStepKind))
        entry.integerValue = RoundAwayFromZero((definition.maximum - definition.minimum) * value + definition.minimum);
    else if (!isNameReply && commandId != comm::CommandIds::kReadValue && kind == kSwitchKind)
        entry.integerValue = value >= 0.5f ? 1 : 0;

    // Comes after the kind rules so that it replaces their result; the cast drops the fraction, so
    // 3.9 gives 3.
    if (isNameReply && entry.parameterId == kAmpLevelParam && ReadsAmpLevelAsIs(deviceModel)
        && blockType == kestrel::kBlockTypeAmplifier)
        entry.integerValue = (int) value;
}
}

void ApplyReplyValueRules(juce::uint32 commandId, int deviceModel, const comm::ParamDefinitionInfo* definition,
                          int blockType, comm::ParamValueEntry& entry)
{
    if (definition != nullptr)
        ApplyDefinitionRules(commandId, deviceModel, *definition, blockType, entry);
    // Text "250" gives 2.5; text without a leading number reads as 0.
    if (CarriesValueAsText(entry.effectId, entry.parameterId))
        entry.value = (float) (entry.text.getDoubleValue() / 100.0);
}
}
