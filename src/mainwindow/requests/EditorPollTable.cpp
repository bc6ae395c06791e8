#include "mainwindow/requests/EditorPollTable.h"
#include "effects/EffectTypes.h"

namespace mainwindow::requests
{
namespace
{
namespace blocktype
{
constexpr int kGlobal = 1;
constexpr int kControllers = 2;
constexpr int kModifier = 3;
constexpr int kAmplifier = 10;
constexpr int kCabinet = 11;
constexpr int kToneMatch = 51;
constexpr int kSceneMidi = 53;
constexpr int kIrPlayer = 55;
constexpr int kFootController = 56;
}

// The highest parameter each of these block types lets the editor ask for.
struct ParameterLimit
{
    int blockType;
    juce::uint32 highest;
};
constexpr ParameterLimit kParameterLimits[] = {
    { blocktype::kCabinet, 105 },  { blocktype::kIrPlayer, 19 },         { blocktype::kControllers, 177 },
    { blocktype::kToneMatch, 21 }, { blocktype::kFootController, 6516 },
};

bool IsGlobalChoice(juce::uint32 paramId)
{
    return paramId == 96 || (paramId >= 134 && paramId <= 901) || (paramId >= 1286 && paramId <= 1317);
}
}

int BlockTypeOfEffect(juce::uint32 effectId)
{
    return effects::EffectIdToBlockType(effectId);
}

ValueRequest ValueRequestFor(int blockType, juce::uint32 paramId, bool dropDownChoice)
{
    if (paramId == kNoParameter)
        return ValueRequest::NoRequest;
    for (const auto& limit : kParameterLimits)
        if (blockType == limit.blockType && paramId > limit.highest)
            return ValueRequest::NoRequest;
    switch (blockType)
    {
        case blocktype::kModifier:
            if (paramId == 0)
                return ValueRequest::Command27;
            break;
        case blocktype::kGlobal: return IsGlobalChoice(paramId) ? ValueRequest::Command27 : ValueRequest::Command26;
        case blocktype::kSceneMidi: return paramId <= 256 ? ValueRequest::Command27 : ValueRequest::NoRequest;
        case blocktype::kAmplifier:
            if (paramId == 128)
                return ValueRequest::Command26;
            break;
        default: break;
    }
    return dropDownChoice ? ValueRequest::Command27 : ValueRequest::Command26;
}

PolledValue PolledValueOf(juce::uint16 currentBlock, juce::uint16 bindingEffectId, juce::uint16 paramId,
                          bool dropDownChoice)
{
    PolledValue value;
    value.effectId = bindingEffectId != 0 ? bindingEffectId : currentBlock;
    value.paramId = paramId;
    value.command = ValueRequestFor(BlockTypeOfEffect(value.effectId), paramId, dropDownChoice);
    return value;
}

ValueRequest SecondaryRequestFor(int blockType, bool pivotCabControl)
{
    return blockType == blocktype::kCabinet && pivotCabControl ? ValueRequest::Command26 : ValueRequest::Command27;
}

bool UsesBlockData(int blockType)
{
    return blockType == 2 || (blockType >= 7 && blockType <= 26) || blockType == 28 || blockType == 31
           || (blockType >= 33 && blockType <= 49) || blockType == 54 || blockType == 55 || blockType == 59
           || blockType == 60;
}
}
