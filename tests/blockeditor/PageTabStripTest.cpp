#include "blockeditor/PageTabStrip.h"
#include "controls/LabelProps.h"
#include <gtest/gtest.h>

namespace blockeditor
{
namespace
{
struct IgnoredClicks : ParamWidgetListener
{
    void ParamValueChanged(LUMEffectParam&, const ParamWireValue&) override {}
    void ParamActed(LUMEffectParam&, ParamChangeCode, uint32_t) override {}
};
}

// Page Up and Page Down step through the tabs a block shows. Tabs stand at their page slots, so a block with
// empty slots between its pages (the Cabinet's) shows gaps: a step skips them and wraps at either end.
TEST(PageTabStrip, StepSkipsTheEmptySlotsBetweenShownTabsAndWraps)
{
    juce::ScopedJuceInitialiser_GUI gui;
    juce::Component parent;
    IgnoredClicks listener;
    controls::LabelProps style;
    style.bounds = { 0, 90, 100, 26 };
    PageTabStrip strip;
    strip.Create(parent, style, listener);

    constexpr int kBlock = 7;
    effects::EffectPage page;
    PageTabPlan plan;
    for (const int slot : { 0, 1, 4, 7, 9 })
    {
        plan.pages[static_cast<size_t>(slot)] = &page;
        plan.captions[static_cast<size_t>(slot)] = "Page";
    }
    strip.Show(plan, true);

    struct Case
    {
        int from;
        bool next;
        int to;
    };
    constexpr Case kCases[] = {
        { 0, true, 1 },  { 1, true, 4 },  { 4, true, 7 },  { 7, true, 9 },  { 9, true, 0 },
        { 0, false, 9 }, { 9, false, 7 }, { 7, false, 4 }, { 4, false, 1 },
    };
    for (const auto& c : kCases)
    {
        strip.Remembered(kBlock) = c.from;
        EXPECT_EQ(strip.Step(kBlock, c.next), strip.Tab(c.to)) << "from " << c.from << (c.next ? " on" : " back");
    }

    strip.Hide();
    EXPECT_EQ(strip.Step(kBlock, true), nullptr) << "no tab shows";
    strip.Destroy();
}
}
