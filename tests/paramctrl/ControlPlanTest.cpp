/*
 * Checks how one layout entry of an effect block becomes a ControlPlan: widget class, parameter
 * id, position, arc origin, Global Mix, modifier and mouse wheel settings. Entry and Page build
 * inputs with known numbers, and Plan packs them into ControlPlanInputs for PlanParameterCtrl.
 * Tests that need a parameter definition or a scrolling preference fill those inputs themselves.
 * An empty optional means that the entry gets no plan. The tests share only constants and helpers,
 * so they can run in any order.
 */
#include "effects/layouts/ControlKinds.h"
#include "paramctrl/factory/ControlPlan.h"
#include <gtest/gtest.h>

using namespace paramctrl;
namespace K = effects::ControlKind;

namespace
{
// These are effect ids, not block types: BindingPreferences expects id 66 to give block type 12.
constexpr juce::uint16 kDelay = 70, kCompressor = 46, kReverb = 66, kCabinet = 62, kSceneMidi = 190;

// The caller owns the entry and sets further flags, such as hasExactPosition or hasEffectId,
// before planning. A flag left alone keeps the default of KvEditorControl.
std::unique_ptr<effects::KvEditorControl> Entry(int kind, juce::uint16 param, int row = 0, int column = 0)
{
    auto entry = std::make_unique<effects::KvEditorControl>();
    entry->kind = kind;
    entry->parameterId = param;
    entry->hasParameterId = true;
    entry->row = row;
    entry->column = column;
    return entry;
}

// The parameter grid, the mixer grid and the three buttons have different origins, so a wrong
// position shows which set of numbers was used.
paramctrl::KvPageLayout Page()
{
    paramctrl::KvPageLayout page;
    page.parametersX = 10;
    page.parametersY = 20;
    page.parametersSpacingX = 100;
    page.parametersSpacingY = 50;
    page.mixerX = 600;
    page.mixerY = 30;
    page.mixerSpacingX = 70;
    page.mixerSpacingY = 40;
    page.bypassButtonPosition = { 5, 6 };
    page.ignoreSceneButtonPosition = { 7, 8 };
    page.killDryButtonPosition = { 9, 10 };
    return page;
}

// The inputs hold plain pointers to the entry and the page. A temporary entry passed by a caller
// lives to the end of the caller's full expression, which covers both the call and the member read
// from its result. factsOf stays unset here, so the plan has no parameter definition to go by.
std::optional<ControlPlan> Plan(juce::uint16 effectId, const effects::EditorControl& entry,
                                const paramctrl::PageLayout* page = nullptr, int scene = 0, bool mixer = false)
{
    ControlPlanInputs in;
    in.effectId = effectId;
    in.entry = &entry;
    in.page = page;
    in.currentScene = scene;
    in.onMixerGrid = mixer;
    return PlanParameterCtrl(in);
}
}

TEST(ControlPlan, WidgetClassOfEveryKind)
{
    struct Case
    {
        int kind;
        WidgetClass want;
    };
    // The rows for 0, 117 and the spacer pin the kinds that have no widget. The empty control does
    // have one: it is a label.
    const Case cases[] = {
        { K::kSpacer, WidgetClass::none },
        { 117, WidgetClass::none },
        { 0, WidgetClass::none },
        { K::kKnob, WidgetClass::rotaryKnob },
        { K::kKnobPerform, WidgetClass::rotaryKnob },
        { K::kHslider, WidgetClass::slider },
        { K::kLabelSliderTicks, WidgetClass::label },
        { K::kSliderExpert, WidgetClass::expertSlider },
        { K::kTogglePerform, WidgetClass::toggle },
        { K::kBtnSquare, WidgetClass::paintedButton },
        { K::kBtnKillDry, WidgetClass::blockButton },
        { K::kDropdownExpertSmall, WidgetClass::dropDown },
        { K::kDropdownNamType, WidgetClass::namDropDown },
        { K::kMeterGainHeadroom, WidgetClass::meter },
        { K::kLabelCabName, WidgetClass::cabNameLabel },
        { K::kLabelMenuArrow, WidgetClass::menuArrowLabel },
        { K::kTextNamNote, WidgetClass::namText },
        { K::kGraph_cabZoom_mm, WidgetClass::graph },
        { K::kReadoutNameShortRO, WidgetClass::readoutCtrl },
        { K::kReadoutCabNumber, WidgetClass::cabNumReadout },
        { K::kReadoutMidiBlock, WidgetClass::editField },
        { K::kPivotCabControl, WidgetClass::pivotCab },
        { K::kEmptyControl, WidgetClass::label },
        { K::kLabelAttributed, WidgetClass::attributedLabel },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WidgetClassOfKind(c.kind), c.want) << c.kind;
    // The table only samples the kinds, while this loop covers the whole range from 2 to 116, so a
    // kind in it that lacks a mapping fails here.
    for (int kind = 2; kind <= 116; ++kind)
        EXPECT_NE(WidgetClassOfKind(kind), WidgetClass::none) << kind;
}

