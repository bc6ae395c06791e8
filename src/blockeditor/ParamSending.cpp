/*
 * Decides what a parameter edit in the block editor turns into, by block type and parameter id,
 * without sending anything or keeping state. RoutePseudoParameter picks out ids that stand for an
 * editor action, StepCommand chooses the command for one step, and ResolveTypedValue turns a typed
 * number into a kind, a command and a scaled value. A PitchHarmony outcome carries the number
 * unscaled, in the form PitchHarmonyIndex takes.
 */
#include "blockeditor/ParamSending.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/BlockTypeIds.h"
#include <algorithm>
#include <cmath>

namespace blockeditor
{
namespace
{
}

// Each threshold belongs to its own block type, so one id can be an action in one block and an
// ordinary parameter in another: 30 gives GraphicEqHook for the graphic EQ but None for the
// amplifier.
PseudoAction RoutePseudoParameter(int blockType, std::uint16_t paramId)
{
    switch (blockType)
    {
        case kestrel::kBlockTypeAmplifier: return paramId > 142 ? PseudoAction::AmpHook : PseudoAction::None;
        case kestrel::kBlockTypeCabinet: return paramId > 106 ? PseudoAction::CabHook : PseudoAction::None;
        case kestrel::kBlockTypeGraphicEq: return paramId > 20 ? PseudoAction::GraphicEqHook : PseudoAction::None;
        case kestrel::kBlockTypeIrPlayer: return paramId >= 21 ? PseudoAction::CabPicker : PseudoAction::None;
        case kestrel::kBlockTypeTenTapDelay:
            if (paramId == 46)
                return PseudoAction::TapLearn;
            return paramId == 65520 ? PseudoAction::TapLearnReset : PseudoAction::None;
        case kestrel::kBlockTypeControllers:
            return paramId >= 65520 && paramId <= 65523 ? PseudoAction::SceneValuesAll : PseudoAction::None;
        case kestrel::kBlockTypePresetFc: return paramId >= 1526 ? PseudoAction::PresetFcModesAll : PseudoAction::None;
        case kestrel::kBlockTypeToneMatch: return paramId >= 22 ? PseudoAction::ActionButton : PseudoAction::None;
        case kestrel::kBlockTypeSceneMidi: return paramId >= 258 ? PseudoAction::MidiBlockTest : PseudoAction::None;
        case kestrel::kBlockTypeGlobal: return paramId >= 14658 ? PseudoAction::GlobalScale : PseudoAction::None;
        default: return PseudoAction::None;
    }
}

std::uint32_t StepCommand(int blockType, std::uint16_t paramId, bool up, bool normalStep)
{
    const bool synthShift = blockType == kestrel::kBlockTypeSynth && (paramId == 3 || paramId == 14 || paramId == 32);
    if (!normalStep || synthShift)
        return up ? comm::CommandIds::kStepUpShift : comm::CommandIds::kStepDownShift;
    return up ? comm::CommandIds::kStepUp : comm::CommandIds::kStepDown;
}

TypedOutcome ResolveTypedValue(int blockType, std::uint16_t paramId, float number, const TypedDefinition& definition,
                               bool firmware31)
{
    TypedOutcome out;
    // The block-specific cases come before the definition is looked at, so they hold even when it
    // is unknown.
    if (blockType == kestrel::kBlockTypeControllers && paramId >= 65524 && paramId <= 65527)
        return { TypedOutcome::StoreLocal, 0, number / 100.0f };
    if (blockType == kestrel::kBlockTypeToneMatch && paramId >= 22)
        return { TypedOutcome::ActionButton, 0, number };
    if (blockType == kestrel::kBlockTypeGlobal && paramId == 65521)
        return { TypedOutcome::StoreLocal, 0, number };
    if (blockType == kestrel::kBlockTypeGlobal && paramId == 1334)
        return { TypedOutcome::DeviceName, 0, number };
    if (blockType == kestrel::kBlockTypePitchShifter && paramId >= 4 && paramId <= 7)
        return { TypedOutcome::PitchHarmony, comm::CommandIds::kSetValue, number };
    if (blockType == kestrel::kBlockTypeFootController && paramId >= 1944 && paramId <= 2231)
        return { TypedOutcome::LayoutName, comm::CommandIds::kSetValue, 0.0f };
    // Maps -50..50 onto 0..1 without limiting it: 0 gives 0.5, 25 gives 0.75.
    if (blockType == kestrel::kBlockTypeCrossover && paramId >= 6 && paramId <= 9)
        return { TypedOutcome::Send, comm::CommandIds::kSetValueAsPanel, (number + 50.0f) / 100.0f };

    out.value = number;
    if (!definition.known)
        return out;
    // Here 0..10 becomes 0..1 with clamping: 5 gives 0.5, 12 gives 1.
    if (definition.unitKind == 5)
        return { TypedOutcome::Send, comm::CommandIds::kSetValueAsPanel, std::clamp(number / 10.0f, 0.0f, 1.0f) };
    if (definition.unitKind == 6 && !firmware31)
    {
        // Decibels become an amplitude ratio: 20 gives 10, -20 gives 0.1.
        out.value = static_cast<float>(std::pow(10.0, static_cast<double>(number) / 20.0));
        return out;
    }
    // A scale of 0 counts as 1, which avoids a division by zero; with a scale of 100, 50 gives
    // 0.5.
    out.value = number / (definition.displayScale == 0.0f ? 1.0f : definition.displayScale);
    return out;
}

int PitchHarmonyIndex(float number, const juce::StringArray& texts)
{
    if (texts.isEmpty())
        return 0;
    // The cast cuts toward zero, so 3.9 looks for 3.
    const int wanted = static_cast<int>(number);
    for (int i = 0; i < texts.size(); ++i)
        if (texts[i].trim().getIntValue() == wanted)
            return i;
    // Only the last text is compared, so this fallback relies on a rising list: with -1, 0 and 1,
    // a typed 5 gives index 2 and -5 gives 0.
    return texts[texts.size() - 1].trim().getIntValue() < wanted ? texts.size() - 1 : 0;
}
}
