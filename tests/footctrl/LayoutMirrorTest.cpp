#include "footctrl/editor/LayoutMirror.h"
#include <gtest/gtest.h>
#include <cstring>

using namespace footctrl;

namespace
{
// A reply's data area holding two eleven-byte display texts.
std::array<char, 32> DisplayData(const char* tap, const char* hold)
{
    std::array<char, 32> data {};
    std::strncpy(data.data(), tap, 11);
    std::strncpy(data.data() + 11, hold, 11);
    return data;
}

bool ApplyDisplays(LayoutMirror& mirror, int sw, const char* tap, const char* hold)
{
    const auto data = DisplayData(tap, hold);
    return mirror.ApplyTextReply(199, static_cast<std::uint16_t>(fcparam::LcdTexts(sw)), tap, data.data(),
                                 static_cast<int>(data.size()));
}
}

// The first cycle asks for the nine names, the twelve displays and the current layout's twelve ring colours, in
// that order; values awaiting their answer are not asked for again until their time-out.
TEST(LayoutMirror, CycleAsksInOrderAndOnlyForWhatIsDue)
{
    LayoutMirror mirror;
    mirror.SelectLayout(2);
    const auto first = mirror.TakeDueRequests(1000, false);
    ASSERT_EQ(first.size(), 9u + 12u + 12u);
    EXPECT_EQ(first[0], (FcRequest { true, 199, 1944 }));
    EXPECT_EQ(first[8], (FcRequest { true, 199, 1944 + 32 * 8 }));
    EXPECT_EQ(first[9], (FcRequest { true, 199, 5603 }));
    EXPECT_EQ(first[20], (FcRequest { true, 199, 5614 }));
    EXPECT_EQ(first[21], (FcRequest { false, 199, static_cast<std::uint16_t>(fcparam::RingColour(2, 0)) }));
    EXPECT_EQ(first[32], (FcRequest { false, 199, static_cast<std::uint16_t>(fcparam::RingColour(2, 11)) }));

    EXPECT_TRUE(mirror.TakeDueRequests(1500, false).empty()) << "everything still awaits its answer";
    EXPECT_EQ(mirror.TakeDueRequests(1500, true).size(), first.size()) << "a full pass asks again";

    ASSERT_TRUE(ApplyDisplays(mirror, 3, "Scene 3", ""));
    const auto answered = mirror.TakeDueRequests(4400, false);
    ASSERT_EQ(answered.size(), 1u) << "an answered value is due again; the others wait out their 3000 ms";
    EXPECT_EQ(answered[0], (FcRequest { true, 199, 5606 }));
    EXPECT_EQ(mirror.TakeDueRequests(4600, false).size(), first.size() - 1) << "the timed-out ones";
}

// A reply for a layout no longer shown changes nothing: a ring colour names its layout, a display text is of
// the layout that was shown when it was asked for.
TEST(LayoutMirror, RepliesOfAnotherLayoutChangeNothing)
{
    LayoutMirror mirror;
    mirror.TakeDueRequests(10, true);
    mirror.SelectLayout(1);
    EXPECT_FALSE(ApplyDisplays(mirror, 4, "Scene 5", "")) << "asked for while layout 1 showed";
    EXPECT_EQ(mirror.GetSwitch(4).lcd.replyCount, 0u);
    EXPECT_FALSE(mirror.ApplyValueReply(199, static_cast<std::uint16_t>(fcparam::RingColour(0, 4)), 1));
    EXPECT_EQ(mirror.GetSwitch(4).ringColour.replyCount, 0u);

    mirror.TakeDueRequests(20, true);
    EXPECT_TRUE(ApplyDisplays(mirror, 4, "Tuner", "Tap Tempo"));
    EXPECT_EQ(mirror.GetSwitch(4).lcd.text, "Tuner");
    EXPECT_EQ(mirror.GetSwitch(4).lcd.secondText, "Tap Tempo");
    EXPECT_TRUE(mirror.ApplyValueReply(199, static_cast<std::uint16_t>(fcparam::RingColour(1, 4)), 1));
    EXPECT_EQ(mirror.GetSwitch(4).ringColour.value, 1);
    EXPECT_FALSE(mirror.ApplyValueReply(200, static_cast<std::uint16_t>(fcparam::RingColour(1, 4)), 2));
}

TEST(LayoutMirror, LayoutNamesAndClampedLayouts)
{
    LayoutMirror mirror;
    mirror.SelectLayout(12);
    EXPECT_EQ(mirror.GetLayout(), 8);
    mirror.SelectLayout(-5);
    EXPECT_EQ(mirror.GetLayout(), 0);
    EXPECT_TRUE(mirror.ApplyTextReply(199, 1944 + 32 * 3, "Solo", nullptr, 0));
    EXPECT_EQ(mirror.GetLayoutName(3).text, "Solo");
    EXPECT_FALSE(mirror.ApplyTextReply(199, 1944 + 32 * 3 + 1, "olo", nullptr, 0)) << "not a name's first character";
    EXPECT_FALSE(mirror.ApplyTextReply(199, 2232, "1", nullptr, 0));
}

// The display texts: eleven bytes each, ending early at a zero byte, unprintable bytes shown as spaces.
TEST(LayoutMirror, DisplayTextsSplitAtElevenBytes)
{
    struct Case
    {
        std::vector<char> data;
        const char* tap;
        const char* hold;
    };
    const Case cases[] = {
        { { 'A', 'B', 0, 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'C', 0 }, "AB", "C" },
        { { 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l',
            'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w' },
          "abcdefghijk",
          "lmnopqrstuv" },
        { { 'X', '\x07', 'Y' }, "X Y", "" },
        { {}, "", "" },
    };
    for (const auto& entry : cases)
    {
        juce::String tap, hold;
        LayoutMirror::SplitLcdTexts(entry.data.data(), static_cast<int>(entry.data.size()), tap, hold);
        EXPECT_EQ(tap, entry.tap);
        EXPECT_EQ(hold, entry.hold);
    }
}
