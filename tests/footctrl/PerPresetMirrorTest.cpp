#include "footctrl/perpreset/PerPresetMirror.h"
#include <gtest/gtest.h>

using namespace footctrl;

namespace
{
constexpr std::uint16_t kLayouts = 199;
constexpr std::uint16_t kPresetFc = 200;

bool Asks(const std::vector<FcRequest>& requests, bool text, std::uint16_t effectId, int parameterId)
{
    return std::find(requests.begin(), requests.end(),
                     FcRequest { text, effectId, static_cast<std::uint16_t>(parameterId) })
           != requests.end();
}
}

// Each view asks only for what it shows: the Overrides view the 9 names and 108 rows (type texts of effect 199,
// override values of effect 200), the Definitions view the 24 switches' captions and rings.
TEST(PerPresetMirror, EachViewAsksForWhatItShows)
{
    PerPresetMirror mirror;
    const auto overrides = mirror.TakeDueRequests(PerPresetMirror::View::Overrides, 1000, false);
    EXPECT_EQ(overrides.size(), 9u + 3u * 108u);
    EXPECT_TRUE(Asks(overrides, true, kLayouts, 1944 + 32 * 8));
    EXPECT_TRUE(Asks(overrides, true, kLayouts, 107));
    EXPECT_TRUE(Asks(overrides, true, kLayouts, 215));
    EXPECT_TRUE(Asks(overrides, false, kPresetFc, 960));
    EXPECT_TRUE(Asks(overrides, false, kPresetFc, 1067));
    EXPECT_FALSE(Asks(overrides, false, kPresetFc, 1069));

    const auto definitions = mirror.TakeDueRequests(PerPresetMirror::View::Definitions, 1000, false);
    EXPECT_EQ(definitions.size(), 5u * 24u);
    for (const int p : { 0, 23, 24, 47, 216, 239, 240, 263 })
        EXPECT_TRUE(Asks(definitions, true, kPresetFc, p)) << p;
    EXPECT_TRUE(Asks(definitions, false, kPresetFc, 1092));
    EXPECT_FALSE(Asks(definitions, false, kPresetFc, 960));
}

// A value asked for is not asked again until its reply comes or its request times out; a forced pass asks for
// everything.
TEST(PerPresetMirror, PendingValuesWaitUnlessForced)
{
    PerPresetMirror mirror;
    using View = PerPresetMirror::View;
    ASSERT_FALSE(mirror.TakeDueRequests(View::Definitions, 1000, false).empty());
    EXPECT_TRUE(mirror.TakeDueRequests(View::Definitions, 1500, false).empty());
    mirror.ApplyValueReply(kPresetFc, 1069 + 4, 3);
    const auto afterReply = mirror.TakeDueRequests(View::Definitions, 2000, false);
    ASSERT_EQ(afterReply.size(), 1u);
    EXPECT_TRUE(Asks(afterReply, false, kPresetFc, 1069 + 4));
    EXPECT_EQ(mirror.TakeDueRequests(View::Definitions, 2100, true).size(), 120u);
    EXPECT_EQ(mirror.TakeDueRequests(View::Definitions, 2100 + 3001, false).size(), 120u) << "timed out";
}

// Replies land where their parameter says, and report what changed; others are ignored.
TEST(PerPresetMirror, RepliesLandOnTheirRows)
{
    using Kind = PerPresetMirror::Change::Kind;
    struct Case
    {
        bool text;
        std::uint16_t effectId;
        int parameterId;
        int value;
        Kind kind;
        int index;
    };
    const Case cases[] = {
        { true, kLayouts, 1944, 0, Kind::LayoutName, 0 },
        { true, kLayouts, 1950, 0, Kind::LayoutName, 0 },
        { true, kLayouts, 1944 + 32 * 8 + 31, 0, Kind::LayoutName, 8 },
        { true, kLayouts, 13, 0, Kind::OverrideRow, 13 },
        { true, kLayouts, 108 + 107, 0, Kind::OverrideRow, 107 },
        { true, kPresetFc, 5, 0, Kind::Switch, 5 },
        { true, kPresetFc, 263, 0, Kind::Switch, 23 },
        { false, kPresetFc, 960 + 14, 1, Kind::OverrideRow, 14 },
        { false, kPresetFc, 1092, 2, Kind::Switch, 23 },
        { false, kPresetFc, 1068, 0, Kind::None, 0 },
        { true, kLayouts, 2240, 0, Kind::None, 0 },
        { false, 1, 960, 0, Kind::None, 0 },
        { true, kPresetFc, 432, 0, Kind::None, 0 },
    };
    for (const auto& c : cases)
    {
        PerPresetMirror mirror;
        const auto id = static_cast<std::uint16_t>(c.parameterId);
        const auto change = c.text ? mirror.ApplyTextReply(c.effectId, id, c.value, "x")
                                   : mirror.ApplyValueReply(c.effectId, id, c.value);
        EXPECT_EQ(change.kind, c.kind) << c.effectId << "/" << c.parameterId;
        if (c.kind != Kind::None)
        {
            EXPECT_EQ(change.index, c.index) << c.effectId << "/" << c.parameterId;
        }
    }
}

