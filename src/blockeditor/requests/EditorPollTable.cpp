/*
 * Holds the rules for which command, if any, reads a parameter, chosen by block type, parameter id
 * and kind of control. PolledValueOf resolves the effect id and block type and then asks
 * ValueRequestFor; secondary values and block data have simpler rules of their own.
 */
#include "blockeditor/requests/EditorPollTable.h"
#include "blockeditor/UnknownParameters.h"
#include "effects/EffectTypes.h"

namespace blockeditor::requests
{
namespace
{
// The highest parameter each of these block types lets the editor ask for.
struct ParameterLimit
{
    int blockType;
    juce::uint32 highest;
};
// The limits are inclusive: a cabinet's parameter 105 is asked for, 106 is not. Block types not
// listed here have no such limit.
constexpr ParameterLimit kParameterLimits[] = {
    { kestrel::kBlockTypeCabinet, 105 },         { kestrel::kBlockTypeIrPlayer, 19 },
    { kestrel::kBlockTypeControllers, 177 },     { kestrel::kBlockTypeToneMatch, 21 },
    { kestrel::kBlockTypeFootController, 6516 },
};

bool IsGlobalChoice(juce::uint32 paramId)
{
    // 134 to 901 spans the remote panel's bypass, channel and mapping rows. 1286 to 1317 spans the
    // looper rows and the sixteen external controls; their initial values start at 1318 and so use
    // Command26.
    return paramId == 96 || (paramId >= 134 && paramId <= 901) || (paramId >= 1286 && paramId <= 1317);
}
}

int BlockTypeOfEffect(juce::uint32 effectId)
{
    return effects::EffectIdToBlockType(effectId);
}

ValueRequest ValueRequestFor(int blockType, juce::uint32 paramId, bool dropDownChoice)
{
    // The size test must precede the cast, or 0x10000 would wrap to parameter 0.
    if (paramId > 0xFFFF || IsPseudoParameter(static_cast<juce::uint16>(paramId)))
        return ValueRequest::NoRequest;
    for (const auto& limit : kParameterLimits)
        if (blockType == limit.blockType && paramId > limit.highest)
            return ValueRequest::NoRequest;
    // Cases that return ignore dropDownChoice; those that break fall through to the general rule
    // at the end. Amplifier parameter 128 thus uses Command26 even as a drop-down, while its other
    // parameters follow the kind of control.
    switch (blockType)
    {
        case kestrel::kBlockTypeModifier:
            if (paramId == 0)
                return ValueRequest::Command27;
            break;
        case kestrel::kBlockTypeGlobal:
            return IsGlobalChoice(paramId) ? ValueRequest::Command27 : ValueRequest::Command26;
        case kestrel::kBlockTypeSceneMidi: return paramId <= 256 ? ValueRequest::Command27 : ValueRequest::NoRequest;
        case kestrel::kBlockTypeAmplifier:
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
    // A binding without an effect id of its own belongs to the shown block.
    value.effectId = bindingEffectId != 0 ? bindingEffectId : currentBlock;
    value.paramId = paramId;
    value.command = ValueRequestFor(BlockTypeOfEffect(value.effectId), paramId, dropDownChoice);
    return value;
}

ValueRequest SecondaryRequestFor(int blockType, bool pivotCabControl)
{
    return blockType == kestrel::kBlockTypeCabinet && pivotCabControl ? ValueRequest::Command26
                                                                      : ValueRequest::Command27;
}

bool UsesBlockData(int blockType)
{
    // The range tests rely on the numeric order of the type constants, so a type numbered between
    // two bounds is included automatically.
    return blockType == kestrel::kBlockTypeControllers
           || (blockType >= kestrel::kBlockTypeCompressor && blockType <= kestrel::kBlockTypeEnhancer)
           || blockType == kestrel::kBlockTypeMixer || blockType == kestrel::kBlockTypeSynth
           || (blockType >= kestrel::kBlockTypeMegatapDelay && blockType <= kestrel::kBlockTypeOutput4)
           || blockType == kestrel::kBlockTypeMultiplexer || blockType == kestrel::kBlockTypeIrPlayer
           || blockType == kestrel::kBlockTypeDynamicDistortion || blockType == kestrel::kBlockTypeNamPlayer;
}
}
