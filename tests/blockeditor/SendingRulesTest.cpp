/*
 * Table-driven checks of the rules that turn an edit into a command number and a value for the
 * device. Control values, pseudo-parameters, steps, typed numbers and pitch texts each have a test
 * that feeds rows of inputs to one function and compares the result. No editor or device is set up
 * and nothing is shared, so the tests may run in any order.
 */
#include "blockeditor/ParamSender.h"
#include "blockeditor/ParamSending.h"
#include <gtest/gtest.h>

namespace blockeditor
{

TEST(SendingRules, ControlValuesBecomeCommandAndValue)
{
    struct Case
    {
        WireValue wire;
        std::uint32_t command;
        float value;
    };
    const Case cases[] = {
        { WireValueOf({ ParamWireValue::Kind::Fraction, 0.5f }), 82, 0.5f },
        { WireValueOf({ ParamWireValue::Kind::Fraction, 1.0f }), 82, 1.0f },
        { WireValueOf({ ParamWireValue::Kind::Index, 7.0f }), 9, 7.0f },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.wire.command, c.command);
        EXPECT_FLOAT_EQ(c.wire.value, c.value);
    }
}

TEST(SendingRules, PseudoParametersGoToTheirActionsAtTheirBounds)
{
    struct Case
    {
        int blockType;
        std::uint16_t paramId;
        PseudoAction action;
    };
    // Rows pair a number just below a bound with the bound itself, so a threshold moved by one
    // fails: for block type 10, 142 gives None and 143 gives AmpHook. Block type 2 has an upper
    // end as well, with 65520 to 65523 routed and 65524 not. The last row shows that a high number
    // alone does not route; the block type has to match.
    const Case cases[] = {
        { 10, 142, PseudoAction::None },
        { 10, 143, PseudoAction::AmpHook },
        { 11, 106, PseudoAction::None },
        { 11, 107, PseudoAction::CabHook },
        { 8, 20, PseudoAction::None },
        { 8, 21, PseudoAction::GraphicEqHook },
        { 55, 20, PseudoAction::None },
        { 55, 21, PseudoAction::CabPicker },
        { 38, 46, PseudoAction::TapLearn },
        { 38, 65520, PseudoAction::TapLearnReset },
        { 38, 45, PseudoAction::None },
        { 2, 65519, PseudoAction::None },
        { 2, 65520, PseudoAction::SceneValuesAll },
        { 2, 65523, PseudoAction::SceneValuesAll },
        { 2, 65524, PseudoAction::None },
        { 57, 1525, PseudoAction::None },
        { 57, 1526, PseudoAction::PresetFcModesAll },
        { 51, 21, PseudoAction::None },
        { 51, 22, PseudoAction::ActionButton },
        { 53, 257, PseudoAction::None },
        { 53, 258, PseudoAction::MidiBlockTest },
        { 1, 14657, PseudoAction::None },
        { 1, 14658, PseudoAction::GlobalScale },
        { 12, 65000, PseudoAction::None },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoutePseudoParameter(c.blockType, c.paramId), c.action) << c.blockType << "/" << c.paramId;
}

