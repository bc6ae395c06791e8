/*
 * Pins down rules that depend on block type, parameter number, firmware version and device model
 * by calling them directly with literal values, without an editor or a device. The table tests
 * make one call per row, so a changed rule is covered by rows on both sides of its limit. The tap
 * tests feed a learner a series of millisecond times and compare the whole list of settings that
 * comes back.
 */
#include "blockeditor/DeviceBlockRules.h"
#include "blockeditor/paramactions/TapLearner.h"
#include <gtest/gtest.h>

using blockeditor::PageReaction;

namespace blockrulestest
{
// Stands for no parameter in the expected columns; 0 cannot, because several rows expect parameter
// 0 itself.
constexpr juce::uint16 kNone = 0xFFFF;

TEST(TypeParameters, FollowTheFirmwareAndModel)
{
    struct Case
    {
        juce::uint16 effectId;
        int blockType, selector, model, major, minor;
        juce::uint16 typeParam, selectorParam;
    };
    // Several rows come in pairs around the version where an answer changes: block type 14 expects
    // type parameter 0 at 17.0 but 114 at 17.1, while its selector stays 0. Major and minor are
    // whole numbers, so a minor of 1 is what the row comments write as .01.
    const Case cases[] = {
        { 58, 10, 0, 16, 33, 2, 0, 0 }, // any other block: the table's selector
        { 0, 10, 0, 16, 33, 2, kNone, kNone }, // nothing edited
        { 1030, 6, 0, 16, 33, 2, kNone, kNone }, // a shunt
        { 62, 11, 3, 16, 21, 9, kNone, 3 }, // no cabinet type drop-down before 22
        { 62, 11, 3, 16, 22, 0, 3, 3 },          { 62, 11, 3, 17, 22, 0, kNone, 3 }, // only model 16
        { 70, 14, 0, 16, 17, 0, 0, 0 }, // Multi Delay: the selector up to 17.00
        { 70, 14, 0, 16, 17, 1, 114, 0 }, // ... and 114 from 17.01
        { 70, 14, 0, 16, 18, 0, 114, 0 },        { 71, 15, 0, 16, 17, 1, 90, 0 }, // Plex Delay: 90
        { 100, 33, 0, 16, 17, 0, kNone, 0 }, // Megatap from 17.01
        { 100, 33, 0, 16, 17, 1, 0, 0 },         { 90, 35, 0, 16, 11, 9, kNone, 0 }, // Gate from 12
        { 90, 35, 0, 16, 12, 0, 0, 0 },          { 2, 2, -1, 16, 33, 2, kNone, kNone }, // a block type without selector
    };
    for (const auto& c : cases)
    {
        const auto types = blockeditor::TypeParametersFor(c.effectId, c.blockType, c.selector,
                                                          static_cast<juce::uint8>(c.model), { c.major, c.minor });
        EXPECT_EQ(types.typeParamId, c.typeParam) << c.blockType << " on " << c.major << "." << c.minor;
        EXPECT_EQ(types.selectorParamId, c.selectorParam) << c.blockType << " on " << c.major << "." << c.minor;
    }
}

TEST(TypeParameters, TheAmpFirstPageReadsToneFrom1902)
{
    EXPECT_FALSE(blockeditor::AmpFirstPageIsTone({ 19, 1 }, 10, 0));
    EXPECT_TRUE(blockeditor::AmpFirstPageIsTone({ 19, 2 }, 10, 0));
    // A newer major with a smaller minor must still pass, which a test of the minor alone (0
    // against 2) would get wrong.
    EXPECT_TRUE(blockeditor::AmpFirstPageIsTone({ 20, 0 }, 10, 0));
    EXPECT_FALSE(blockeditor::AmpFirstPageIsTone({ 20, 0 }, 10, 1));
    EXPECT_FALSE(blockeditor::AmpFirstPageIsTone({ 20, 0 }, 11, 0));
}

TEST(PageReactions, FollowTheReplyTable)
{
    struct Case
    {
        // The block's type and the replying type are separate inputs: for block type 2, parameter
        // 0 gives ModifierLabel when type 3 replies and None when type 2 does.
        int blockType, replyType, paramId, major;
        PageReaction reaction;
    };
    const Case cases[] = {
        { 1, 1, 96, 33, PageReaction::CustomScale },
        { 1, 1, 95, 33, PageReaction::None },
        { 2, 3, 0, 33, PageReaction::ModifierLabel },
        { 2, 2, 0, 33, PageReaction::None }, // a Controllers parameter of its own
        { 9, 9, 19, 12, PageReaction::PeqBand5Type },
        { 9, 9, 15, 12, PageReaction::PeqBand1Type },
        { 9, 9, 19, 11, PageReaction::None }, // before firmware 12
        { 10, 10, 140, 33, PageReaction::AmpAutoSpeaker },
        { 10, 10, 120, 16, PageReaction::AmpMonitorMeter },
        { 10, 10, 120, 15, PageReaction::None },
        { 10, 10, 20, 15, PageReaction::AmpPresence },
        { 14, 14, 59, 33, PageReaction::ListText },
        { 14, 14, 61, 33, PageReaction::None },
        { 23, 23, 64, 33, PageReaction::ListText },
        { 23, 23, 70, 33, PageReaction::ListText },
        { 23, 23, 107, 33, PageReaction::ListText },
        { 23, 23, 71, 33, PageReaction::None },
        { 23, 23, 115, 33, PageReaction::PitchFormant },
        { 41, 41, 4, 33, PageReaction::InputImpedance },
        { 46, 46, 18, 33, PageReaction::OutputSceneLevel },
        { 49, 49, 25, 33, PageReaction::OutputSceneLevel },
        { 49, 49, 26, 33, PageReaction::None },
        { 50, 50, 9, 33, PageReaction::LooperPlay },
        { 50, 50, 10, 33, PageReaction::LooperUndo },
        { 50, 50, 15, 33, PageReaction::LooperThreshold },
        { 50, 50, 17, 33, PageReaction::LooperTrim },
        { 53, 53, 63, 33, PageReaction::SceneMidiRow },
        { 53, 53, 64, 33, PageReaction::None },
        { 53, 53, 128, 33, PageReaction::SceneMidiNumber },
        { 53, 53, 255, 33, PageReaction::SceneMidiNumber },
        { 60, 60, 0, 33, PageReaction::NamModel },
        { 60, 60, 1, 33, PageReaction::None },
        { 7, 7, 0, 33, PageReaction::None },
    };
    for (const auto& c : cases)
        EXPECT_EQ(blockeditor::ReactionTo(c.blockType, c.replyType, static_cast<juce::uint16>(c.paramId), c.major),
                  c.reaction)
            << c.blockType << "/" << c.paramId;
}

// Tap times as sent: parameter and seconds, in order.
using Sets = std::vector<std::pair<int, float>>;
// Pairs have a ready-made equality, so one EXPECT_EQ checks the number, order and values of the
// settings. The seconds are compared exactly, which suits 0.5 and 0 but not 0.9.
Sets Flatten(const std::vector<blockeditor::TapLearner::Set>& sets)
{
    Sets out;
    for (const auto& set : sets)
        out.emplace_back(set.paramId, set.seconds);
    return out;
}
// The expected tail of a list: 26 is the last tap parameter, so Cleared(17) has ten zero entries
// and Cleared(20) seven.
Sets Cleared(int from)
{
    Sets out;
    for (int p = from; p <= 26; ++p)
        out.emplace_back(p, 0.0f);
    return out;
}
Sets Join(Sets a, const Sets& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(TapLearner, FourTapsHalfASecondApartGiveHalfSecondTimes)
{
    blockeditor::TapLearner learner;
    const juce::uint32 t0 = 1000000;
    EXPECT_EQ(Flatten(learner.Tap(t0)), Cleared(17));
    // A tap returns all ten parameters again, not just the new one: two taps have one gap, 500 ms,
    // which gives 0.5 s in 17 and zeros in 18 to 26.
    EXPECT_EQ(Flatten(learner.Tap(t0 + 500)), Join({ { 17, 0.5f } }, Cleared(18)));
    EXPECT_EQ(Flatten(learner.Tap(t0 + 1000)), Join({ { 17, 0.5f }, { 18, 0.5f } }, Cleared(19)));
    EXPECT_EQ(Flatten(learner.Tap(t0 + 1500)), Join({ { 17, 0.5f }, { 18, 0.5f }, { 19, 0.5f } }, Cleared(20)));
    EXPECT_EQ(learner.GetTapCount(), 4);
}

TEST(TapLearner, ElevenTapsSetEveryTimeAndATwelfthStartsOver)
{
    blockeditor::TapLearner learner;
    std::vector<blockeditor::TapLearner::Set> last;
    for (juce::uint32 i = 0; i < 11; ++i)
        last = learner.Tap(5000 + 900 * i);
    // Eleven taps have ten gaps, one for each parameter from 17 to 26. The size is settled before
    // the loop, which would check nothing on an empty list.
    ASSERT_EQ(last.size(), 10u);
    for (const auto& set : last)
        EXPECT_FLOAT_EQ(set.seconds, 0.9f) << set.paramId;
    // This tap comes at 14900 ms, only 900 ms after the last, so it is the full list and not a
    // long pause that starts the count again.
    EXPECT_EQ(Flatten(learner.Tap(5000 + 900 * 11)), Cleared(17));
    EXPECT_EQ(learner.GetTapCount(), 1);
}

TEST(TapLearner, AGapOfMoreThanTenSecondsStartsOver)
{
    blockeditor::TapLearner learner;
    learner.Tap(0);
    EXPECT_EQ(Flatten(learner.Tap(12000)), Cleared(17)) << "a 12 s gap is no tap time";
    learner.Tap(12000 + 10000); // exactly 10 s after the first still counts
    EXPECT_EQ(learner.GetTapCount(), 2);
    // Reset returns the same zeros as a first tap does, but leaves the count at 0 instead of 1.
    EXPECT_EQ(Flatten(learner.Reset()), Cleared(17));
    EXPECT_EQ(learner.GetTapCount(), 0);
}
}
