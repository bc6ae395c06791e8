/*
 * Runs ParamSender against a conversation whose sets are read back from the wire, and checks the
 * command, address and value of each set and whether it can be undone. SenderWidget supplies
 * whatever the sender asks a widget for, so each test chooses its input by setting fields. The
 * list from wire.Sets() keeps growing, also during undo and redo, so the tests check sets by
 * position first and call ParamsUndone last.
 */
#include "blockeditor/ParamSender.h"
#include "HeldValues.h"
#include "WireParamSets.h"
#include "effects/EffectTypes.h"
#include <gtest/gtest.h>
#include <vector>

namespace blockeditor
{
namespace
{
constexpr juce::uint16 kAmpEffect = 58;

using blockeditortest::HeldValues;
using blockeditortest::WireParamSets;

// The public fields are what the overrides return. A test can therefore change the wire value or
// the text field between two sends of the same widget.
class SenderWidget : public LUMEffectParam_Impl
{
public:
    void UpdateNameLabel() override {}
    ParamWireValue GetWireValue() override { return wire; }
    bool HasValueField() const override { return hasField; }
    void GetValueFieldText(juce::String& out) override { out = fieldText; }

    ParamWireValue wire;
    bool hasField = false;
    juce::String fieldText;
};

// The sender works on a plain conversation; what it asks for is read where the engine sent it.
class ParamSenderSets : public ::testing::Test
{
protected:
    HeldValues held;
    WireParamSets wire { held };
    juce::UndoManager undo;
    ParamSender sender { *wire.conversation, undo };
    SenderWidget widget;

