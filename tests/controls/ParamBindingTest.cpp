/*
 * Exercises the parameter widget base through a bare component that counts its hook calls. The
 * tests cover the texts built from name, value and unit, the posting of change codes, and the
 * choice of step and context click codes. A plain post waits until dispatchPendingMessages
 * delivers it, while a synchronous one is heard inside the call. Deliveries are watched either by
 * a recorder that reads the codes back or by a bound listener that gets typed calls.
 */
#include "ButtonTestEvents.h"
#include "controls/ParamBinding.h"
#include "support/ParamPostRecorder.h"
#include <gtest/gtest.h>

namespace
{
// The overrides only count, so a test can tell whether a setter ran its update or found nothing to
// do.
struct CountingBinding : public juce::Component, public LUMEffectParam_Impl
{
    int nameLabelUpdates = 0;
    int unitChanges = 0;
    void UpdateNameLabel() override { ++nameLabelUpdates; }
    void OnUnitChanged() override { ++unitChanges; }
};
}

TEST(ParamBinding, InitialValues)
{
    CountingBinding b;
    EXPECT_EQ(b.effectId, 0);
    EXPECT_EQ(b.paramId, 0xFFFF);
    EXPECT_EQ(b.stepping.stepMode, 1u);
    EXPECT_FLOAT_EQ(b.disabledAlpha, 0.6f);
    EXPECT_EQ(b.valueRequest.timeoutMs, 3000u);
    EXPECT_TRUE(b.stepping.dragModeKeys.alt);
    EXPECT_TRUE(b.stepping.fineKeys.command);
    testsupport::ParamPostRecorder posts(b);
    EXPECT_EQ(posts.LastCode(), 0u) << "nothing posted yet";
}

TEST(ParamBinding, TooltipText)
{
    struct Case
    {
        const char* display;
        const char* name;
        const char* value;
        bool assignable;
        bool enabled;
        const char* want;
    };
    // The display name wins over the parameter name, a value follows after a colon, and the
    // modifier state appears only when a modifier can be assigned. Carriage return and line feed
    // each become a space, hence the two spaces in the second row.
    const Case cases[] = {
        { "", "Gain", "", false, false, "Gain" },
        { "", "Input\r\nGain", "", false, false, "Input  Gain" },
        { "Long Gain", "Gain", "3.0 dB", false, false, "Long Gain: 3.0 dB" },
        { "", "Gain", "", true, false, "Gain, Modifier Disabled" },
        { "", "Gain", "5", true, true, "Gain: 5, Modifier Enabled" },
    };
    for (const auto& c : cases)
    {
        CountingBinding b;
        b.displayName = c.display;
        b.paramName = c.name;
        b.valueText = c.value;
        b.modifierAssignable = c.assignable;
        b.modifierEnabled = c.enabled;
        b.UpdateTooltip();
        EXPECT_EQ(b.getTitle(), juce::String(c.want)) << c.want;
    }
}

TEST(ParamBinding, UnitTable)
{
    CountingBinding b;
    const std::pair<uint32_t, const char*> cases[] = { { 1, "dB" },       { 4, "ms" }, { 10, "cm" },
                                                       { 14, "SAMPLES" }, { 9, "" },   { 99, "" } };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(ParamUnitText(id), juce::String(text)) << id;

    // Unit 9 has no text: its id is stored, but the hook does not run. Unit 2 runs the hook once,
    // and repeating it does nothing.
    b.SetUnit(9);
    EXPECT_EQ(b.unitChanges, 0);
    EXPECT_EQ(b.unitId, 9u);
    b.SetUnit(2);
    b.SetUnit(2);
    EXPECT_EQ(b.unitChanges, 1);
    EXPECT_EQ(b.unitText, "Hz");
}

TEST(ParamBinding, SameNameRunsNothing)
{
    CountingBinding b;
    b.SetParamName("Drive");
    b.SetParamName("Drive");
    EXPECT_EQ(b.nameLabelUpdates, 1);
    // The title follows from SetParamName itself, as no UpdateTooltip call is made here.
    EXPECT_EQ(b.getTitle(), "Drive");
}