TEST(ControlPlan, SceneMidiParameterIds)
{
    struct Case
    {
        juce::uint16 param;
        const char* name;
        int scene;
        std::optional<int> want;
    };
    // The name is a command number from 1 to 8 and each scene takes eight ids: id = param +
    // (command - 1) + 8 * scene. For param 64, command 3 and scene 2 that is 64 + 2 + 16 = 82. The
    // highest row gives 192 + 7 + 56 = 255. Names that are not a number from 1 to 8 give no id,
    // but params 5 and 256 come back unchanged whatever the name is.
    const Case cases[] = {
        { 64, "3", 2, 82 },   { 64, "3", 0, 66 },   { 0, "1", 7, 56 },   { 192, "8", 7, 255 },
        { 128, "0", 0, {} },  { 128, "9", 0, {} },  { 128, "", 0, {} },  { 128, "x", 0, {} },
        { 128, "-1", 0, {} }, { 128, "17", 0, {} }, { 5, "Name", 3, 5 }, { 256, "anything", 0, 256 },
    };
    for (const auto& c : cases)
    {
        const auto id = SceneMidiParamId(c.param, c.name, c.scene);
        EXPECT_EQ(id.has_value(), c.want.has_value()) << c.param << " " << c.name;
        // Both sides must hold a value before they are dereferenced; a mismatch has already been
        // reported by the check above.
        if (id && c.want)
        {
            EXPECT_EQ((int) *id, *c.want) << c.param << " " << c.name;
        }
    }

    auto entry = Entry(K::kDropdown1, 64);
    entry->name = "3";
    EXPECT_EQ(Plan(kSceneMidi, *entry, nullptr, 2)->paramId, 82);
    entry->name = "12";
    EXPECT_FALSE(Plan(kSceneMidi, *entry).has_value()) << "a command outside 1 to 8 is refused";
    // The same offset of 5 is tried on two effects: the scene MIDI block ignores it and gives 64 +
    // 0 + 0 = 64, while the delay adds it and gives 64 + 5 = 69.
    entry->parameterOffset = 5;
    entry->name = "1";
    EXPECT_EQ(Plan(kSceneMidi, *entry)->paramId, 64) << "the offset plays no part";
    EXPECT_EQ(Plan(kDelay, *entry)->paramId, 69);
}

TEST(ControlPlan, Placement)
{
    const auto page = Page();
    struct Case
    {
        int kind;
        int row;
        int column;
        bool exact;
        bool offsets;
        bool mixer;
        bool withPage;
        juce::Point<int> want;
    };
    // On the parameter grid, column 2 and row 1 give 10 + 2 * 100 = 210 and 20 + 1 * 50 = 70, and
    // offsets add 3 and 4. The mixer grid gives 600 + 2 * 70 = 740 and 30 + 1 * 40 = 70. An exact
    // position beats the grid, the offsets and a button's own place. Column -1 is not clamped: 10
    // - 100 = -90. Without a page only the offsets count, or zero if there are none.
    const Case cases[] = {
        { K::kKnob, 1, 2, false, false, false, true, { 210, 70 } },
        { K::kKnob, 1, 2, false, true, false, true, { 213, 74 } },
        { K::kKnob, 1, 2, false, false, true, true, { 740, 70 } },
        { K::kKnob, 1, 2, true, true, false, true, { 400, 300 } },
        { K::kKnob, 1, 2, false, true, false, false, { 3, 4 } },
        { K::kKnob, 0, -1, false, false, false, true, { -90, 20 } },
        { K::kBtnBypass, 1, 2, false, false, false, true, { 5, 6 } },
        { K::kBtnSquareReverse, 1, 2, false, false, false, true, { 5, 6 } },
        { K::kBtnIgnoreScene, 1, 2, false, false, false, true, { 7, 8 } },
        { K::kBtnKillDry, 1, 2, false, false, false, true, { 9, 10 } },
        { K::kBtnKillDry, 1, 2, true, false, false, true, { 400, 300 } },
        { K::kBtnKillDry, 1, 2, false, false, false, false, { 0, 0 } },
    };
    for (const auto& c : cases)
    {
        auto entry = Entry(c.kind, 3, c.row, c.column);
        entry->hasExactPosition = c.exact;
        // The coordinates are filled in for every row, so the has flags alone decide whether they
        // count.
        entry->exactX = 400;
        entry->exactY = 300;
        entry->hasOffsetX = entry->hasOffsetY = c.offsets;
        entry->offsetX = 3;
        entry->offsetY = 4;
        const auto plan = Plan(kDelay, *entry, c.withPage ? &page : nullptr, 0, c.mixer);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->position, c.want) << c.kind << " row " << c.row << " col " << c.column;
    }

    // Copying into the base type keeps only the PageLayout part of the page, so the bypass button
    // falls back to the grid: 210, 70 instead of 5, 6.
    paramctrl::PageLayout plainPage = page;
    auto button = Entry(K::kBtnBypass, 1, 1, 2);
    EXPECT_EQ(Plan(kDelay, *button, &plainPage)->position, juce::Point<int>(210, 70))
        << "only a Kestrel page moves buttons";
}