    // The ASSERT leaves only this helper. The calling test goes on, so a missing set shows as one
    // failure for each index.
    void ExpectSet(size_t index, juce::uint16 effectId, juce::uint16 paramId, juce::uint32 command, float value)
    {
        const auto sets = wire.Sets();
        ASSERT_LT(index, sets.size());
        const auto& set = sets[index];
        EXPECT_EQ(set.effectId, effectId);
        EXPECT_EQ(set.parameterId, paramId);
        EXPECT_EQ(set.commandId, command);
        EXPECT_FLOAT_EQ(set.value, value);
    }
    // Undoes every step recorded: the parameters the undos set, latest step first (one for each undoable set). Each
    // step is then done again and sets its parameter once more, oldest first: an undoable set reaches the device as
    // its step performs.
    std::vector<juce::uint16> ParamsUndone()
    {
        // Sets from here on were caused by undoing; the earlier ones are the test's own sends.
        const auto sent = wire.Sets().size();
        while (undo.undo())
        {
        }
        const auto undone = wire.Sets();
        std::vector<juce::uint16> params;
        for (auto i = sent; i < undone.size(); ++i)
            params.push_back(undone[i].parameterId);

        // Redo runs oldest first, so its list must be the undo list reversed: steps on 4 and then
        // 9 undo as 9, 4 and redo as 4, 9. Afterwards the history is fully redone again.
        while (undo.redo())
        {
        }
        const auto redone = wire.Sets();
        std::vector<juce::uint16> paramsRedone;
        for (auto i = undone.size(); i < redone.size(); ++i)
            paramsRedone.push_back(redone[i].parameterId);
        EXPECT_EQ(paramsRedone, std::vector<juce::uint16>(params.rbegin(), params.rend()))
            << "each step done again sets its parameter";
        return params;
    }
};
}

TEST_F(ParamSenderSets, AWidgetsWireValueGoesOutWithItsCommand)
{
    widget.paramId = 4;
    // The kind of value selects the command: a fraction goes out as kSetValueAsPanel and an index
    // as kSetValue, with the number unchanged.
    widget.wire = { ParamWireValue::Kind::Fraction, 0.25f };
    sender.SendValue(kAmpEffect, widget, widget.wire);
    widget.wire = { ParamWireValue::Kind::Index, 3.0f };
    sender.SendValue(kAmpEffect, widget, widget.wire);
    ASSERT_EQ(wire.Sets().size(), 2u);
    ExpectSet(0, kAmpEffect, 4, comm::CommandIds::kSetValueAsPanel, 0.25f);
    ExpectSet(1, kAmpEffect, 4, comm::CommandIds::kSetValue, 3.0f);
    EXPECT_EQ(ParamsUndone(), (std::vector<juce::uint16> { 4, 4 }));
}

TEST_F(ParamSenderSets, StepsResetsAndTheSwitchSetTheirParameters)
{
    const auto* amp = effects::FindBlockTypeInfo(effects::EffectIdToBlockType(kAmpEffect));
    ASSERT_NE(amp, nullptr);
    widget.paramId = 4;
    widget.secondaryParamId = 9;
    widget.SetSecondaryState(1);
    // The two flags select the step command: true, true gives kStepUp, and false, false further
    // down gives kStepDownShift.
    sender.Step(kAmpEffect, widget, true, true);
    sender.Reset(kAmpEffect, widget);
    sender.SendSecondary(kAmpEffect, widget);
    widget.paramId = static_cast<juce::uint16>(amp->paramCount); // past the block's parameters: the secondary steps
    sender.Step(kAmpEffect, widget, false, false);
    // With the main parameter out of range and no secondary one, neither call below has anything
    // to address. Six calls therefore give four sets.
    widget.secondaryParamId = kNoParam;
    sender.SendSecondary(kAmpEffect, widget);
    sender.Step(kAmpEffect, widget, true, true);

    ASSERT_EQ(wire.Sets().size(), 4u);
    ExpectSet(0, kAmpEffect, 4, comm::CommandIds::kStepUp, 0.0f);
    ExpectSet(1, kAmpEffect, 4, comm::CommandIds::kResetValue, 0.0f);
    ExpectSet(2, kAmpEffect, 9, comm::CommandIds::kSetValue, 1.0f);
    ExpectSet(3, kAmpEffect, 9, comm::CommandIds::kStepDownShift, 0.0f);
    // Latest first: the secondary's step and switch on 9, then the reset and the step on 4.
    EXPECT_EQ(ParamsUndone(), (std::vector<juce::uint16> { 9, 9, 4, 4 }));
}

TEST_F(ParamSenderSets, TypedNumbersGoOutAsResolved)
{
    widget.paramId = 5;
    const juce::StringArray harmonies { "-12", "0", "+7" };
    sender.SendTyped(kAmpEffect, kAmpEffect, widget, { TypedOutcome::Send, comm::CommandIds::kSetValueAsPanel, 0.5f },
                     0.0f, {});
    // A harmony is sent as its place in the list and not as the typed number: 7 matches "+7" at
    // index 2, so 2.0 goes out.
    sender.SendTyped(kAmpEffect, kAmpEffect, widget, { TypedOutcome::PitchHarmony, comm::CommandIds::kSetValue, 7.0f },
                     7.0f, harmonies);
    // A StoreLocal outcome sends nothing, so three calls leave two sets.
    sender.SendTyped(kAmpEffect, kAmpEffect, widget, { TypedOutcome::StoreLocal, 0, 1.0f }, 1.0f, {});
    ASSERT_EQ(wire.Sets().size(), 2u);
    ExpectSet(0, kAmpEffect, 5, comm::CommandIds::kSetValueAsPanel, 0.5f);
    ExpectSet(1, kAmpEffect, 5, comm::CommandIds::kSetValue, 2.0f);
    EXPECT_EQ(ParamsUndone(), (std::vector<juce::uint16> { 5, 5 }));
}

TEST_F(ParamSenderSets, ALayoutNameGoesOutCharacterByCharacterOnlyFromATextField)
{
    constexpr juce::uint16 kLayoutBlock = 200;
    widget.paramId = 1944;
    widget.fieldText = " Ab ";
    const TypedOutcome layoutName { TypedOutcome::LayoutName, comm::CommandIds::kSetValue, 0.0f };
    // The name is addressed to the second id, the layout's block, and not to the widget's own
    // effect.
    sender.SendTyped(kAmpEffect, kLayoutBlock, widget, layoutName, 0.0f, {});
    EXPECT_TRUE(wire.Sets().empty()) << "a widget without a text field sends no name";

    widget.hasField = true;
    sender.SendTyped(kAmpEffect, kLayoutBlock, widget, layoutName, 0.0f, {});
    // The field text " Ab " is trimmed to "Ab". A name always fills 32 parameters, one for each
    // character, from 1944 to 1944 + 31 = 1975, and the places after the text are sent as 0 so
    // that nothing of a longer old name remains.
    ASSERT_EQ(wire.Sets().size(), 32u);
    ExpectSet(0, kLayoutBlock, 1944, comm::CommandIds::kSetValue, static_cast<float>('A'));
    ExpectSet(1, kLayoutBlock, 1945, comm::CommandIds::kSetValue, static_cast<float>('b'));
    ExpectSet(31, kLayoutBlock, 1975, comm::CommandIds::kSetValue, 0.0f);
    EXPECT_TRUE(ParamsUndone().empty()) << "a layout name is not undone";
}
}
