/*
 * Runs a table of parameter replies through effects::ApplyReplyValueRules and checks the integer
 * each one ends up with. Each row becomes a fresh entry and, unless its kind is negative, a
 * definition; command, model, block type and parameter then decide whether the integer is kept,
 * set from a switch, rounded over the range or cut from the value itself.
 */
#include <gtest/gtest.h>
#include "effects/ReplyValueRules.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"

namespace
{
struct RuleCase
{
    const char* what;
    juce::uint32 command;
    int model;
    juce::uint16 effect;
    juce::uint16 parameter;
    int kind; // -1: no definition
    float minimum, maximum;
    int blockType;
    float value;
    int expectedInteger;
};

TEST(ReplyValueRules, IntegerValueFollowsTheParameterKindCommandAndModel)
{
    using namespace comm::CommandIds;
    constexpr int kAmp = kestrel::kBlockTypeAmplifier;
    // A normalized value is spread over the range before rounding: 0.46 over 0 to 10 is 4.6, so 5,
    // and 0.44 over -10 to 0 is -5.6, so -6. The amp level rows skip the range and drop the
    // fraction, so 3.7 gives 3.
    const RuleCase cases[] = {
        { "switch on at half", 9, 16, 5, 7, 13, 0, 1, kAmp, 0.5f, 1 },
        { "switch off below half", 82, 16, 5, 7, 13, 0, 1, kAmp, 0.49f, 0 },
        { "switch on a live read keeps its integer", kReadValue, 16, 5, 7, 13, 0, 1, kAmp, 0.9f, -7 },
        { "switch read with its name keeps its integer", kGetValue, 16, 5, 7, 13, 0, 1, kAmp, 0.9f, -7 },
        { "rounded kind takes the nearest step of its range", 9, 16, 5, 7, 2, 0, 10, kAmp, 0.46f, 5 },
        { "rounded kind rounds away from zero below it", 9, 16, 5, 7, 11, -10, 0, kAmp, 0.44f, -6 },
        { "kind 14 is rounded when read with its name", kGetValue, 16, 5, 7, 14, 0, 4, kAmp, 0.5f, 2 },
        { "kind 14 keeps its integer otherwise", 9, 16, 5, 7, 14, 0, 4, kAmp, 0.5f, -7 },
        { "amp level read with its name is the value", kGetValue, 16, 58, 128, 2, 0, 10, kAmp, 3.7f, 3 },
        { "amp level on model 17 too", kGetValue, 17, 58, 128, 2, 0, 10, kAmp, 3.7f, 3 },
        { "amp level on another model is rounded", kGetValue, 18, 58, 128, 2, 0, 10, kAmp, 0.37f, 4 },
        { "parameter 128 of another block type is rounded", kGetValue, 16, 58, 128, 2, 0, 10, 3, 0.37f, 4 },
        { "a shunt's parameter 128 is rounded (the effect model gives a shunt no block type)", kGetValue, 16, 1024, 128,
          2, 0, 10, -1, 0.37f, 4 },
        { "no definition leaves it", 9, 16, 5, 7, -1, 0, 1, kAmp, 0.9f, -7 },
        { "other kinds leave it", 9, 16, 5, 7, 0, 0, 1, kAmp, 0.9f, -7 },
    };
    for (const auto& c : cases)
    {
        comm::ParamValueEntry entry;
        entry.effectId = c.effect;
        entry.parameterId = c.parameter;
        entry.value = c.value;
        // No row computes -7, so finding it afterwards means the rules left the integer alone.
        entry.integerValue = -7;
        const comm::ParamDefinitionInfo definition { c.kind, c.minimum, c.maximum, 0 };
        effects::ApplyReplyValueRules(c.command, c.model, c.kind < 0 ? nullptr : &definition, c.blockType, entry);
        EXPECT_EQ(entry.integerValue, c.expectedInteger) << c.what;
        EXPECT_FLOAT_EQ(entry.value, c.value) << c.what << ": the value stays as received";
    }
}
}
