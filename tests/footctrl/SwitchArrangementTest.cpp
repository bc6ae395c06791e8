#include "footctrl/editor/SwitchArrangement.h"
#include <gtest/gtest.h>

using namespace footctrl;

namespace
{
// "1-3 4-6 ..." as a text of the 1-based switches the visible widgets show, in widget order.
std::string VisibleSwitches(const SwitchArrangement& arrangement)
{
    std::string text;
    for (size_t w = 0; w < arrangement.switchOf.size(); ++w)
        if (arrangement.visible[w])
            text += (text.empty() ? "" : " ") + std::to_string(arrangement.switchOf[w] + 1);
    return text;
}
}

// Which switch each shown widget shows, for every mode and view a controller has; widgets 0-5 are the lower row,
// 6-11 the upper one.
TEST(SwitchArrangement, WidgetsShowTheControllersSwitches)
{
    struct Case
    {
        ShowAs mode;
        int view;
        int numbering;
        const char* visible;
    };
    const Case cases[] = {
        { ShowAs::Twelve, 0, 0, "1 2 3 4 5 6 7 8 9 10 11 12" },
        { ShowAs::Twelve, 1, 0, "1 2 3 4 5 6 7 8 9 10 11 12" },
        { ShowAs::Three, 0, 0, "1 2 3" },
        { ShowAs::Three, 3, 0, "10 11 12" },
        { ShowAs::Six, 0, 0, "1 2 3 4 5 6" },
        { ShowAs::Six, 1, 0, "7 8 9 10 11 12" },
        { ShowAs::Six, 0, 1, "1 2 3 7 8 9" },
        { ShowAs::Six, 1, 1, "4 5 6 10 11 12" },
        { ShowAs::Nine, 0, 0, "1 2 3 4 5 6 7 8 9" },
        { ShowAs::Nine, 1, 0, "10 11 12" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VisibleSwitches(ArrangeSwitches(c.mode, c.view, c.numbering)), c.visible)
            << "mode " << static_cast<int>(c.mode) << " view " << c.view + 1 << " numbering " << c.numbering;
}

// Treadle-6, view 2, controller numbering 0: widgets 3-5 (lower row) show switches 7-9, widgets 9-11 show 10-12;
// every arrangement shows each switch on exactly one widget.
TEST(SwitchArrangement, TreadleSixSecondViewAndEveryWidgetOnce)
{
    const auto six = ArrangeSwitches(ShowAs::Six, 1, 0);
    for (int w = 3; w < 6; ++w)
        EXPECT_EQ(six.switchOf[static_cast<size_t>(w)], w + 3) << "widget " << w;
    for (int w = 9; w < 12; ++w)
        EXPECT_EQ(six.switchOf[static_cast<size_t>(w)], w) << "widget " << w;
    EXPECT_FALSE(six.visible[0]);

    for (const auto mode : { ShowAs::Three, ShowAs::Six, ShowAs::Nine, ShowAs::Twelve })
        for (int view = 0; view < kViewCount; ++view)
            for (int numbering : { 0, 1 })
            {
                auto sorted = ArrangeSwitches(mode, view, numbering).switchOf;
                std::sort(sorted.begin(), sorted.end());
                for (int sw = 0; sw < fcparam::kSwitchCount; ++sw)
                    EXPECT_EQ(sorted[static_cast<size_t>(sw)], sw);
            }
}

// The settings' switch count and the view buttons each mode offers; a count no controller has shows twelve.
TEST(SwitchArrangement, SettingAndViewButtons)
{
    const std::pair<int, ShowAs> settings[] = {
        { 3, ShowAs::Three },  { 6, ShowAs::Six },    { 9, ShowAs::Nine },    { 12, ShowAs::Twelve },
        { 0, ShowAs::Twelve }, { 7, ShowAs::Twelve }, { -6, ShowAs::Twelve },
    };
    for (const auto& [count, mode] : settings)
        EXPECT_EQ(ShowAsOfSetting(count), mode) << count;
    for (const auto mode : { ShowAs::Three, ShowAs::Six, ShowAs::Nine, ShowAs::Twelve })
        EXPECT_EQ(ShowAsOfSetting(SwitchCountOf(mode)), mode);

    const char* const expected[] = { "1111", "1100", "1100", "0000" };
    for (const auto mode : { ShowAs::Three, ShowAs::Six, ShowAs::Nine, ShowAs::Twelve })
    {
        std::string enabled;
        for (int view = 0; view < kViewCount; ++view)
            enabled += ViewEnabled(mode, view) ? '1' : '0';
        EXPECT_EQ(enabled, expected[static_cast<int>(mode)]);
        EXPECT_FALSE(ViewEnabled(mode, -1));
        EXPECT_FALSE(ViewEnabled(mode, kViewCount));
    }
}
