/*
 * Gives a decoded reply its integer value from the kind of the parameter's definition and the
 * command answered. Where no rule applies, the entry keeps the integer value it came with.
 */
#include "comm/engine/ReplyValueRules.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"

namespace comm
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

int RoundAwayFromZero(float scaled)
{
    // The cast cuts toward zero, so the half is added on the value's own side first: 2.5 gives 3,
    // -2.5 gives -3.
    return (int) (scaled > 0.0f ? scaled + 0.5f : scaled - 0.5f);
}

bool ReadsAmpLevelAsIs(int deviceModel)
{
    return deviceModel == 16 || deviceModel == 17;
}
}

void ApplyReplyValueRules(juce::uint32 commandId, int deviceModel, const ParamDefinitionInfo* definition, int blockType,
                          ParamValueEntry& entry)
{
    if (definition == nullptr)
        return;
    const float value = entry.value;

    const int kind = definition->kind;
    const bool isNameReply = commandId == CommandIds::kGetValue;
    // The value is a fraction of the range: 0.75 in a range of -10 to 10 gives 20 * 0.75 - 10 = 5.
    if (IsRoundedKind(kind) || (isNameReply && kind == kNamedStepKind))
        entry.integerValue =
            RoundAwayFromZero((definition->maximum - definition->minimum) * value + definition->minimum);
    else if (!isNameReply && commandId != CommandIds::kReadValue && kind == kSwitchKind)
        entry.integerValue = value >= 0.5f ? 1 : 0;

    // Comes last, so it overrides a step computed above.
    if (isNameReply && entry.parameterId == kAmpLevelParam && ReadsAmpLevelAsIs(deviceModel)
        && blockType == kestrel::kBlockTypeAmplifier)
        entry.integerValue = (int) value;
}
}