TEST(ControlPlan, GlobalMixAndArcOrigins)
{
    struct Case
    {
        juce::uint16 effect;
        juce::uint16 param;
        int direction;
        bool globalMix;
        ArcOrigin origin;
    };
    // Block and parameter decide together. Parameter 17 has a Global Mix on the delay but not on a
    // shunt, and parameter 35 is centred on the reverb but not without a block. The layout's
    // direction matters for cabinet parameter 40, where -1 gives end and 1 gives top, while
    // parameter 39 gives end with direction 1.
    const Case cases[] = {
        { kDelay, 17, 0, true, ArcOrigin::start }, // the Delay's mix knob
        { kCompressor, 11, 0, false, ArcOrigin::start }, // a Compressor has no Global Mix
        { kReverb, 35, -1, false, ArcOrigin::top }, // centred whatever the layout says
        { kCabinet, 39, 1, false, ArcOrigin::end },      { kCabinet, 40, -1, false, ArcOrigin::end }, // reverse
        { kCabinet, 40, 1, false, ArcOrigin::top }, // bipolar
        { 0, 35, 0, false, ArcOrigin::start }, // no block: the layout decides
        { 0x401, 17, 0, false, ArcOrigin::start }, // a shunt
    };
    for (const auto& c : cases)
    {
        auto entry = Entry(K::kKnob, c.param);
        entry->knobDirection = c.direction;
        const auto plan = Plan(c.effect, *entry);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->withGlobalMix, c.globalMix) << c.effect << "/" << c.param;
        EXPECT_EQ(plan->arcOrigin, c.origin) << c.effect << "/" << c.param;
    }
    // The Global Mix parameter has an id of its own, here 21 for mix 17 and 17 for mix 13. The
    // same number 17 is thus a mix on one block and a Global Mix on another.
    EXPECT_EQ(Plan(kDelay, *Entry(K::kKnob, 17))->globalMixParamId, 21);
    EXPECT_EQ(Plan(kReverb, *Entry(K::kKnob, 13))->globalMixParamId, 17);
}

TEST(ControlPlan, BindingPreferences)
{
    struct Case
    {
        int kind;
        int valueKind;
        int scrolling;
        juce::uint32 step;
        bool enabled;
        bool reversed;
        bool changed;
    };
    // The wheel columns follow mouseScrolling: 0 and 1 leave the wheel on and unchanged, 2
    // reverses it, and 3 turns it off. Reversing and turning off both count as a change. The step
    // mode does not follow the value kind alone: kind 5 gives 2 in the dropdown row and 1 in the
    // cab number row.
    const Case cases[] = {
        { K::kKnob, 1, 0, 1, true, false, false },
        { K::kKnob, 0, 1, 2, true, false, false },
        { K::kKnob, 12, 2, 1, true, true, true },
        { K::kDropdown1, 5, 3, 2, false, false, true },
        { K::kReadoutCabNumber, 5, 0, 1, true, false, false },
    };
    for (const auto& c : cases)
    {
        auto entry = Entry(c.kind, 3);
        ControlPlanInputs in;
        in.effectId = kDelay;
        in.entry = entry.get();
        // The stub ignores the ids it is asked about and sets only the value kind, so the other
        // facts keep their defaults. It captures the row by reference, which is fine because the
        // inputs do not outlive the loop pass.
        in.factsOf = [&c](juce::uint16, juce::uint16) {
            ParamFacts facts;
            facts.valueKind = c.valueKind;
            return facts;
        };
        in.mouseScrolling = c.scrolling;
        const auto plan = PlanParameterCtrl(in);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->stepMode, c.step) << c.kind << " " << c.valueKind;
        EXPECT_EQ(plan->wheelEnabled, c.enabled);
        EXPECT_EQ(plan->wheelReversed, c.reversed);
        EXPECT_EQ(plan->wheelChanged, c.changed);
    }

    // A modifier parameter named by the entry wins, giving 9; without one the control's own
    // parameter 3 is used.
    auto modified = Entry(K::kKnob, 3);
    modified->hasModifierParameter = true;
    modified->modifierParameterId = 9;
    EXPECT_EQ(Plan(kDelay, *modified)->modifierParamId, 9);
    EXPECT_EQ(Plan(kDelay, *Entry(K::kKnob, 3))->modifierParamId, 3);
    // An effect id on the entry overrides the one in the inputs: the plan is asked for the delay
    // but gets the reverb's block type.
    auto other = Entry(K::kKnob, 3);
    other->hasEffectId = true;
    other->effectId = kReverb;
    EXPECT_EQ(Plan(kDelay, *other)->blockType, 12);
    // Two inputs give no plan: a spacer, which has no widget, and inputs without an entry.
    EXPECT_FALSE(Plan(kDelay, *Entry(K::kSpacer, 3)).has_value());
    ControlPlanInputs none;
    EXPECT_FALSE(PlanParameterCtrl(none).has_value());
}

