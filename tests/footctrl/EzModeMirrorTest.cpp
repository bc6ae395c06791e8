#include "footctrl/editor/EzModeMirror.h"
#include <gtest/gtest.h>

using namespace footctrl;

namespace
{
std::vector<int> ParameterIds(const std::vector<FcRequest>& requests)
{
    std::vector<int> ids;
    for (const auto& request : requests)
    {
        EXPECT_EQ(request.effectId, fcparam::kFootControllerEffect);
        EXPECT_FALSE(request.text);
        ids.push_back(request.parameterId);
    }
    return ids;
}

void Reply(EzModeMirror& mirror, int parameterId, int value)
{
    mirror.ApplyValueReply(fcparam::kFootControllerEffect, static_cast<std::uint16_t>(parameterId), value);
}
}

// EZ mode, the controller count and index, then that controller's switch count once the index is known, the view,
// the layout and the selected switch (from firmware 6.05 its own parameter); an answered value is asked again.
TEST(EzModeMirror, CycleAsksInOrderAndTheControllersSwitchCountOnceKnown)
{
    EzModeMirror mirror;
    EXPECT_EQ(ParameterIds(mirror.TakeDueRequests(1000, false)),
              (std::vector<int> { 2232, 2236, 2233, 5652, 4617, 2234 }));
    EXPECT_TRUE(mirror.TakeDueRequests(1500, false).empty());

    Reply(mirror, fcparam::EzController, 2);
    mirror.SetSelectedSwitchParameter(2235);
    EXPECT_EQ(ParameterIds(mirror.TakeDueRequests(1600, true)),
              (std::vector<int> { 2232, 2236, 2233, 4726 + 2, 5652, 4617, 2235 }));
}

// Only EZ mode and the EZ layout move the display; the others are kept for it. A switch count is taken for the
// controller making the selections only; parameters of other effects are not EZ values.
TEST(EzModeMirror, RepliesAreKeptAndOnlyModeAndLayoutMoveTheDisplay)
{
    using R = EzModeMirror::Reply;
    EzModeMirror mirror;
    const struct
    {
        std::uint16_t effectId;
        int parameterId;
        R expected;
    } cases[] = {
        { 199, 2232, R::Display }, { 199, 4617, R::Display }, { 199, 2233, R::Stored },     { 199, 2236, R::Stored },
        { 199, 5652, R::Stored },  { 199, 2234, R::Stored },  { 199, 4726 + 1, R::Stored }, { 199, 4726, R::None },
        { 199, 2235, R::None },    { 200, 2232, R::None },    { 199, 2237, R::None },
    };
    Reply(mirror, fcparam::EzController, 1);
    for (const auto& c : cases)
        EXPECT_EQ(mirror.ApplyValueReply(c.effectId, static_cast<std::uint16_t>(c.parameterId), 1), c.expected)
            << c.effectId << "/" << c.parameterId;
}

// The display takes each value in its range and ignores the others; with EZ mode off every selection is forgotten,
// so that the next time it is on each one applies again.
TEST(EzModeMirror, DisplayTakesValuesInRangeAndForgetsThemWhenOff)
{
    const struct
    {
        int controller, count, switchCount, layout, view, selected;
        const char* label;
        std::optional<ShowAs> showAs;
        std::optional<int> layoutShown, viewShown, selectedShown;
    } cases[] = {
        { 0, 1, 12, 4, 0, 3, "(FC# 1 of 1)", ShowAs::Twelve, 4, 0, 3 },
        { 1, 2, 6, 8, 1, 11, "(FC# 2 of 2)", ShowAs::Six, 8, 1, 11 },
        { 2, 4, 3, 0, 1, 0, "(FC# 3 of 4)", ShowAs::Three, 0, 1, 0 },
        { 0, 1, 9, 0, 0, 12, "(FC# 1 of 1)", ShowAs::Nine, 0, 0, EzDisplay::kNoSwitch },
        { 0, 1, 12, 0, 0, 40, "(FC# 1 of 1)", ShowAs::Twelve, 0, 0, EzDisplay::kNoSwitch },
        { 2, 2, 7, 9, 2, -1, "", std::nullopt, std::nullopt, std::nullopt, std::nullopt },
        { -1, 2, 0, -1, -1, -5, "", std::nullopt, std::nullopt, std::nullopt, std::nullopt },
    };
    for (const auto& c : cases)
    {
        EzModeMirror mirror;
        Reply(mirror, fcparam::EzMode, 1);
        Reply(mirror, fcparam::EzController, c.controller);
        Reply(mirror, fcparam::ControllerCount, c.count);
        if (c.controller >= 0 && c.controller < 4)
            Reply(mirror, fcparam::ControllerSwitchCount(c.controller), c.switchCount);
        Reply(mirror, fcparam::EzLayout, c.layout);
        Reply(mirror, fcparam::EzView, c.view);
        Reply(mirror, fcparam::EzSelectedSwitch, c.selected);
        const auto display = mirror.Display();
        SCOPED_TRACE(c.label);
        EXPECT_EQ(display.label, c.label);
        EXPECT_EQ(display.showAs, c.showAs);
        EXPECT_EQ(display.layout, c.layoutShown);
        EXPECT_EQ(display.view, c.viewShown);
        EXPECT_EQ(display.selectedSwitch, c.selectedShown);

        mirror.ForgetSelections();
        const auto forgotten = mirror.Display();
        EXPECT_EQ(forgotten.label, "");
        EXPECT_FALSE(forgotten.showAs.has_value());
        EXPECT_FALSE(forgotten.layout.has_value());
        EXPECT_FALSE(forgotten.view.has_value());
        EXPECT_EQ(forgotten.selectedSwitch, EzDisplay::kNoSwitch);
    }
}