// Overrides are signed 16-bit: 0xFFFF is none, and the type text joins the layout switch's category and
// function texts.
TEST(PerPresetMirror, OverridesAreSignedAndRowsReadTheirTypes)
{
    PerPresetMirror mirror;
    mirror.ApplyValueReply(kPresetFc, 960, 0xFFFF);
    mirror.ApplyValueReply(kPresetFc, 961, 1);
    EXPECT_EQ(mirror.GetRow(0).overrideValue.value, -1);
    EXPECT_EQ(mirror.GetRow(1).overrideValue.value, 1);
    EXPECT_EQ(mirror.RowTypeText(1), "");
    mirror.ApplyTextReply(kLayouts, 1, 3, " Scene ");
    mirror.ApplyTextReply(kLayouts, 109, 0, "Select ");
    EXPECT_EQ(mirror.RowTypeText(1), "Scene, Select");
    EXPECT_EQ(OverrideChoiceText(-1), "None");
    EXPECT_EQ(OverrideChoiceText(1), "PP# 2");
    EXPECT_EQ(OverrideChoiceText(24), "None");
}

// "Copy All Overrides" copies only once all 108 have been read; "Clear All" is 108 sets of -1 on 960 to 1067 and
// "Paste All" writes the copy back in the same order.
TEST(PerPresetMirror, CopyClearAndPasteAllOverrides)
{
    PerPresetMirror mirror;
    for (int slot = 0; slot < 107; ++slot)
        mirror.ApplyValueReply(kPresetFc, static_cast<std::uint16_t>(960 + slot), slot % 24);
    EXPECT_FALSE(mirror.CopyOverrides().has_value()) << "one never read";
    mirror.ApplyValueReply(kPresetFc, 1067, 0xFFFF);
    const auto copied = mirror.CopyOverrides();
    ASSERT_TRUE(copied.has_value());
    EXPECT_EQ((*copied)[5], 5);
    EXPECT_EQ((*copied)[107], -1);

    const auto cleared = PerPresetMirror::ClearOverrideSets();
    ASSERT_EQ(cleared.size(), 108u);
    for (size_t i = 0; i < cleared.size(); ++i)
    {
        EXPECT_EQ(cleared[i].parameterId, 960 + i);
        EXPECT_EQ(cleared[i].value, -1);
    }
    const auto pasted = PerPresetMirror::PasteOverrideSets(*copied);
    ASSERT_EQ(pasted.size(), 108u);
    EXPECT_EQ(pasted[30].parameterId, 990);
    EXPECT_EQ(pasted[30].value, 6);

    mirror.ForgetPreset();
    EXPECT_FALSE(mirror.CopyOverrides().has_value()) << "another preset's overrides are read again";
}

// A switch's tap category turning to the looper has the next Definitions pass read the tap function's value list
// once (command 28), after its function; a first reading of 8, another category or a repeated 8 does not.
TEST(PerPresetMirror, TapCategoryTurnedToTheLooperRereadsTheFunctionList)
{
    using View = PerPresetMirror::View;
    struct Case
    {
        const char* what;
        int first, second;
        bool rereads;
    };
    const Case cases[] = {
        { "Scene to Looper", 3, 8, true },
        { "Looper read twice", 8, 8, false },
        { "Looper to Scene", 8, 3, false },
        { "None to Bank", 0, 1, false },
    };
    const FcRequest listOfSwitch4 { false, kPresetFc, 24 + 4, true };
    for (const auto& c : cases)
    {
        PerPresetMirror mirror;
        mirror.ApplyTextReply(kPresetFc, 4, c.first, "first");
        mirror.ApplyTextReply(kPresetFc, 4, c.second, "second");
        std::uint32_t now = 1000;
        const auto pass = mirror.TakeDueRequests(View::Overrides, now, true);
        EXPECT_EQ(std::count(pass.begin(), pass.end(), listOfSwitch4), 0) << c.what << ": not in the Overrides view";
        const auto definitions = mirror.TakeDueRequests(View::Definitions, now += 100, true);
        const auto list = std::find(definitions.begin(), definitions.end(), listOfSwitch4);
        EXPECT_EQ(list != definitions.end(), c.rereads) << c.what;
        if (list != definitions.end())
        {
            EXPECT_EQ(*(list - 1), (FcRequest { true, kPresetFc, 24 + 4 })) << c.what << ": after the function";
        }
        const auto next = mirror.TakeDueRequests(View::Definitions, now += 100, true);
        EXPECT_EQ(std::count(next.begin(), next.end(), listOfSwitch4), 0) << c.what << ": once";
    }
}
