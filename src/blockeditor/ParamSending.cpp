#include "blockeditor/ParamSending.h"
#include <algorithm>
#include <cmath>

namespace blockeditor
{
namespace
{
constexpr int kTypeGlobal = 1;
constexpr int kTypeControllers = 2;
constexpr int kTypeGraphicEq = 8;
constexpr int kTypeAmplifier = 10;
constexpr int kTypeCabinet = 11;
constexpr int kTypePitch = 23;
constexpr int kTypeSynth = 31;
constexpr int kTypeCrossover = 34;
constexpr int kTypeTenTap = 38;
constexpr int kTypeToneMatch = 51;
constexpr int kTypeSceneMidi = 53;
constexpr int kTypeIrPlayer = 55;
constexpr int kTypeFootController = 56;
constexpr int kTypePresetFc = 57;
}

WireValue WireValueOf(const ParamWireValue& value)
{
    return { value.kind == ParamWireValue::Kind::Fraction ? kCommandSetNormalized : kCommandSetValue, value.value };
}

PseudoAction RoutePseudoParameter(int blockType, std::uint16_t paramId)
{
    switch (blockType)
    {
        case kTypeAmplifier: return paramId > 142 ? PseudoAction::AmpHook : PseudoAction::None;
        case kTypeCabinet: return paramId > 106 ? PseudoAction::CabHook : PseudoAction::None;
        case kTypeGraphicEq: return paramId > 20 ? PseudoAction::GraphicEqHook : PseudoAction::None;
        case kTypeIrPlayer: return paramId >= 21 ? PseudoAction::CabPicker : PseudoAction::None;
        case kTypeTenTap:
            if (paramId == 46)
                return PseudoAction::TapLearn;
            return paramId == 65520 ? PseudoAction::TapLearnReset : PseudoAction::None;
        case kTypeControllers:
            return paramId >= 65520 && paramId <= 65523 ? PseudoAction::SceneValuesAll : PseudoAction::None;
        case kTypePresetFc: return paramId >= 1526 ? PseudoAction::PresetFcModesAll : PseudoAction::None;
        case kTypeToneMatch: return paramId >= 22 ? PseudoAction::ActionButton : PseudoAction::None;
        case kTypeSceneMidi: return paramId >= 258 ? PseudoAction::MidiBlockTest : PseudoAction::None;
        case kTypeGlobal: return paramId >= 14658 ? PseudoAction::GlobalScale : PseudoAction::None;
        default: return PseudoAction::None;
    }
}

std::uint32_t StepCommand(int blockType, std::uint16_t paramId, bool up, bool normalStep)
{
    const bool synthShift = blockType == kTypeSynth && (paramId == 3 || paramId == 14 || paramId == 32);
    if (!normalStep || synthShift)
        return up ? kCommandStepUpShift : kCommandStepDownShift;
    return up ? kCommandStepUp : kCommandStepDown;
}

TypedOutcome ResolveTypedValue(int blockType, std::uint16_t paramId, float number, const TypedDefinition& definition,
                               bool firmware31)
{
    TypedOutcome out;
    if (blockType == kTypeControllers && paramId >= 65524 && paramId <= 65527)
        return { TypedOutcome::StoreLocal, 0, number / 100.0f };
    if (blockType == kTypeToneMatch && paramId >= 22)
        return { TypedOutcome::ActionButton, 0, number };
    if (blockType == kTypeGlobal && paramId == 65521)
        return { TypedOutcome::StoreLocal, 0, number };
    if (blockType == kTypeGlobal && paramId == 1334)
        return { TypedOutcome::DeviceName, 0, number };
    if (blockType == kTypePitch && paramId >= 4 && paramId <= 7)
        return { TypedOutcome::PitchHarmony, kCommandSetValue, number };
    if (blockType == kTypeFootController && paramId >= 1944 && paramId <= 2231)
        return { TypedOutcome::LayoutName, kCommandSetValue, 0.0f };
    if (blockType == kTypeCrossover && paramId >= 6 && paramId <= 9)
        return { TypedOutcome::Send, kCommandSetNormalized, (number + 50.0f) / 100.0f };

    out.value = number;
    if (!definition.known)
        return out;
    if (definition.unitKind == 5)
        return { TypedOutcome::Send, kCommandSetNormalized, std::clamp(number / 10.0f, 0.0f, 1.0f) };
    if (definition.unitKind == 6 && !firmware31)
    {
        out.value = static_cast<float>(std::pow(10.0, static_cast<double>(number) / 20.0));
        return out;
    }
    out.value = number / (definition.displayScale == 0.0f ? 1.0f : definition.displayScale);
    return out;
}

int PitchHarmonyIndex(float number, const juce::StringArray& texts)
{
    if (texts.isEmpty())
        return 0;
    const int wanted = static_cast<int>(number);
    for (int i = 0; i < texts.size(); ++i)
        if (texts[i].trim().getIntValue() == wanted)
            return i;
    return texts[texts.size() - 1].trim().getIntValue() < wanted ? texts.size() - 1 : 0;
}
}
