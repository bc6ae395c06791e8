/*
 * Plans a control from an editor entry, applies the plan to a test binding and checks what reached
 * it. PlanFor builds the plan from the entry, effect id and scrolling setting; SetUpBinding then
 * combines plan, entry and parameter facts. TestBinding counts the callbacks, so the tests also
 * see which notifications fire and which are left out.
 */
#include "effects/layouts/ControlKinds.h"
#include "paramctrl/factory/BindingSetup.h"
#include <gtest/gtest.h>

using namespace paramctrl;
namespace K = effects::ControlKind;

namespace
{
struct TestBinding : public juce::Component, public LUMEffectParam_Impl
{
    int rangeChanges = 0, wheelChanges = 0, nameLabels = 0;
    LUMEffectParam* companion = nullptr;
    void UpdateNameLabel() override { ++nameLabels; }
    void OnRangeChanged() override { ++rangeChanges; }
    void OnWheelOptionsChanged() override { ++wheelChanges; }
    LUMEffectParam* GetCompanionParam() override { return companion; }
};

ControlPlan PlanFor(const effects::EditorControl& entry, juce::uint16 effectId, int scrolling = 0)
{
    // The plan is dereferenced without a check, so a helper call needs an entry for which a plan
    // is made.
    ControlPlanInputs in;
    in.effectId = effectId;
    in.entry = &entry;
    in.mouseScrolling = scrolling;
    return *PlanParameterCtrl(in);
}
}

TEST(BindingSetup, CopiesTheEntryIntoTheBinding)
{
    effects::KvEditorControl entry;
    entry.kind = K::kKnob;
    entry.name = "Mix";
    entry.parameterId = 17;
    // The repeated 3 is dropped on the way into the binding, which keeps first-seen order: 3, 4.
    entry.lockParameterIds = { 3, 4, 3 };
    entry.message = effects::KvEditorControl::kMessageToggle;
    entry.disabledText = "n/a";
    entry.hasControllingParameter = true;
    entry.controllingParameterId = 9;
    entry.controllingValues = { 1, 2 };

    TestBinding binding;
    TestBinding globalMix;
    // The companion is bound in the same call: it takes the effect id 70 but its own parameter id,
    // 21 rather than 17.
    binding.companion = &globalMix;
    ParamFacts facts;
    facts.valueKind = 1;
    facts.displayMin = -10.0f;
    facts.displayMax = 10.0f;
    // A scrolling value of 3 turns the wheel off, which differs from the binding's default and so
    // fires one wheel notification. The range -10 to 10 likewise fires one range notification.
    SetUpBinding(binding, entry, PlanFor(entry, 70, 3), facts);

    EXPECT_EQ(binding.effectId, 70);
    EXPECT_EQ(binding.paramId, 17);
    EXPECT_EQ(binding.rangeChanges, 1);
    EXPECT_EQ(binding.nameLabels, 1);
    EXPECT_EQ(binding.getName(), "Mix");
    EXPECT_EQ(binding.getTitle(), "Mix");
    EXPECT_EQ(binding.rightClickOpensModifier, 0) << "a right-click asks for the context menu";
    EXPECT_EQ(binding.lockParamIds, juce::Array<int16_t>({ 3, 4 }));
    EXPECT_EQ(binding.messageId, 14);
    EXPECT_EQ(binding.disabledText, "n/a");
    EXPECT_EQ(binding.controlling.values, juce::Array<uint16_t>({ 1, 2 }));
    EXPECT_EQ(binding.stepping.stepMode, 2u) << "the plan was made without the value kind";
    EXPECT_EQ(binding.stepping.wheelEnabled, 0);
    EXPECT_EQ(binding.wheelChanges, 1);
    EXPECT_EQ(globalMix.effectId, 70);
    EXPECT_EQ(globalMix.paramId, 21) << "the Delay's Global Mix parameter";
}

TEST(BindingSetup, PlainEntryKeepsTheBindingDefaults)
{
    effects::EditorControl entry;
    entry.kind = K::kBtnRectangle;
    entry.name = "Tap";
    entry.parameterId = 5;
    TestBinding binding;
    // Default facts and a scrolling value of 0 match what the binding already holds, so neither
    // change callback runs. Without a lock list or message the message id stays -1, and the
    // modifier parameter follows the entry's parameter id.
    SetUpBinding(binding, entry, PlanFor(entry, 46), ParamFacts {});
    EXPECT_EQ(binding.rangeChanges, 0) << "the range 0 to 0 is the binding's own";
    EXPECT_EQ(binding.messageId, -1);
    EXPECT_EQ(binding.stepping.wheelEnabled, 1);
    EXPECT_EQ(binding.wheelChanges, 0);
    EXPECT_EQ(binding.modifierParamId, 5);
}
