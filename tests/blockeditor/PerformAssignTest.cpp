#include "EditorRig.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "effects/EffectNames.h"
#include "support/Display.h"
#include "support/QuietXErrors.h"
#include "support/StoredPerformSlot.h"
#include <gtest/gtest.h>

namespace performassigntest
{
constexpr juce::uint16 kControllersEffect = 2;
constexpr juce::uint16 kSecondStep = 39;
using StoredSlot = testsupport::StoredPerformSlot;

juce::String EffectName(int effectId)
{
    juce::String name;
    effects::GetEffectName(static_cast<std::uint32_t>(effectId), name);
    return name;
}

// The block editor shown in a window (it answers the slot commands only while shown) over the emulated Kestrel,
// with the preset's first block selected.
class PerformAssign : public blockeditortest::EditorRig
{
protected:
    void SetUp() override
    {
        EditorRig::SetUp();
        if (HasFatalFailure())
            return;
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        testsupport::InstallQuietXErrorHandler();
        editor->setBounds(0, 0, 1280, 420);
        editor->addToDesktop(juce::ComponentPeer::windowIsTemporary);
        editor->setVisible(true);
        block = blockeditortest::FirstBlockOfPreset(*manager);
        editor->SelectBlock(block, true);
        knob = PageKnob();
        ASSERT_NE(knob, nullptr) << "the first block's page has a knob";
    }

    LUMRotaryKnob* PageKnob() const
    {
        for (auto* control : editor->GetParamControls())
            if (auto* found = dynamic_cast<LUMRotaryKnob*>(control);
                found != nullptr && EffectOf(*found) == block && found->paramId != 0xFFFF)
                return found;
        return nullptr;
    }

    juce::uint16 EffectOf(const LUMEffectParam& control) const
    {
        return control.effectId != 0 ? control.effectId : block;
    }

    StoredSlot Stored(std::uint32_t slot, bool global)
    {
        return testsupport::ReadStoredPerformSlot(Device().Emulator(), slot, global);
    }

    juce::uint16 block = 0;
    LUMRotaryKnob* knob = nullptr;
};
}

using namespace performassigntest;

// "Add Performance Controls" writes the slot's record: the kind of widget, its block and parameter and two
// captions (the block's name and the control's, 15 characters at most), into the per-preset set or the Global
// block's. With explicit ids the page control of those ids is written; without, a control outside the page
// (a sequencer step) whose menu offered the slots, until a page control is touched, which then is, as it is
// while nothing is offered.
TEST_F(PerformAssign, TheChosenControlIsWrittenIntoTheSlotOfItsSet)
{
    LUMRotaryKnob step;
    step.effectId = kControllersEffect;
    step.paramId = kSecondStep;
    step.displayName = "Step 2";
    const auto knobName = (knob->displayName.isNotEmpty() ? knob->displayName : knob->paramName).substring(0, 15);

    struct Case
    {
        const char* what;
        std::uint32_t slot;
        bool global;
        std::function<void()> before;
        bool explicitIds;
        StoredSlot expected;
    };
    const auto untouchedGlobal = Stored(3, true);
    const Case cases[] = {
        { "explicit ids, per-preset", 3, false, [] {}, true, { 1, block, knob->paramId, EffectName(block), knobName } },
        { "explicit ids, Global", 7, true, [] {}, true, { 1, block, knob->paramId, EffectName(block), knobName } },
        { "the offered step, per-preset",
          1,
          false,
          [&] { editor->GetPerformAssign().SetMenuControl(step); },
          false,
          { 1, kControllersEffect, kSecondStep, EffectName(kControllersEffect), "Step 2" } },
        { "the offered step, Global",
          0,
          true,
          [&] { editor->GetPerformAssign().SetMenuControl(step); },
          false,
          { 1, kControllersEffect, kSecondStep, EffectName(kControllersEffect), "Step 2" } },
        { "a page control touched after the offer",
          9,
          false,
          [&] {
              editor->GetPerformAssign().SetMenuControl(step);
              knob->PostChangeOf(ValueChanged, 0, true);
          },
          false,
          { 1, block, knob->paramId, EffectName(block), knobName } },
        { "nothing offered: the control last used, Global",
          8,
          true,
          [] {},
          false,
          { 1, block, knob->paramId, EffectName(block), knobName } },
    };
    for (const auto& c : cases)
    {
        c.before();
        if (c.explicitIds)
            editor->GetPerformAssign().AssignToSlot(c.slot, c.global, EffectOf(*knob), knob->paramId);
        else
            editor->GetPerformAssign().AssignToSlot(c.slot, c.global, -1, -1);
        StoredSlot stored;
        EXPECT_TRUE(RefreshUntil([&] {
            stored = Stored(c.slot, c.global);
            return stored == c.expected;
        })) << c.what
            << ": " << stored.Describe();
    }
    EXPECT_TRUE(Stored(3, true) == untouchedGlobal) << "the per-preset slot's write left the global set alone";
}

// Nothing is written without a control: none offered and none used yet, ids no page control has, or a control
// the slots cannot show.
TEST_F(PerformAssign, NothingIsWrittenWithoutAControlToShow)
{
    const auto before3 = Stored(3, false), before4 = Stored(4, false), before5 = Stored(5, false);
    editor->GetPerformAssign().AssignToSlot(3, false, -1, -1);
    editor->GetPerformAssign().AssignToSlot(4, false, EffectOf(*knob), 0xFFFE);
    LUMRotaryKnob beyond;
    beyond.effectId = kControllersEffect;
    beyond.paramId = 0xFFFE;
    editor->GetPerformAssign().SetMenuControl(beyond);
    editor->GetPerformAssign().AssignToSlot(5, false, -1, -1);
    // A later write in the same queue shows that the two before it went through the engine too.
    editor->GetPerformAssign().AssignToSlot(6, false, EffectOf(*knob), knob->paramId);
    ASSERT_TRUE(RefreshUntil([&] { return Stored(6, false).paramId == knob->paramId; }));
    EXPECT_TRUE(Stored(3, false) == before3);
    EXPECT_TRUE(Stored(4, false) == before4);
    EXPECT_TRUE(Stored(5, false) == before5);
}

// While the performance panel shows, the block menu arrow takes the skin's performance colour and the hint shows,
// centred across the panel; both go back when it hides.
TEST_F(PerformAssign, PerformModeColoursTheBlockArrowAndShowsTheHint)
{
    auto* header = editor->GetHeader();
    auto* arrow = header->GetBlockArrow();
    auto* hint = header->GetPerformHint();
    ASSERT_TRUE(arrow != nullptr && hint != nullptr);
    const auto normal = arrow->normalTextColor;
    EXPECT_EQ(normal, juce::Colour(0xFFC8CCD2));
    EXPECT_EQ(hint->getBounds(), juce::Rectangle<int>(1280 / 2 - 330 / 2, 44, 330, 20)) << "centred across the panel";
    header->ShowPerformMode(true, true);
    EXPECT_EQ(arrow->normalTextColor, juce::Colour(0xFFE0A040));
    EXPECT_EQ(arrow->findColour(juce::Label::textColourId), juce::Colour(0xFFE0A040));
    EXPECT_TRUE(hint->isVisible());
    header->ShowPerformMode(false, false);
    EXPECT_EQ(arrow->normalTextColor, normal);
    EXPECT_FALSE(hint->isVisible());
}
