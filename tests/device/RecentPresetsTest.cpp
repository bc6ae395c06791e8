#include "device/recent/MostRecentPresetList.h"
#include <gtest/gtest.h>

namespace
{
using device::MostRecentPresetList;

MostRecentPresetList ListOf(std::initializer_list<juce::uint32> presets, int maximum = 10)
{
    MostRecentPresetList list;
    list.maximumLength = maximum;
    for (const auto preset : presets)
        list.entries.add(preset);
    return list;
}

TEST(RecentPresets, AddingPutsThePresetFirstWithoutRepeats)
{
    struct Case
    {
        std::initializer_list<juce::uint32> before;
        juce::uint32 added;
        juce::Array<juce::uint32> after;
    };
    const Case cases[] = { { {}, 3, { 3 } },
                           { { 12, 5, 7 }, 5, { 5, 12, 7 } },
                           { { 12, 5, 7 }, 12, { 12, 5, 7 } },
                           { { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }, 10, { 10, 0, 1, 2, 3, 4, 5, 6, 7, 8 } } };
    for (const auto& c : cases)
    {
        auto list = ListOf(c.before);
        list.Add(c.added);
        EXPECT_EQ(list.entries, c.after) << c.added;
    }
}

TEST(RecentPresets, AMaximumBelowOneBecomesOne)
{
    auto list = ListOf({ 4, 8 }, 0);
    list.Add(9);
    EXPECT_EQ(list.entries, juce::Array<juce::uint32>({ 9 }));
    EXPECT_EQ(list.maximumLength, 1);
}

TEST(RecentPresets, TheStoredFormRoundTrips)
{
    const auto list = ListOf({ 12, 5, 7 });
    EXPECT_EQ(list.ToSetting(), "12,5,7,");
    EXPECT_EQ(ListOf({}).ToSetting(), "");
    MostRecentPresetList restored;
    restored.FromSetting(list.ToSetting());
    EXPECT_EQ(restored.entries, list.entries);
}

TEST(RecentPresets, AStoredFormIsReadDefensively)
{
    MostRecentPresetList list;
    list.maximumLength = 3;
    list.FromSetting(" 4, x,-2,4,,99999999999, 6,8,9,");
    EXPECT_EQ(list.entries, juce::Array<juce::uint32>({ 4, 6, 8 }));
}
}
