#include "EmulatorTestSupport.h"

using namespace emutest;

namespace
{
class FootControllerLayouts : public ::testing::Test
{
protected:
    // The mini-display texts of a switch as the device reports them: two 11-byte fields.
    std::pair<juce::String, juce::String> LcdTexts(int sw)
    {
        const auto reply = Ask(device, 26, 199, static_cast<uint32_t>(5603 + sw));
        EXPECT_EQ(reply.status, 0u);
        const auto field = [&](uint32_t offset) {
            juce::String text;
            for (uint32_t i = offset; i < offset + 11 && i < reply.payloadLength && reply.payload[i] != 0; ++i)
                text += juce::String::charToString(static_cast<juce::juce_wchar>(reply.payload[i]));
            return text;
        };
        return { field(0), field(11) };
    }

    emulator::KestrelEmulator device;
};
}

// A new device's layout 1 shows its scene, tuner, tempo and looper switches; the texts follow the layout named
// in 5602 and each switch's function and value.
TEST_F(FootControllerLayouts, DisplaysFollowTheReportedLayoutAndTheSwitchFunctions)
{
    struct Case
    {
        int sw;
        const char* tap;
    };
    const Case factory[] = {
        { 0, "Scene 1" }, { 3, "Scene 4" }, { 8, "Tuner" }, { 9, "Tap Tempo" }, { 11, "Play/Stop" }
    };
    for (const auto& entry : factory)
        EXPECT_EQ(LcdTexts(entry.sw).first, entry.tap) << "switch " << entry.sw + 1;
    EXPECT_EQ(LcdTexts(0).second, "");
    EXPECT_EQ(PayloadText(Ask(device, 26, 199, 1944)), "Scenes and Looper");
    EXPECT_EQ(PayloadText(Ask(device, 26, 199, 1944 + 32 * 8)), "Layout 9");

    // Layout 2's switch 4 becomes Scene Select 3 with a hold of Looper Reverse; layout 1 still shows its own.
    const uint32_t layout = 1, sw = 3;
    Ask(device, 9, 199, sw + 12 * layout, Bits(3.0f));
    Ask(device, 9, 199, 108 + sw + 12 * layout, Bits(0.0f));
    Ask(device, 9, 199, 324 + 6 * sw + 72 * layout, Bits(3.0f));
    Ask(device, 9, 199, 972 + sw + 12 * layout, Bits(8.0f));
    Ask(device, 9, 199, 1080 + sw + 12 * layout, Bits(2.0f));
    EXPECT_EQ(LcdTexts(3).first, "Scene 4");
    EXPECT_EQ(Ask(device, 9, 199, 5602, Bits(1.0f)).status, 0u);
    EXPECT_EQ(LcdTexts(3), std::make_pair(juce::String("Scene 3"), juce::String("Reverse")));
    EXPECT_EQ(LcdTexts(0).first, "--") << "an unassigned switch";
}

// Switch values are signed; the category lists name the fourteen categories.
TEST_F(FootControllerLayouts, ValuesAreSignedAndTheCategoriesNamed)
{
    EXPECT_EQ(Ask(device, 9, 199, 324, Bits(-3.0f)).status, 0u);
    EXPECT_EQ(static_cast<int32_t>(Ask(device, 27, 199, 324).arg3), -3);
    EXPECT_EQ(static_cast<int32_t>(Ask(device, 27, 199, 0).arg3), 3) << "layout 1, switch 1: Scene";
    for (const uint32_t first : { 0u, 972u })
    {
        EXPECT_EQ(PayloadText(Ask(device, 31, 199, first, 3)), "Scene");
        EXPECT_EQ(PayloadText(Ask(device, 31, 199, first, 13)), "Song Section");
        EXPECT_NE(Ask(device, 31, 199, first, 14).status, 0u) << "no category 14";
    }
}

// A per-preset switch's tap or hold function reports a definition while its category is the looper, whether that
// category is catalogued (PP# 1) or a plain number (the others); no other category's list is kept.
TEST_F(FootControllerLayouts, PerPresetFunctionsDefineTheLoopersList)
{
    struct Case
    {
        uint32_t categoryParam, functionParam;
        float category;
        bool defined;
    };
    const Case cases[] = {
        { 0, 24, 8.0f, true },  { 5, 29, 8.0f, true },  { 216 + 2, 240 + 2, 8.0f, true },
        { 0, 24, 3.0f, false }, { 6, 30, 3.0f, false }, { 216 + 3, 240 + 3, 0.0f, false },
    };
    for (const auto& c : cases)
    {
        ASSERT_EQ(Ask(device, 9, 200, c.categoryParam, Bits(c.category)).status, 0u);
        EXPECT_EQ(Ask(device, 28, 200, c.functionParam).status == 0, c.defined) << c.functionParam << " " << c.category;
    }
    EXPECT_NE(Ask(device, 28, 200, 48).status, 0u) << "a display label";
}

// Each foot controller's shown layout (2237-2240) and view (5648-5651) are held as the editor sends them, one more
// than the layout (1-9) or view (1-4): a new device holds 1, and the last layout and view are kept as sent.
TEST_F(FootControllerLayouts, ControllersHoldTheShownLayoutAndViewPlusOne)
{
    struct Case
    {
        uint32_t firstParam;
        float last;
    };
    const Case cases[] = { { 2237, 9.0f }, { 5648, 4.0f } };
    for (const auto& c : cases)
        for (uint32_t controller = 0; controller < 4; ++controller)
        {
            const uint32_t param = c.firstParam + controller;
            EXPECT_EQ(static_cast<int32_t>(Ask(device, 27, 199, param).arg3), 1) << param;
            ASSERT_EQ(Ask(device, 9, 199, param, Bits(c.last)).status, 0u) << param;
            EXPECT_EQ(static_cast<int32_t>(Ask(device, 27, 199, param).arg3), static_cast<int32_t>(c.last)) << param;
        }
}