TEST(ParamBinding, AsynchronousPostsMerge)
{
    CountingBinding b;
    testsupport::ParamPostRecorder listener(b, ButtonClicked);
    // Both posts come before the one delivery, so Activated is lost and the listener reads
    // ValueTyped with its detail 7.
    b.PostChangeOf(Activated);
    b.PostChangeOf(ValueTyped, 7);
    b.dispatchPendingMessages();
    ASSERT_EQ(listener.codes.size(), 1u);
    EXPECT_EQ(listener.codes[0], (uint32_t) ValueTyped);
    EXPECT_EQ(listener.details[0], 7u);
    b.PostChangeOf(ButtonClicked, 1, true);
    EXPECT_EQ(listener.codes.back(), (uint32_t) ButtonClicked);
}

// The bound listener hears each delivery once, as the typed call its code stands for: a value change for a set value
// or a click that sets one, the action with its detail for the rest. Posts made before a delivery merge into the
// last one, and a synchronous post drops the pending one, as for the panels that read the codes back.
TEST(ParamBinding, BoundListenerHearsEachDeliveryAsATypedCall)
{
    struct Post
    {
        uint32_t code;
        bool synchronous;
        uint32_t detail;
    };
    struct Case
    {
        const char* name;
        std::vector<Post> posts;
        std::vector<std::string> want;
    };
    // An action is written as its code and then its detail, so "acted 12 1" is PickerAction with
    // 1. In the merged steps DoubleClick, code 9, replaces StepUp. In the last row both are heard,
    // because the synchronous post is delivered before the second one is made.
    const Case cases[] = {
        { "turned", { { ValueChanged, false, 0 } }, { "value" } },
        { "clicked", { { ButtonClicked, true, 1 } }, { "value" } },
        { "picker command", { { PickerAction, true, 1 } }, { "acted 12 1" } },
        { "typed", { { ValueTyped, false, 7 } }, { "acted 10 7" } },
        { "merged steps", { { StepUp, false, 0 }, { DoubleClick, false, 0 } }, { "acted 9 0" } },
        { "cancel after a turn", { { ValueChanged, false, 0 }, { EditCancelled, false, 0 } }, { "acted 0 0" } },
        { "synchronous drops pending",
          { { ValueChanged, false, 0 }, { ContextMenuRequested, true, 0 } },
          { "acted 13 0" } },
        { "synchronous then posted",
          { { Activated, true, 0 }, { StepDownAlternate, false, 0 } },
          { "acted 1 0", "acted 8 0" } },
    };
    for (const auto& c : cases)
    {
        CountingBinding b;
        buttontest::CallRecorder calls(b);
        for (const auto& post : c.posts)
            b.PostChangeOf(post.code, post.detail, post.synchronous);
        EXPECT_EQ(calls.Flush(), c.want) << c.name;
    }
}

// A value change is heard with the value it was posted with, whatever the widget holds at the delivery, and posts
// merged into one delivery give the last value; a change posted without a value is heard with the widget's own at
// the delivery.
TEST(ParamBinding, ValueChangeIsHeardWithThePostedValue)
{
    struct ValueRecorder : ParamWidgetListener
    {
        std::vector<ParamWireValue> heard;
        void ParamValueChanged(LUMEffectParam&, const ParamWireValue& value) override { heard.push_back(value); }
        void ParamActed(LUMEffectParam&, ParamChangeCode, uint32_t) override {}
    };
    CountingBinding b;
    ValueRecorder listener;
    b.BindListener(&listener);
    // The two posts merge, so only 0.5 is heard, and the position 9 set afterwards must not
    // replace it.
    b.PostValueChange({ ParamWireValue::Kind::Fraction, 0.25f });
    b.PostValueChange({ ParamWireValue::Kind::Fraction, 0.5f });
    b.SetPosition(9);
    b.dispatchPendingMessages();
    // This post carries no value, so position 4, set after it but before the delivery, is what the
    // listener gets, as an index.
    b.PostChangeOf(ValueChanged);
    b.SetPosition(4);
    b.dispatchPendingMessages();
    // The listener is declared after the widget and so is destroyed first; unbinding keeps the
    // widget from holding a pointer to it.
    b.BindListener(nullptr);
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[0].kind, ParamWireValue::Kind::Fraction);
    EXPECT_FLOAT_EQ(listener.heard[0].value, 0.5f);
    EXPECT_EQ(listener.heard[1].kind, ParamWireValue::Kind::Index);
    EXPECT_FLOAT_EQ(listener.heard[1].value, 4.0f);
}

