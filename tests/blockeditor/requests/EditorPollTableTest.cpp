/*
 * Pins down which request fetches the value behind each control of the block editor. PolledValueOf
 * takes the block shown, the control's own effect and parameter, and whether it is a drop-down,
 * and returns a command together with the ids it applies to. The last test covers the choice for
 * secondary values and the block types that use block data. These are plain lookups, so the tests
 * share only the constants below.
 */
#include <gtest/gtest.h>
#include "blockeditor/requests/EditorPollTable.h"

namespace
{
using namespace blockeditor::requests;

// These are effect ids, not block types. BlockTypeOfEffect turns one into the other, as with id
// 1024, which is type 6.
constexpr juce::uint16 kGlobal = 1;
constexpr juce::uint16 kControllers = 2;
constexpr juce::uint16 kModifier = 3;
constexpr juce::uint16 kAmp = 58;
constexpr juce::uint16 kCabinet = 62;
constexpr juce::uint16 kToneMatch = 170;
constexpr juce::uint16 kSceneMidi = 190;
constexpr juce::uint16 kIrPlayer = 195;
constexpr juce::uint16 kFootController = 199;
constexpr juce::uint16 kDrive = 66;

TEST(EditorPollTable, EachBindingGetsTheCommandOfItsBlockTypeAndParameter)
{
    struct Case
    {
        juce::uint16 effectId;
        juce::uint16 paramId;
        bool dropDownChoice;
        ValueRequest expected;
    };
    // Several rows sit on either side of a limit: kCabinet gets a request for 105 but not for 106,
    // whether or not it is a drop-down. For kDrive 5 the flag decides, giving Command27 for a
    // drop-down and Command26 otherwise. Some parameters override the flag: kGlobal 134 gets
    // Command27 without being a drop-down, while kGlobal 133 and kAmp 128 get Command26 although
    // they are.
    const Case cases[] = {
        { kCabinet, 105, false, ValueRequest::Command26 },
        { kCabinet, 106, false, ValueRequest::NoRequest },
        { kCabinet, 106, true, ValueRequest::NoRequest },
        { kIrPlayer, 19, true, ValueRequest::Command27 },
        { kIrPlayer, 20, false, ValueRequest::NoRequest },
        { kControllers, 177, false, ValueRequest::Command26 },
        { kControllers, 178, false, ValueRequest::NoRequest },
        { kToneMatch, 22, false, ValueRequest::NoRequest },
        { kFootController, 6516, false, ValueRequest::Command26 },
        { kFootController, 6517, true, ValueRequest::NoRequest },
        { kModifier, 0, false, ValueRequest::Command27 },
        { kModifier, 1, false, ValueRequest::Command26 },
        { kGlobal, 96, false, ValueRequest::Command27 },
        { kGlobal, 134, false, ValueRequest::Command27 },
        { kGlobal, 901, false, ValueRequest::Command27 },
        { kGlobal, 1286, false, ValueRequest::Command27 },
        { kGlobal, 1317, false, ValueRequest::Command27 },
        { kGlobal, 133, true, ValueRequest::Command26 },
        { kGlobal, 902, false, ValueRequest::Command26 },
        { kGlobal, 1318, false, ValueRequest::Command26 },
        { kSceneMidi, 256, false, ValueRequest::Command27 },
        { kSceneMidi, 257, true, ValueRequest::NoRequest },
        { kAmp, 128, true, ValueRequest::Command26 },
        { kAmp, 127, true, ValueRequest::Command27 },
        { kDrive, 5, true, ValueRequest::Command27 },
        { kDrive, 5, false, ValueRequest::Command26 },
        { kDrive, kNoParameter, false, ValueRequest::NoRequest },
    };
    for (const auto& c : cases)
    {
        // The block shown is kAmp in every case, so a lookup that used it in place of the
        // control's own effect would fail.
        const auto value = PolledValueOf(kAmp, c.effectId, c.paramId, c.dropDownChoice);
        EXPECT_EQ(value.command, c.expected) << c.effectId << "/" << c.paramId << " drop-down " << c.dropDownChoice;
        // The ids come back as given even when the command is NoRequest.
        EXPECT_EQ(value.effectId, c.effectId);
        EXPECT_EQ(value.paramId, c.paramId);
    }
}

TEST(EditorPollTable, BindingWithoutAnEffectAsksForTheBlockShown)
{
    // Effect 0 means that the control names none, so the block shown takes its place in the result
    // too. Parameter 106 is then past the limit of 105 for kCabinet.
    const auto value = PolledValueOf(kCabinet, 0, 106, false);
    EXPECT_EQ(value.effectId, kCabinet);
    EXPECT_EQ(value.command, ValueRequest::NoRequest) << "the limits follow the block shown";
    EXPECT_EQ(PolledValueOf(kAmp, 0, 10, false).command, ValueRequest::Command26);
    EXPECT_EQ(BlockTypeOfEffect(1024), 6) << "shunts";
}

TEST(EditorPollTable, SecondaryValuesAndBlockData)
{
    // Command26 needs both 11 and true; changing either one gives Command27.
    EXPECT_EQ(SecondaryRequestFor(11, true), ValueRequest::Command26);
    EXPECT_EQ(SecondaryRequestFor(11, false), ValueRequest::Command27);
    EXPECT_EQ(SecondaryRequestFor(10, true), ValueRequest::Command27);

    // The second list holds direct neighbours of the first, such as 27 between 26 and 28, so a
    // rule widened to a range would fail.
    const int withBlockData[] = { 2, 7, 26, 28, 31, 33, 49, 54, 55, 59, 60 };
    const int without[] = { 0, 1, 3, 6, 27, 29, 30, 32, 50, 53, 56, 61 };
    for (const int type : withBlockData)
        EXPECT_TRUE(UsesBlockData(type)) << type;
    for (const int type : without)
        EXPECT_FALSE(UsesBlockData(type)) << type;
}
}
