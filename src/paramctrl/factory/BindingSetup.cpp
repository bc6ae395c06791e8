#include "paramctrl/factory/BindingSetup.h"

namespace paramctrl
{
void SetUpBinding(LUMEffectParam& binding, const effects::EditorControl& entry, const ControlPlan& plan,
                  const ParamFacts& facts)
{
    binding.effectId = plan.effectId;
    binding.paramId = plan.paramId;
    binding.valueKind = (uint32_t) facts.valueKind;

    if (facts.displayMin != binding.displayMin || facts.displayMax != binding.displayMax)
    {
        binding.displayMin = facts.displayMin;
        binding.displayMax = facts.displayMax;
        binding.rangeStale = 0;
        binding.OnRangeChanged();
    }
    binding.rangeStale = 0;
    binding.dynamicParamInfo = entry.dynamicParamInfo ? 1 : 0;
    binding.SetParamName(entry.name);

    const uint8_t assignable = facts.modifierAssignable ? 1 : 0;
    if (assignable != binding.modifierAssignable)
    {
        binding.modifierAssignable = assignable;
        binding.OnModifierAssignableChanged();
    }
    binding.modifierParamId = plan.modifierParamId;
    binding.rightClickOpensModifier = 0;

    binding.hasControllingParam = entry.hasControllingParameter ? 1 : 0;
    binding.controllingParamId = entry.controllingParameterId;
    binding.controllingValues = entry.controllingValues;
    binding.controllingStrValues = entry.controllingTextValues;

    if (plan.withGlobalMix)
        if (auto* companion = binding.GetCompanionParam())
        {
            companion->effectId = plan.effectId;
            companion->paramId = plan.globalMixParamId;
        }

    if (const auto* kv = dynamic_cast<const effects::KvEditorControl*>(&entry))
    {
        if (kv->message != effects::KvEditorControl::kMessageNone)
            binding.messageId = kv->message;
        binding.disabledText = kv->disabledText;
        if (kv->hasSecondaryParameter)
            binding.secondaryParamId = kv->secondaryParameterId;
        if (kv->hasDynamicParamId)
        {
            binding.hasDynamicParam = 1;
            binding.dynamicParamId = kv->dynamicParamId;
        }
    }

    for (auto id : entry.lockParameterIds)
        binding.lockParamIds.addIfNotAlreadyThere((int16_t) id);

    if (plan.wheelChanged)
    {
        binding.wheelEnabled = plan.wheelEnabled ? 1 : 0;
        binding.wheelReversed = plan.wheelReversed ? 1 : 0;
        binding.OnWheelOptionsChanged();
    }
    binding.stepMode = plan.stepMode;
    if (auto* component = dynamic_cast<juce::Component*>(&binding))
        component->setName(entry.name);
}
}
