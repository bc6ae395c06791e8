/*
 * Builds small effect layouts in memory and checks which variant, pages and captions PlanPageTabs
 * picks for a firmware version and a selector value. The helpers append variants and pages that
 * the layout owns and return references to them, so a test can still add a bound or a condition
 * before it plans. A plan is indexed by page number, so its slots can have gaps, and filled counts
 * the slots that got a page. The last two tests give a plan to TabToSelect and a layout to
 * LayoutParameterIds.
 */
#include "blockeditor/PageTabPlan.h"
#include <gtest/gtest.h>

namespace blockeditor
{
using effects::FirmwareVersion;

namespace
{
effects::EffectPage& AddPage(effects::EffectVariant& variant, int number, const juce::String& name)
{
    auto page = std::make_unique<effects::EffectPage>();
    page->pageNumber = number;
    page->name = name;
    variant.pages.push_back(std::move(page));
    return *variant.pages.back();
}

// Every variant starts with a page 0 that carries the variant's name, so the filled counts below
// include that page. An empty values array makes the variant open: it takes any selector that no
// other variant lists.
effects::EffectVariant& AddVariant(effects::EffectLayout& layout, const juce::String& name, juce::Array<int> values)
{
    auto variant = std::make_unique<effects::EffectVariant>();
    variant->name = name;
    variant->values = values;
    AddPage(*variant, 0, name);
    layout.variants.push_back(std::move(variant));
    return *layout.variants.back();
}

const juce::String NameOf(const PageTabPlan& plan)
{
    return plan.variant != nullptr ? plan.variant->name : juce::String("none");
}

// The tests that leave valueOf empty set no controllingParameterId on their pages.
PageTabPlan Plan(const effects::EffectLayout* layout, FirmwareVersion firmware, int selector,
                 std::function<int(std::uint16_t)> valueOf = {})
{
    return PlanPageTabs(layout, firmware, selector, valueOf, {});
}
}

TEST(PageTabPlan, VariantIsTheSelectorMatchThenTheOpenOneThenTheFirst)
{
    effects::EffectLayout layout;
    AddVariant(layout, "clean", { 0, 1 });
    AddVariant(layout, "any", {});
    AddVariant(layout, "lead", { 3 });
    const FirmwareVersion firmware { 30, 0 };
    // "lead" stands after the open variant and still wins, so an exact match goes before list
    // order.
    EXPECT_EQ(NameOf(Plan(&layout, firmware, 3)), "lead");
    EXPECT_EQ(NameOf(Plan(&layout, firmware, 1)), "clean");
    EXPECT_EQ(NameOf(Plan(&layout, firmware, 9)), "any");

    // With no open variant, selector 9 matches nothing and the first variant is taken rather than
    // none.
    effects::EffectLayout closed;
    AddVariant(closed, "first", { 0 });
    AddVariant(closed, "second", { 1 });
    EXPECT_EQ(NameOf(Plan(&closed, firmware, 9)), "first");
    EXPECT_EQ(NameOf(Plan(nullptr, firmware, 0)), "none");
    EXPECT_EQ(Plan(nullptr, firmware, 0).filled, 0);
}

TEST(PageTabPlan, FirmwareGatesHoldFromTheLowerBoundUpToTheUpperBound)
{
    effects::EffectLayout layout;
    // Both variants are open, so only firmware decides. The lower bound is inclusive and the upper
    // one exclusive: 19.99 leaves "old", 20.0 leaves "new", and no version shows both or neither.
    AddVariant(layout, "new", {}).SetLowerBound({ 20, 0 });
    AddVariant(layout, "old", {}).SetUpperBound({ 20, 0 });
    EXPECT_EQ(NameOf(Plan(&layout, { 19, 99 }, 0)), "old");
    EXPECT_EQ(NameOf(Plan(&layout, { 20, 0 }, 0)), "new");

    effects::EffectLayout pages;
    auto& variant = AddVariant(pages, "v", {});
    AddPage(variant, 1, "Extra").SetUpperBound({ 24, 5 });
    EXPECT_NE(Plan(&pages, { 24, 4 }, 0).pages[1], nullptr);
    EXPECT_EQ(Plan(&pages, { 24, 5 }, 0).pages[1], nullptr);
    EXPECT_EQ(Plan(&pages, { 24, 5 }, 0).filled, 1);
}

TEST(PageTabPlan, TabsFollowPageNumbersConditionsAndFallBackCaptions)
{
    effects::EffectLayout layout;
    auto& variant = AddVariant(layout, "", {}); // page 0 without a name
    // Slots 3 and 5 each get two pages. For a shared slot the first page whose condition holds
    // wins, so "Ignored" never shows, and "Fallback" shows only while parameter 7 does not read 1.
    AddPage(variant, 3, "");
    auto& gated = AddPage(variant, 5, "Gated");
    gated.controllingParameterId = 7;
    gated.values = { 1 };
    AddPage(variant, 5, "Fallback");
    AddPage(variant, 3, "Ignored");

    int gate = 0;
    const auto plan = Plan(&layout, { 30, 0 }, 0, [&gate](std::uint16_t id) { return id == 7 ? gate : 0; });
    EXPECT_EQ(plan.filled, 3);
    EXPECT_EQ(plan.captions[0], "Page 1");
    // Only slot 0 is filled before slot 3, so the caption number is 1 + 1 = 2 and not the slot's 3
    // + 1 = 4.
    EXPECT_EQ(plan.captions[3], "Page 2") << "numbered by the tabs filled before it";
    EXPECT_EQ(plan.captions[5], "Fallback");
    EXPECT_EQ(plan.pages[1], nullptr) << "visible tabs need not be contiguous";
    gate = 1;
    EXPECT_EQ(Plan(&layout, { 30, 0 }, 0, [&gate](std::uint16_t id) { return id == 7 ? gate : 0; }).captions[5],
              "Gated");
}

// The remembered tab stays while the plan shows a page there, also past a tab the plan leaves empty.
TEST(PageTabPlan, ARememberedTabWithoutAPageFallsBackToTheFirst)
{
    effects::EffectLayout layout;
    auto& variant = AddVariant(layout, "Cabinet", { 0 });
    for (const int number : { 1, 2, 7, 8, 9 })
        AddPage(variant, number, "Page");
    const auto plan = Plan(&layout, { 30, 0 }, 0);
    ASSERT_EQ(plan.filled, 6);
    // Each pair is the remembered tab and the tab expected. Slot 3 lies in the gap between pages 2
    // and 7, and 10 and -1 lie outside the pages planned, so all three give tab 0.
    const std::array<int, 2> cases[] = { { 9, 9 }, { 7, 7 }, { 1, 1 }, { 3, 0 }, { 10, 0 }, { -1, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(TabToSelect(c[0], plan), c[1]) << c[0];
    EXPECT_EQ(TabToSelect(2, PageTabPlan {}), 0) << "no layout";
}

TEST(PageTabPlan, LayoutParametersAreTheBlocksOwnAcrossVariantsAndPages)
{
    effects::EffectLayout layout;
    auto& first = AddVariant(layout, "a", { 0 });
    auto& second = AddVariant(layout, "b", { 1 });
    auto add = [](effects::EditorControlList& list, std::uint16_t id, bool otherBlock) {
        auto control = std::make_unique<effects::EditorControl>();
        control->hasParameterId = true;
        control->parameterId = id;
        control->hasEffectId = otherBlock;
        list.push_back(std::move(control));
    };
    // Parameter 5 is used by both variants but is listed once, and the ids come back in ascending
    // order whatever order the controls have. Parameter 7 hangs on the variant itself and not on a
    // page, and still counts.
    add(first.pages[0]->parameterControls, 5, false);
    add(first.pages[0]->mixerControls, 2, false);
    add(second.pages[0]->controls, 5, false);
    add(second.pages[0]->controls, 9, true); // a parameter of another block
    add(second.controls, 7, false);
    EXPECT_EQ(LayoutParameterIds(&layout), (std::vector<std::uint16_t> { 2, 5, 7 }));
    EXPECT_TRUE(LayoutParameterIds(nullptr).empty());
}
}
