#include "comm/wire/CommandIds.h"
#include "effects/EffectManager.h"
#include "setlists/perform/PerformRecords.h"
#include <gtest/gtest.h>

using namespace setlists;

// Each slot's five parameters, per-preset on effect 201 and global on effect 1.
TEST(PerformRecords, SlotParameters)
{
    struct Case
    {
        std::uint32_t slot;
        bool global;
        std::uint16_t effect;
        std::array<std::uint16_t, 5> ids;
    };
    const Case cases[] = {
        { 0, false, 201, { 0, 10, 20, 30, 190 } },
        { 9, false, 201, { 9, 19, 29, 174, 334 } },
        { 0, true, 1, { 7148, 7158, 7168, 7178, 7338 } },
        { 9, true, 1, { 7157, 7167, 7177, 7322, 7482 } },
    };
    for (const auto& c : cases)
    {
        const auto ids = PerformSlotIdsOf(c.slot, c.global);
        EXPECT_EQ(ids.effectId, c.effect) << c.slot << " " << c.global;
        EXPECT_EQ(ids.parameters, c.ids) << c.slot << " " << c.global;
    }
}

// A slot shows a widget only for the three kinds with a target block and parameter.
TEST(PerformRecords, WhatShowsAWidget)
{
    EXPECT_TRUE(ShowsPerformWidget(PerformKnob, 58, 3));
    EXPECT_TRUE(ShowsPerformWidget(PerformDropDown, 58, 0));
    EXPECT_TRUE(ShowsPerformWidget(PerformToggle, 58, 3));
    EXPECT_FALSE(ShowsPerformWidget(PerformToggle, 58, 65535));
    EXPECT_FALSE(ShowsPerformWidget(PerformKnob, 0, 3));
    EXPECT_FALSE(ShowsPerformWidget(PerformNone, 58, 3));
    EXPECT_FALSE(ShowsPerformWidget(5, 58, 3));
}

// Captions keep printable ASCII up to 16 characters; an edit writes all 16 positions, 0 past the end.
TEST(PerformRecords, Captions)
{
    EXPECT_EQ(CleanCaption("Amp 1\tDrive\x01"), "Amp 1Drive");
    EXPECT_EQ(CleanCaption("ABCDEFGHIJKLMNOPQRS"), "ABCDEFGHIJKLMNOP");
    const auto characters = CaptionCharacters("Gain");
    EXPECT_EQ(characters[0], static_cast<float>('G'));
    EXPECT_EQ(characters[3], static_cast<float>('n'));
    for (size_t k = 4; k < characters.size(); ++k)
        EXPECT_EQ(characters[k], 0.0f) << k;
}

// What a widget's change code sends: value changes by widget kind, steps with the type-31 exceptions, the
// reset without merging, and nothing for the modifier request.
TEST(PerformRecords, ChangeCodesToCommands)
{
    const ParamWireValue fraction { ParamWireValue::Kind::Fraction, 0.25f };
    const ParamWireValue index { ParamWireValue::Kind::Index, 3.0f };
    struct Case
    {
        const char* what;
        PerformTarget target;
        std::uint32_t code;
        ParamWireValue wire;
        std::optional<std::uint32_t> command;
        float value;
    };
    const Case cases[] = {
        { "knob turned", { 10, 3, PerformKnob }, ValueChanged, fraction, 82, 0.25f },
        { "drop-down chosen", { 10, 3, PerformDropDown }, ValueChanged, index, 9, 3.0f },
        { "toggle of another parameter", { 10, 5, PerformToggle }, ButtonClicked, fraction, 82, 0.25f },
        { "step up", { 10, 3, PerformKnob }, StepUp, fraction, 10, 0.0f },
        { "coarse step up", { 10, 3, PerformKnob }, StepUpAlternate, fraction, 12, 0.0f },
        { "coarse step up, type 31 parameter 14", { 31, 14, PerformKnob }, StepUpAlternate, fraction, 10, 0.0f },
        { "step down", { 10, 3, PerformKnob }, StepDown, fraction, 11, 0.0f },
        { "coarse step down", { 10, 3, PerformKnob }, StepDownAlternate, fraction, 13, 0.0f },
        { "coarse step down, type 31 parameter 32", { 31, 32, PerformKnob }, StepDownAlternate, fraction, 11, 0.0f },
        { "reset", { 10, 3, PerformKnob }, DoubleClick, fraction, 15, 0.0f },
        { "modifier request", { 10, 3, PerformKnob }, ModifierRequested, fraction, std::nullopt, 0.0f },
    };
    for (const auto& c : cases)
    {
        const auto request = PerformChangeRequest(c.target, 58, c.code, c.wire);
        ASSERT_EQ(request.has_value(), c.command.has_value()) << c.what;
        if (!request)
            continue;
        EXPECT_EQ(request->commandId, *c.command) << c.what;
        EXPECT_FLOAT_EQ(request->value, c.value) << c.what;
        EXPECT_EQ(request->effectId, 58) << c.what;
        EXPECT_EQ(request->parameterId, c.target.parameterId) << c.what;
    }
}

