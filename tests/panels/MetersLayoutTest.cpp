#include "panels/meters/MetersLayout.h"
#include <gtest/gtest.h>

using namespace panels::meters;

namespace
{
MeterGroupShape FourPairs(int titleWidth, bool firstHasOneMeter = false)
{
    MeterGroupShape shape;
    shape.pairs = { { true, !firstHasOneMeter }, { true, true }, { true, true }, { true, true } };
    shape.titleWidth = titleWidth;
    shape.toggle = { 0, 0, 34, 20 };
    return shape;
}
}

TEST(MetersLayout, StandardGroupsMakeThePanel788By416)
{
    const auto layout = LayOutMeters({ FourPairs(80, true), FourPairs(90), FourPairs(60), FourPairs(70) });
    EXPECT_EQ(layout.size, juce::Point<int>(788, 416));
    const auto& analogIn = layout.groups[0];
    EXPECT_EQ(analogIn.width, 340);
    ASSERT_EQ(analogIn.pairs.size(), 4u);
    EXPECT_EQ(*analogIn.pairs[0].meter1, juce::Rectangle<int>(24 + 42 - 16 - 10, 56, 20, 120)) << "INST alone";
    EXPECT_FALSE(analogIn.pairs[0].meter2.has_value());
    EXPECT_EQ(*analogIn.pairs[1].meter1, juce::Rectangle<int>(24 + 138 - 32 - 10, 56, 20, 120));
    EXPECT_EQ(*analogIn.pairs[1].meter2, juce::Rectangle<int>(24 + 138 - 10, 56, 20, 120));
    EXPECT_EQ(analogIn.pairs[1].label2, juce::Rectangle<int>(24 + 138 - 24, 180, 48, 16));
    EXPECT_EQ(analogIn.title, juce::Rectangle<int>(24 + (340 - 80 - 44) / 2, 16, 80, 28));
    EXPECT_EQ(*analogIn.toggle, juce::Point<int>(24 + 108 + 80 + 10, 16 + 4));
    EXPECT_EQ(layout.groups[1].title.getY(), 16);
    EXPECT_EQ(layout.groups[1].pairs[0].meter1->getX(), 424 + 42 - 32 - 10) << "the second column";
    EXPECT_EQ(layout.groups[3].pairs[0].meter1->getY(), 260) << "the second row";
}

TEST(MetersLayout, AWideTitleWidensItsGroupButNotItsMeters)
{
    const auto layout = LayOutMeters({ FourPairs(400), MeterGroupShape {}, MeterGroupShape {}, MeterGroupShape {} });
    EXPECT_EQ(layout.groups[0].width, 444);
    EXPECT_EQ(layout.groups[0].title.getX(), 24);
    EXPECT_EQ(layout.groups[0].pairs[1].meter2->getX(), 24 + 138 - 10);
    EXPECT_EQ(layout.size, juce::Point<int>(444 + 48, 220 + 16)) << "one row, one column";
}

TEST(MetersLayout, EmptyGroupsAreLeftOut)
{
    MeterGroupShape oneRow;
    oneRow.pairs = { { true, true } };
    oneRow.titleWidth = 20;
    const auto layout = LayOutMeters({ MeterGroupShape {}, oneRow, MeterGroupShape {}, MeterGroupShape {} });
    EXPECT_EQ(layout.groups[0].width, 0);
    EXPECT_EQ(layout.groups[1].width, 52);
    EXPECT_EQ(layout.groups[1].pairs[0].meter1->getX(), 24 + 42 - 32 - 10) << "column 1 moves left";
    EXPECT_EQ(layout.size, juce::Point<int>(24 + 52 + 24, 236));
}
