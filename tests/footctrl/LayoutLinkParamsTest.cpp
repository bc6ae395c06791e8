#include "footctrl/dialogs/LayoutLinkParams.h"
#include <gtest/gtest.h>

// A layout's switch links through the Foot Controller block, 108 parameters a controller and 12 a layout apart; a
// per-preset switch through the Preset FC block, 24 a controller apart.
TEST(LayoutLinkParams, EachLinkHasItsParameter)
{
    using footctrl::LinkKind;
    struct Case
    {
        LinkKind kind;
        int controller, layout, switchIndex;
        juce::uint16 effectId, paramId;
    };
    const Case cases[] = {
        { LinkKind::TapLayout, 0, 0, 0, 199, 4730 },  { LinkKind::TapLayout, 1, 0, 0, 199, 4838 },
        { LinkKind::TapLayout, 3, 0, 0, 199, 5054 },  { LinkKind::TapLayout, 0, 8, 11, 199, 4837 },
        { LinkKind::TapLayout, 0, 0, 3, 199, 4733 },  { LinkKind::HoldLayout, 0, 0, 0, 199, 5162 },
        { LinkKind::TapView, 0, 0, 0, 199, 5653 },    { LinkKind::HoldView, 3, 0, 0, 199, 6409 },
        { LinkKind::HoldView, 3, 8, 11, 199, 6516 },  { LinkKind::TapLayout, 0, -1, 0, 200, 1093 },
        { LinkKind::TapLayout, 1, -1, 0, 200, 1117 }, { LinkKind::HoldLayout, 0, -1, 23, 200, 1212 },
        { LinkKind::TapView, 0, -1, 0, 200, 1333 },   { LinkKind::HoldView, 3, -1, 0, 200, 1501 },
        { LinkKind::HoldView, 3, -1, 23, 200, 1524 },
    };
    for (const auto& c : cases)
    {
        const auto param = footctrl::LayoutLinkParam(c.kind, c.controller, c.layout, c.switchIndex);
        EXPECT_EQ(param.effectId, c.effectId) << c.paramId;
        EXPECT_EQ(param.paramId, c.paramId) << c.effectId;
    }
    EXPECT_EQ(footctrl::LayoutLinksTitle(0, 0), "Layout Links : Layout 1 Switch 1");
    EXPECT_EQ(footctrl::LayoutLinksTitle(8, 11), "Layout Links : Layout 9 Switch 12");
    EXPECT_EQ(footctrl::LayoutLinksTitle(-1, 0), "Layout Links : Per-Preset Switch 1");
}

// A layout link is "--" (0) or one of the nine layouts; a view link one of two views, with no choice for 0.
TEST(LayoutLinkParams, ChoicesCarryTheirValuesAndNumberedPrefixes)
{
    const auto layouts = footctrl::LayoutLinkChoices();
    ASSERT_EQ(layouts.texts.size(), 10);
    ASSERT_EQ(layouts.values.size(), 10);
    ASSERT_EQ(layouts.prefixes.size(), 10);
    EXPECT_EQ(layouts.texts[0], "--");
    EXPECT_EQ(layouts.values[0], 0);
    EXPECT_EQ(layouts.texts[3], "Layout 3");
    EXPECT_EQ(layouts.values[3], 3);
    EXPECT_EQ(layouts.prefixes[0], "01  ");
    EXPECT_EQ(layouts.prefixes[9], "10  ");

    const auto views = footctrl::ViewLinkChoices();
    EXPECT_EQ(views.texts, juce::StringArray({ "View 1", "View 2" }));
    EXPECT_EQ(views.values, juce::Array<int>({ 1, 2 }));
    EXPECT_EQ(views.prefixes, juce::StringArray({ "1  ", "2  " }));
}