// The parameter's definition decides the widget where the layout's kind does not fit it; the plan asks for the
// definition of the parameter the entry binds.
TEST(ControlPlan, DefinitionDecidesTheKindWhereTheLayoutsDoesNotFit)
{
    struct Case
    {
        int layoutKind;
        int valueKind;
        int texts;
        int want;
        WidgetClass widget;
    };
    // A knob stays a knob only for value kind 0 here. Kind 2 with two texts becomes a toggle, kind
    // 1 with four texts a dropdown, and kind 14 an integer readout. The last two rows show that a
    // dropdown is kept where it fits and is replaced by a toggle where it does not.
    const Case cases[] = {
        { K::kKnob, 2, 2, K::kToggle, WidgetClass::toggle },
        { K::kKnob, 1, 4, K::kDropdown1, WidgetClass::dropDown },
        { K::kKnob, 14, 0, K::kReadoutValueInt, WidgetClass::editField },
        { K::kKnob, 0, 0, K::kKnob, WidgetClass::rotaryKnob },
        { K::kDropdown1, 1, 4, K::kDropdown1, WidgetClass::dropDown },
        { K::kDropdown1, 2, 2, K::kToggle, WidgetClass::toggle },
    };
    for (const auto& c : cases)
    {
        auto entry = Entry(c.layoutKind, 24);
        // Collects each question put to factsOf, so that the number of questions can be checked as
        // well as the ids.
        std::vector<std::pair<juce::uint16, juce::uint16>> asked;
        ControlPlanInputs in;
        in.effectId = kDelay;
        in.entry = entry.get();
        in.factsOf = [&](juce::uint16 effect, juce::uint16 param) {
            asked.emplace_back(effect, param);
            ParamFacts facts;
            facts.valueKind = c.valueKind;
            // The shape comes from the same function that the program offers for it, so the shape
            // and the value kind cannot disagree in a row.
            facts.shape = ValueShapeOfKind(c.valueKind);
            facts.valueTextCount = c.texts;
            return facts;
        };
        const auto plan = PlanParameterCtrl(in);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->kind, c.want) << c.layoutKind << " over value kind " << c.valueKind;
        EXPECT_EQ(plan->widget, c.widget) << c.layoutKind << " over value kind " << c.valueKind;
        // Comparing the whole list demands exactly one lookup, for the effect and parameter of
        // this entry; a second one would fail too.
        EXPECT_EQ(asked, (std::vector<std::pair<juce::uint16, juce::uint16>> { { kDelay, 24 } }));
    }
    auto entry = Entry(K::kKnob, 24);
    EXPECT_EQ(Plan(kDelay, *entry)->kind, K::kKnob) << "without a definition the layout's kind stands";
}

// One kind of knob grows from one origin: a block's output Level knob fills from the start of its track in every
// block, whatever its range.
TEST(ControlPlan, EveryBlockLevelKnobGrowsFromTheStart)
{
    // Each pair is a block type and a parameter id. KnobArcOrigin takes the block type directly,
    // so no effect id or layout entry is needed.
    const std::pair<int, int> levels[] = {
        { 7, 4 }, { 8, 11 }, { 9, 20 }, { 12, 14 }, { 13, 18 }, { 14, 32 }, { 16, 11 }, { 23, 39 }, { 24, 4 },
    };
    for (const auto& [blockType, paramId] : levels)
        EXPECT_EQ(KnobArcOrigin(blockType, paramId, 0), ArcOrigin::start) << blockType << "/" << paramId;
}
