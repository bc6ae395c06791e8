/*
 * Pins down how raw device data becomes what the block editor shows: unit codes from value texts,
 * analyzer counts and levels, curve points, list indices and the panel's reaction to status codes.
 * The rules are free functions called directly with their inputs, so the tests need no fixture or
 * device and share no state. The table tests stream the row's input into the failure message, so a
 * failing row names itself.
 */
#include "blockeditor/ValueRules.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace blockeditor
{

TEST(ValueRules, UnitIsTheFirstUnitTextFoundInAnyCase)
{
    // 0 stands for no unit: a text without one ("Sine") and an empty text both give it. "12.0 ms"
    // and "12 MS" must agree on 4.
    const std::pair<const char*, std::uint32_t> cases[] = {
        { "12.0 ms", 4 }, { "12 MS", 4 },       { "50 %", 5 },   { "Sine", 0 }, { "-6.0 dB", 1 },
        { "440 Hz", 2 },  { "1.5 sec", 3 },     { "90 deg", 6 }, { "5 ct", 7 }, { "100 pF", 8 },
        { "3 cm", 10 },   { "64 samples", 14 }, { "", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnitFromValueText(c.first), c.second) << c.first;
}

TEST(ValueRules, AnalyzerCountsAreClampedToWhatArrivedAndFits)
{
    // The size index announces 32 << index values, and the result is the smallest of that, the
    // number received and the room available. Index 2 announces 128, but 64 arrived, so 64 is the
    // answer.
    EXPECT_EQ(RtaValueCount(0, 64, 1024), 32);
    EXPECT_EQ(RtaValueCount(2, 64, 1024), 64) << "fewer values received than announced";
    EXPECT_EQ(RtaValueCount(5, 2000, 1024), 1024);
    EXPECT_EQ(RtaValueCount(5, 2000, 4096), 1024);
    // 32 << 6 would be 2048 and would fit both limits here, so the 0 comes from refusing the
    // index, not from clamping.
    EXPECT_EQ(RtaValueCount(6, 4096, 4096), 0) << "a size index past the largest is refused";
    EXPECT_EQ(RtaValueCount(31, 4096, 4096), 0) << "no shift overflow";
    // A negative received count must not come through as a negative result.
    EXPECT_EQ(RtaValueCount(1, -5, 1024), 0);
}

TEST(ValueRules, AnalyzerLevelsSpanMinus110To10Decibels)
{
    EXPECT_FLOAT_EQ(RtaLevel(1e-12f), 0.0f);
    // Zero and negative inputs have no logarithm, so they must land on the bottom of the scale
    // instead of giving infinity or NaN.
    EXPECT_FLOAT_EQ(RtaLevel(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(RtaLevel(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(RtaLevel(10.0f), 1.0f);
    EXPECT_FLOAT_EQ(RtaLevel(1000.0f), 1.0f);
    // 1.0 is 0 dB, which lies 110 dB above the floor of a 120 dB span: 110 / 120 = 0.917.
    EXPECT_NEAR(RtaLevel(1.0f), 110.0f / 120.0f, 1e-6);
}

TEST(ValueRules, DeviceStatusCodesEnableAndDisableThePanel)
{
    struct Case
    {
        std::uint32_t code;
        // enabled counts only where setsEnabled is true; the other rows leave the panel as it was
        // and expect enabled to stay false. Code 74 shows that clearing and requesting can happen
        // without touching the panel.
        bool setsEnabled, enabled, cancel, clear, request;
    };
    const Case cases[] = {
        { 3, true, false, false, false, false },    { 4, true, true, false, false, false },
        { 15, true, false, false, false, false },   { 16, true, true, false, false, false },
        { 65, true, false, false, false, false },   { 66, true, true, false, true, false },
        { 25, true, false, true, false, false },    { 26, true, true, false, false, true },
        { 44, true, true, false, false, true },     { 74, false, false, false, true, true },
        { 115, true, false, false, false, false },  { 116, true, true, false, false, false },
        { 1, true, true, false, false, false }, // a failed operation ends the wait
        { 24, false, false, false, false, false },  { 68, false, false, false, false, false },
        { 999, false, false, false, false, false },
    };
    for (const auto& c : cases)
    {
        const auto r = ReactionToStatus(c.code);
        EXPECT_EQ(r.setsEnabled, c.setsEnabled) << c.code;
        EXPECT_EQ(r.enabled, c.enabled) << c.code;
        EXPECT_EQ(r.cancelPending, c.cancel) << c.code;
        EXPECT_EQ(r.clearBlockInfo, c.clear) << c.code;
        EXPECT_EQ(r.requestBlockValues, c.request) << c.code;
    }
}

TEST(ValueRules, CabNameAndDefinitionEndsReachThePickerAndTheAmpInfo)
{
    struct Case
    {
        std::uint32_t code;
        CabPickerReopen cabPicker;
        bool refreshAmpInfo;
        bool enables;
    };
    // Every code here also sets the panel's enabled state, so the table has no column for
    // setsEnabled and the loop expects it to be true.
    const Case cases[] = {
        { 22, CabPickerReopen::KeepingState, false, true }, { 82, CabPickerReopen::AfterImport, false, true },
        { 21, CabPickerReopen::None, false, false },        { 81, CabPickerReopen::None, false, false },
        { 8, CabPickerReopen::None, true, true },           { 16, CabPickerReopen::None, true, true },
        { 15, CabPickerReopen::None, false, false },
    };
    for (const auto& c : cases)
    {
        const auto r = ReactionToStatus(c.code);
        EXPECT_EQ(r.cabPicker, c.cabPicker) << c.code;
        EXPECT_EQ(r.refreshAmpInfo, c.refreshAmpInfo) << c.code;
        EXPECT_TRUE(r.setsEnabled) << c.code;
        EXPECT_EQ(r.enabled, c.enables) << c.code;
    }
}

TEST(ValueRules, RepliesOfCabNumbersAndLooperStatesGiveTheirOwnIndex)
{
    struct Case
    {
        int blockType;
        std::uint16_t paramId;
        const char* text;
        float value;
        int expected;
    };
    // Cab numbers in the text count from one, so "12" gives 11. Type 50 cuts the value down, 2.7
    // to 2. The letters of 23/107 match semitones above C: D is 2, B is 11, and "H" gives -1
    // rather than the fallback.
    const Case cases[] = {
        { 11, 4, "12", 0.1f, 11 },  { 11, 7, "1 Legacy", 0.0f, 0 }, { 11, 8, "12", 0.1f, 3 },
        { 50, 8, "", 2.7f, 2 },     { 50, 12, "", 1.0f, 1 },        { 50, 10, "", 2.7f, 3 },
        { 12, 4, "5", 0.5f, 3 },    { 23, 107, "D", 0.2f, 2 },      { 23, 107, "B", 1.0f, 11 },
        { 23, 107, "H", 0.5f, -1 }, { 23, 64, "+2", 0.2f, 3 },
    };
    // The last argument, 3, is the index handed back for a parameter without a rule of its own,
    // such as 50/10.
    for (const auto& c : cases)
        EXPECT_EQ(ReplyValueIndex(c.blockType, c.paramId, c.text, c.value, 3), c.expected)
            << c.blockType << "/" << c.paramId;
}

// A curve reply holds one little-endian float per point: every point the reply carries is a level, in order.
TEST(ValueRules, CurveLevelsAreEveryFloatOfTheReply)
{
    for (const int count : { 128, 40, 1 })
    {
        std::vector<float> sent(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            sent[static_cast<size_t>(i)] = 0.01f * static_cast<float>(i) - 0.6f;
        std::vector<std::uint8_t> bytes(sent.size() * 4);
        for (size_t i = 0; i < sent.size(); ++i)
        {
            std::uint32_t bits = 0;
            // Copies the float's bit pattern; the loop below then writes it lowest byte first, so
            // the test data is little-endian on any host.
            std::memcpy(&bits, &sent[i], 4);
            for (size_t b = 0; b < 4; ++b)
                bytes[i * 4 + b] = static_cast<std::uint8_t>(bits >> (8 * b));
        }
        const auto levels = CurveLevelsFromReply(bytes.data(), count);
        ASSERT_EQ(levels.size(), sent.size()) << count;
        // Exact comparison is right here: the bits are only moved, never recalculated.
        for (size_t i = 0; i < sent.size(); ++i)
            EXPECT_EQ(levels[i], sent[i]) << "point " << i << " of " << count;
    }
    // No data and a count of zero each give an empty result on their own, even when the other
    // argument is usable.
    EXPECT_TRUE(CurveLevelsFromReply(nullptr, 128).empty());
    EXPECT_TRUE(CurveLevelsFromReply(std::vector<std::uint8_t>(8).data(), 0).empty());
}
}