TEST(SendingRules, StepsUseTheShiftStepOnlyWithShiftOrOnSynthShifts)
{
    struct Case
    {
        int blockType;
        std::uint16_t paramId;
        bool up, normalStep;
        std::uint32_t command;
    };
    // For block type 12, normalStep picks between 12/13 and the Shift pair 10/11, the lower number
    // of each pair going up. Block type 31 takes the Shift pair for parameters 3, 14 and 32 even
    // with normalStep true, while its parameter 4 steps like any other.
    const Case cases[] = {
        { 12, 3, true, true, 12 }, { 12, 3, false, true, 13 },  { 12, 3, true, false, 10 }, { 12, 3, false, false, 11 },
        { 31, 3, true, true, 10 }, { 31, 14, false, true, 11 }, { 31, 32, true, true, 10 }, { 31, 4, true, true, 12 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepCommand(c.blockType, c.paramId, c.up, c.normalStep), c.command)
            << c.blockType << "/" << c.paramId;
}

TEST(SendingRules, TypedNumbersFollowTheirCases)
{
    const TypedDefinition none;
    const TypedDefinition percent { true, 5, 0.0f };
    const TypedDefinition level { true, 6, 0.0f };
    const TypedDefinition scaled { true, 1, 10.0f };
    struct Case
    {
        int blockType;
        std::uint16_t paramId;
        float number;
        TypedDefinition definition;
        bool firmware31;
        TypedOutcome::Kind kind;
        std::uint32_t command;
        float value;
    };
    // The definition decides the conversion. With percent, 5 becomes 0.5 and 25 is held at 1.0.
    // With level, -6 becomes 10^(-6/20), about 0.501187, but goes out as typed when firmware31 is
    // set. With scaled, 40 / 10 gives 4. Block type 2 with 65524 lies one past the range routed to
    // SceneValuesAll and is stored locally as 0.5.
    const Case cases[] = {
        { 34, 6, 3.0f, none, false, TypedOutcome::Send, 82, 0.53f },
        { 34, 9, -50.0f, none, false, TypedOutcome::Send, 82, 0.0f },
        { 12, 4, 25.0f, percent, false, TypedOutcome::Send, 82, 1.0f },
        { 12, 4, 5.0f, percent, false, TypedOutcome::Send, 82, 0.5f },
        { 12, 4, -6.0f, level, false, TypedOutcome::Send, 9, 0.501187f },
        { 12, 4, -6.0f, level, true, TypedOutcome::Send, 9, -6.0f },
        { 12, 4, 40.0f, scaled, false, TypedOutcome::Send, 9, 4.0f },
        { 12, 4, 40.0f, none, false, TypedOutcome::Send, 9, 40.0f },
        { 2, 65524, 50.0f, none, false, TypedOutcome::StoreLocal, 0, 0.5f },
        { 1, 65521, 3.0f, none, false, TypedOutcome::StoreLocal, 0, 3.0f },
        { 1, 1334, 0.0f, none, false, TypedOutcome::DeviceName, 0, 0.0f },
        { 51, 22, 1.0f, none, false, TypedOutcome::ActionButton, 0, 1.0f },
        { 23, 5, 7.9f, none, false, TypedOutcome::PitchHarmony, 9, 7.9f },
        { 56, 1944, 0.0f, none, false, TypedOutcome::LayoutName, 9, 0.0f },
        { 1, 14657, 2.0f, none, false, TypedOutcome::Send, 9, 2.0f },
    };
    for (const auto& c : cases)
    {
        const auto out = ResolveTypedValue(c.blockType, c.paramId, c.number, c.definition, c.firmware31);
        EXPECT_EQ(out.kind, c.kind) << c.blockType << "/" << c.paramId << " " << c.number;
        EXPECT_EQ(out.command, c.command) << c.blockType << "/" << c.paramId << " " << c.number;
        // A tolerance is needed because expected values such as 0.501187 are rounded decimals.
        EXPECT_NEAR(out.value, c.value, 1e-4) << c.blockType << "/" << c.paramId << " " << c.number;
    }
}

TEST(SendingRules, PitchHarmonyMatchesTheLeadingInteger)
{
    juce::StringArray texts;
    for (int i = -24; i <= 24; ++i)
        texts.add(juce::String(i) + " st");
    // The fraction is cut off, not rounded: 7.9 looks for 7 and finds "7 st" at index 31 of the 49
    // texts. Without a match, a number above the range gives the last index, 48, and one below it
    // gives 0, as does an empty list.
    EXPECT_EQ(PitchHarmonyIndex(7.9f, texts), texts.indexOf("7 st"));
    EXPECT_EQ(PitchHarmonyIndex(25.0f, texts), texts.size() - 1) << "past the end: the last";
    EXPECT_EQ(PitchHarmonyIndex(-30.0f, texts), 0);
    EXPECT_EQ(PitchHarmonyIndex(3.0f, {}), 0);
}
}