// One listener at a time is bound: binding another moves the calls to it, unbinding stops them, and a panel that
// reads the codes back keeps hearing them all the while.
TEST(ParamBinding, OneListenerIsBoundAtATime)
{
    CountingBinding b;
    buttontest::CallRecorder first(b);
    b.PostChangeOf(ValueChanged, 0, true);
    EXPECT_EQ(first.calls, std::vector<std::string>({ "value" }));

    // Constructing the recorder is what binds it, as the next check shows.
    buttontest::CallRecorder second(b);
    EXPECT_EQ(b.BoundListener(), &second);
    b.PostChangeOf(StepUp, 0, true);
    // Binding the same listener again must not double its calls.
    b.BindListener(&second);
    b.PostChangeOf(Activated, 0, true);
    EXPECT_EQ(first.Flush(), std::vector<std::string>({ "value" })) << "the replaced listener hears nothing more";
    EXPECT_EQ(second.Flush(), std::vector<std::string>({ "acted 5 0", "acted 1 0" })) << "each delivery once";

    b.BindListener(nullptr);
    b.PostChangeOf(ValueChanged, 0, true);
    // The earlier Flush emptied the record, so anything found here would have come after the
    // unbinding.
    EXPECT_TRUE(second.Flush().empty());
}

TEST(ParamBinding, StepAndContextCodes)
{
    CountingBinding b;
    const juce::ModifierKeys none, command(juce::ModifierKeys::commandModifier);
    // In step mode 1 the command key selects the alternate code; mode 2 swaps the two, so there
    // the plain step is the alternate one.
    EXPECT_EQ(b.stepping.StepCode(true, none), (uint32_t) StepUp);
    EXPECT_EQ(b.stepping.StepCode(true, command), (uint32_t) StepUpAlternate);
    b.stepping.stepMode = 2;
    EXPECT_EQ(b.stepping.StepCode(false, none), (uint32_t) StepDownAlternate);
    EXPECT_EQ(b.stepping.StepCode(false, command), (uint32_t) StepDown);

    b.stepping.stepMode = 1;
    // An event is recognised by its time: the second call with time 10 gives 0, while 11 counts as
    // new. With the wheel reversed, the same delta of -1 steps down instead of up.
    EXPECT_EQ(b.stepping.WheelStepCode(-1.0f, none, 10), (uint32_t) StepUp);
    EXPECT_EQ(b.stepping.WheelStepCode(-1.0f, none, 10), 0u) << "a repeated event is ignored";
    b.stepping.wheelReversed = 1;
    EXPECT_EQ(b.stepping.WheelStepCode(-1.0f, none, 11), (uint32_t) StepDown);

    EXPECT_EQ(b.ContextClickCode(), (uint32_t) ContextMenuRequested);
    // ModifierRequested needs both flags. The right click flag is already on in a new widget, so
    // setting this one is enough, and clearing the other brings the context menu code back.
    b.modifierAssignable = 1;
    EXPECT_EQ(b.ContextClickCode(), (uint32_t) ModifierRequested);
    b.rightClickOpensModifier = 0;
    EXPECT_EQ(b.ContextClickCode(), (uint32_t) ContextMenuRequested);
}