namespace
{
// An effect model that knows one decibel parameter (divisor 2) and one display-kind-5 parameter.
class TypedValueEffects : public effects::EffectManager
{
public:
    TypedValueEffects()
    {
        m_decibels = std::make_shared<effects::ParamDefinition>(1);
        effects::ParamInfo decibels;
        decibels.typeWord = 6u << 4;
        decibels.third = 2.0f;
        m_decibels->SetInfo(decibels);
        m_fraction = std::make_shared<effects::ParamDefinition>(2);
        effects::ParamInfo fraction;
        fraction.typeWord = 5u << 4;
        m_fraction->SetInfo(fraction);
    }
    std::shared_ptr<effects::ParamDefinition> FindParamDef(std::uint32_t, std::uint32_t paramId) const override
    {
        return paramId == 1 ? m_decibels : paramId == 2 ? m_fraction : nullptr;
    }
    bool ParseDefinitionReply(std::uint16_t, std::uint16_t, const void*, std::size_t) override { return false; }
    bool FormatValue(std::uint32_t, const effects::ParamNameSource*, juce::String&) const override { return false; }

private:
    std::shared_ptr<effects::ParamDefinition> m_decibels, m_fraction;
};
}

// A typed value goes out by block type, then by the parameter's display kind and the firmware.
TEST(PerformRecords, TypedValues)
{
    TypedValueEffects effects;
    struct Case
    {
        const char* what;
        PerformTarget target;
        float typed;
        bool firmware31;
        std::uint32_t command;
        float value;
    };
    const Case cases[] = {
        { "-6 dB before firmware 31", { 10, 1, PerformKnob }, -6.0f, false, 9, 0.501187f },
        { "-6 dB from firmware 31", { 10, 1, PerformKnob }, -6.0f, true, 9, -3.0f },
        { "type 34 parameter 7", { 34, 7, PerformKnob }, 0.0f, false, 82, 0.5f },
        { "display kind 5", { 10, 2, PerformKnob }, 4.0f, false, 82, 0.4f },
        { "display kind 5 above the range", { 10, 2, PerformKnob }, 40.0f, false, 82, 1.0f },
        { "no definition", { 10, 9, PerformKnob }, 7.0f, false, 9, 7.0f },
    };
    for (const auto& c : cases)
    {
        const auto request = PerformTypedRequest(c.target, 58, c.typed, &effects, c.firmware31);
        EXPECT_EQ(request.commandId, c.command) << c.what;
        EXPECT_NEAR(request.value, c.value, 1e-4f) << c.what;
    }
}

// After a bulk change nothing is polled for 2000 ms; polls then run once per interval.
TEST(PerformRecords, HoldOffAndInterval)
{
    PerformPollGate gate;
    EXPECT_FALSE(gate.IsHoldingOff(0));
    gate.StartHoldOff(1000);
    EXPECT_TRUE(gate.IsHoldingOff(1000));
    EXPECT_TRUE(gate.IsHoldingOff(2999));
    EXPECT_FALSE(gate.IsHoldingOff(3000));
    EXPECT_FALSE(gate.IsBusy());

    EXPECT_TRUE(gate.TakePoll(3000, 300));
    EXPECT_FALSE(gate.TakePoll(3300, 300));
    EXPECT_TRUE(gate.TakePoll(3301, 300));
}
