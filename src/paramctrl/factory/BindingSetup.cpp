/*
 * Copies the plan's decisions and the entry's options into a widget's binding. Change handlers run
 * only where a value differs or the plan asks for it, and each runs after its fields are written,
 * so it sees the new state.
 */
#include "paramctrl/factory/BindingSetup.h"

namespace paramctrl
{
void SetUpBinding(LUMEffectParam& binding, const effects::EditorControl& entry, const ControlPlan& plan,
                  const ParamFacts& facts)
{
    binding.effectId = plan.effectId;
    binding.paramId = plan.paramId;
    binding.valueKind = (uint32_t) facts.valueKind;

    // An unchanged range triggers no handler; the stale mark is cleared either way, here before
    // the handler runs and again below.
    if (facts.displayMin != binding.range.minimum || facts.displayMax != binding.range.maximum)
    {
        binding.range.minimum = facts.displayMin;
        binding.range.maximum = facts.displayMax;
        binding.range.stale = 0;
        binding.OnRangeChanged();
    }
    binding.range.stale = 0;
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

    binding.controlling.active = entry.hasControllingParameter ? 1 : 0;
    binding.controlling.paramId = entry.controllingParameterId;
    binding.controlling.values = entry.controllingValues;
    binding.controlling.textValues = entry.controllingTextValues;

    // The companion gets the same effect id but the Global Mix parameter; a widget without a
    // companion is skipped.
    if (plan.withGlobalMix)
        if (auto* companion = binding.GetCompanionParam())
        {
            companion->effectId = plan.effectId;
            companion->paramId = plan.globalMixParamId;
        }

    if (const auto* kv = dynamic_cast<const effects::KvEditorControl*>(&entry))
    {
        // kMessageNone keeps the message id the widget already has.
        if (kv->message != effects::KvEditorControl::kMessageNone)
            binding.messageId = kv->message;
        binding.disabledText = kv->disabledText;
        if (kv->hasSecondaryParameter)
            binding.secondaryParamId = kv->secondaryParameterId;
    }

    // Adds to the ids already present, and a duplicate is dropped.
    for (auto id : entry.lockParameterIds)
        binding.lockParamIds.addIfNotAlreadyThere((int16_t) id);

    // Without a wheel preference the widget keeps its own wheel options.
    if (plan.wheelChanged)
    {
        binding.stepping.wheelEnabled = plan.wheelEnabled ? 1 : 0;
        binding.stepping.wheelReversed = plan.wheelReversed ? 1 : 0;
        binding.OnWheelOptionsChanged();
    }
    binding.stepping.stepMode = plan.stepMode;
    // The binding type is not itself a component, so the name is set through a cast.
    if (auto* component = dynamic_cast<juce::Component*>(&binding))
        component->setName(entry.name);
}
}
