#include "commands/MenuTables.h"
#include "controls/knobs/LUMSliderComponent.h"
#include "controls/readout/KestrelReadout.h"
#include "effects/EffectTypes.h"
#include "footctrl/FcDialogRig.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvSliderComponent.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include "setlists/tools/SequencerDialog.h"
#include "setlists/tools/SequencerSteps.h"

namespace sequencertest
{
namespace seq = setlists::sequencer;
constexpr juce::uint16 kControllers = 2;

class SequencerRig : public fcdialogtest::FcDialogRig<setlists::SequencerDialog>
{
protected:
    std::unique_ptr<setlists::SequencerDialog> MakeDialog(const panels::FcDialogLinks& links) override
    {
        setlists::SequencerLinks sequencer;
        static_cast<panels::FcDialogLinks&>(sequencer) = links;
        sequencer.performMenu = commands::PerformMenuTable;
        sequencer.editModifier = [this](std::uint16_t effectId, std::uint16_t parameterId, const juce::String& title) {
            modifierEdits.push_back({ effectId, parameterId, title });
        };
        return std::make_unique<setlists::SequencerDialog>(sequencer);
    }

    // What the dialog asked its builder to open the modifier editor on.
    struct ModifierEdit
    {
        std::uint16_t effectId;
        std::uint16_t parameterId;
        juce::String title;
    };
    std::vector<ModifierEdit> modifierEdits;

    // Opens the dialog with the controllers block's "Sequencer" page of our layouts.
    void Open()
    {
        const auto* layout = layouts.FindEffectLayout(effects::EffectIdToBlockType(kControllers));
        ASSERT_NE(layout, nullptr);
        for (const auto& variant : layout->variants)
            for (const auto& page : variant->pages)
                if (page->name == "Sequencer")
                {
                    dialog->Open(*page, nullptr);
                    return;
                }
        FAIL() << "no Sequencer page";
    }

    paramctrl::KvSliderComponent* Step(int step) const
    {
        return dynamic_cast<paramctrl::KvSliderComponent*>(
            dialog->FindControl(kControllers, static_cast<juce::uint16>(seq::kFirstStepParam + step)));
    }
    LUMEffectParam* Local(juce::uint16 paramId) const { return dialog->FindControl(kControllers, paramId); }

    // Drags a step to a fraction of its travel, as the slider posts it.
    void MoveStep(int step, float fraction)
    {
        Step(step)->SetValue(fraction);
        Step(step)->PostChangeOf(ValueChanged, 0, true);
    }

    void TypeSetAllValue(const juce::String& text)
    {
        auto* readout = dynamic_cast<KestrelReadout*>(Local(seq::kSetAllValueParam));
        ASSERT_NE(readout, nullptr);
        readout->enteredText = text;
        readout->PostChangeOf(ValueTyped, 0, true);
    }

public:
    void AdvanceClock(int ms) { clock.Advance(ms); }
    juce::MouseEvent MouseOnDialog()
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                dialog.get(), dialog.get(), now, {}, now, 1, false);
    }
    void PressMouse() { dialog->mouseDown(MouseOnDialog()); }
    void ReleaseMouse() { dialog->mouseUp(MouseOnDialog()); }

protected:
    int UndoSteps() { return dialog->GetUndoManager().getUndoDescriptions().size(); }
    float StepValue(int step) { return EmulatorValue(kControllers, seq::kFirstStepParam + step); }
};
}

using sequencertest::kControllers;
using sequencertest::SequencerRig;
namespace seq = setlists::sequencer;

TEST(SequencerSteps, StepsDimBeyondTheStagesAndEveryNthIsMarked)
{
    const struct
    {
        int step, stages;
        float alpha;
    } dimming[] = { { 7, 8, 1.0f }, { 8, 8, seq::kDimmedAlpha }, { 0, 0, seq::kDimmedAlpha }, { 31, 32, 1.0f } };
    for (const auto& c : dimming)
        EXPECT_EQ(seq::StepAlpha(c.step, c.stages), c.alpha) << c.step << " of " << c.stages;

    const struct
    {
        int step, every;
        bool marked;
    } marks[] = { { 0, 4, true },   { 4, 4, true },  { 28, 4, true }, { 1, 4, false },
                  { 31, 4, false }, { 17, 1, true }, { 0, 0, false }, { 0, -3, false } };
    for (const auto& c : marks)
        EXPECT_EQ(seq::StepHighlight(c.step, c.every),
                  c.marked ? juce::Colour(0xFF393939) : juce::Colours::transparentBlack)
            << c.step << " every " << c.every;
    EXPECT_EQ(seq::StepOfParam(38), 0);
    EXPECT_EQ(seq::StepOfParam(69), 31);
    EXPECT_EQ(seq::StepOfParam(37), -1);
    EXPECT_EQ(seq::StepOfParam(70), -1);
}

// The fixed panel below its title strip; 32 step sliders in two alternating looks, placed from the page's origin
// at (38, 257), each captioned with its number; Escape closes; a press outside the panel does not.
TEST_F(SequencerRig, OpensWithThirtyTwoStepSlidersOnItsFixedPanel)
{
    ASSERT_NE(dialog->GetTitleLabel(), nullptr);
    EXPECT_EQ(dialog->GetTitleLabel()->getBounds(), juce::Rectangle<int>(38, 229, 1204, 28));
    EXPECT_EQ(dialog->GetFrame().body, juce::Rectangle<int>(39, 256, 1202, 447));
    Open();
    EXPECT_TRUE(dialog->isVisible());
    for (int step = 0; step < seq::kStepCount; ++step)
    {
        ASSERT_NE(Step(step), nullptr) << step;
        EXPECT_EQ(Step(step)->getPosition(), juce::Point<int>(38 + 25 + 36 * step, 257 + 24)) << step;
        // A step's name is too long for its narrow slider: its number is its caption, its title still names it.
        EXPECT_EQ(Step(step)->ShownName(), juce::String(step + 1));
        EXPECT_NE(Step(step)->paramName, Step(step)->ShownName());
        EXPECT_TRUE(Step(step)->getTitle().startsWith(Step(step)->paramName)) << Step(step)->getTitle();
    }
    EXPECT_NE(Local(seq::kSetAllParam), nullptr);
    EXPECT_NE(dynamic_cast<paramctrl::KvDropDownCtrl*>(Local(seq::kGridHighlightParam)), nullptr);
    EXPECT_NE(dynamic_cast<paramctrl::KvToggleCtrl*>(Local(37)), nullptr)
        << "Run is a toggle: the device describes a switch";

    const juce::MouseEvent outside(juce::Desktop::getInstance().getMainMouseSource(), { 5.0f, 5.0f }, {}, 0.0f, 0.0f,
                                   0.0f, 0.0f, 0.0f, dialog.get(), dialog.get(), juce::Time::getCurrentTime(),
                                   { 5.0f, 5.0f }, juce::Time::getCurrentTime(), 1, false);
    dialog->mouseDown(outside);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->GetControls().isEmpty());
}

// The stage count's reply dims the steps it leaves out.
TEST_F(SequencerRig, TheStageCountDimsTheStepsBeyondIt)
{
    Open();
    const struct
    {
        int stages, firstDimmed;
    } cases[] = { { 8, 8 }, { 0, 0 }, { 32, 32 } };
    for (const auto& c : cases)
    {
        comm::ParamValueEntry entry;
        entry.effectId = kControllers;
        entry.parameterId = seq::kStagesParam;
        entry.integerValue = c.stages;
        entry.text = juce::String(c.stages);
        dialog->Conversation().Replies().value.Deliver(entry);
        for (int step = 0; step < seq::kStepCount; ++step)
            // The component keeps its opacity in 256 steps.
            EXPECT_NEAR(Step(step)->getAlpha(), step < c.firstDimmed ? 1.0f : seq::kDimmedAlpha, 0.005f)
                << "stages " << c.stages << ", step " << step + 1;
    }
}

// Grid Highlight marks the first step of every group; a keyboard step on it applies it and sends nothing; a
// double click clears it.
TEST_F(SequencerRig, GridHighlightMarksEveryNthStepWithoutTouchingTheDevice)
{
    Open();
    auto* grid = dynamic_cast<paramctrl::KvDropDownCtrl*>(Local(seq::kGridHighlightParam));
    ASSERT_NE(grid, nullptr);
    // The choices: "Off", then every 2nd to every 16th step.
    ASSERT_EQ(grid->GetItems().size(), 16);
    const auto choose = [&](int every) {
        for (int i = 0; i < grid->GetItems().size(); ++i)
            if (grid->GetItems()[i]->id == every)
                grid->SetChosenIndex(i);
    };
    const auto marked = [&](int step) { return !Step(step)->GetHighlightColour().isTransparent(); };
    const struct
    {
        int every;
        juce::uint32 code;
    } cases[] = { { 4, ValueChanged }, { 2, StepUp }, { 0, ValueChanged } };
    for (const auto& c : cases)
    {
        choose(c.every);
        grid->PostChangeOf(c.code, 0, true);
        EXPECT_EQ(dialog->GetGridHighlight(), c.every);
        for (int step = 0; step < seq::kStepCount; ++step)
            EXPECT_EQ(marked(step), c.every != 0 && step % c.every == 0) << "every " << c.every << ", step " << step;
    }
    choose(4);
    grid->PostChangeOf(ValueChanged, 0, true);
    grid->PostChangeOf(DoubleClick, 0, true);
    EXPECT_EQ(dialog->GetGridHighlight(), 0);
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(dialog->Conversation().GetPending().empty()) << "the highlight is the editor's own";
    EXPECT_EQ(UndoSteps(), 0);
}

// Set All before any value was typed sends nothing; 50 typed puts 0.5 on all 32 steps, one undo step each, and
// the sliders show it.
TEST_F(SequencerRig, SetAllSendsTheTypedValueToEveryStepAndNothingBeforeAValueIsTyped)
{
    for (int step = 0; step < seq::kStepCount; ++step)
        SetEmulatorValue(kControllers, seq::kFirstStepParam + step, 0.3f);
    Open();
    auto* setAll = Local(seq::kSetAllParam);
    ASSERT_NE(setAll, nullptr);
    setAll->PostChangeOf(ButtonClicked, 0, true);
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_TRUE(dialog->Conversation().GetPending().empty());

    TypeSetAllValue("50");
    EXPECT_TRUE(dialog->Conversation().GetPending().empty()) << "the value itself is never sent";
    setAll->PostChangeOf(ButtonClicked, 0, true);
    ASSERT_TRUE(BeatUntil([&] {
        for (int step = 0; step < seq::kStepCount; ++step)
            if (StepValue(step) != 0.5f)
                return false;
        return true;
    })) << StepValue(0)
        << " " << StepValue(31);
    EXPECT_EQ(UndoSteps(), seq::kStepCount);
    // The sliders follow the device's values read back: half-way, not at the bottom.
    ASSERT_TRUE(BeatUntil([&] {
        for (int step = 0; step < seq::kStepCount; ++step)
            if (std::abs(Step(step)->GetValue() - 0.5f) > 0.02f)
                return false;
        return true;
    })) << Step(0)->GetValue()
        << " " << Step(31)->GetValue();
}

// One drag of a step is one undo step, however long the mouse is held; a pause of 100 ms with no button held, a
// mouse release or another step starts the next; undo puts the device's value back.
TEST_F(SequencerRig, UndoStepsBreakOnAPauseAMouseReleaseOrAnotherParameter)
{
    const struct
    {
        const char* name;
        std::function<void(SequencerRig&)> between;
        int secondStep, undoSteps;
    } cases[] = {
        { "changes 50 ms apart", [](SequencerRig& rig) { rig.AdvanceClock(50); }, 0, 1 },
        { "a pause of 100 ms", [](SequencerRig& rig) { rig.AdvanceClock(100); }, 0, 2 },
        { "a mouse release", [](SequencerRig& rig) { rig.ReleaseMouse(); }, 0, 2 },
        { "another step", [](SequencerRig& rig) { rig.AdvanceClock(10); }, 1, 2 },
    };
    SetEmulatorValue(kControllers, seq::kFirstStepParam, 0.0f);
    SetEmulatorValue(kControllers, seq::kFirstStepParam + 1, 0.0f);
    Open();
    effects::ChannelParamValue read;
    ASSERT_TRUE(BeatUntil([&] { return effects.GetChannelValue(kControllers, seq::kFirstStepParam, 0, read); }));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        dialog->GetUndoManager().clearUndoHistory();
        ReleaseMouse();
        MoveStep(0, 0.25f);
        c.between(*this);
        MoveStep(c.secondStep, 0.5f);
        EXPECT_EQ(UndoSteps(), c.undoSteps);
        ASSERT_TRUE(BeatUntil([&] { return StepValue(c.secondStep) == 0.5f; }));
    }

    // A drag held through a pause stays one step.
    dialog->GetUndoManager().clearUndoHistory();
    ReleaseMouse();
    PressMouse();
    MoveStep(0, 0.25f);
    AdvanceClock(100);
    MoveStep(0, 0.5f);
    ReleaseMouse();
    EXPECT_EQ(UndoSteps(), 1);
    ASSERT_TRUE(BeatUntil([&] { return StepValue(0) == 0.5f; }));

    dialog->GetUndoManager().clearUndoHistory();
    ReleaseMouse();
    SetEmulatorValue(kControllers, seq::kFirstStepParam, 0.125f);
    ASSERT_TRUE(BeatUntil([&] {
        return effects.GetChannelValue(kControllers, seq::kFirstStepParam, 0, read) && read.value == 0.125f;
    })) << read.value;
    MoveStep(0, 0.75f);
    ASSERT_TRUE(BeatUntil([&] { return StepValue(0) == 0.75f; }));
    ASSERT_TRUE(dialog->GetUndoManager().undo());
    ASSERT_TRUE(BeatUntil([&] { return StepValue(0) == 0.125f; })) << StepValue(0);
}

// A drag ends where the player lets go, however busy the editor: a reply to an earlier value of the drag handled
// before the release's posted change is delivered does not become the value sent, and an undo made while the
// drag's last value still waits to be sent is not overtaken by that value.
TEST_F(SequencerRig, TheValueLetGoAtAndAnUndoRightAfterReachTheDevice)
{
    SetEmulatorValue(kControllers, seq::kFirstStepParam, 0.0f);
    Open();
    effects::ChannelParamValue read;
    ASSERT_TRUE(BeatUntil([&] { return effects.GetChannelValue(kControllers, seq::kFirstStepParam, 0, read); }));
    auto* slider = Step(0);
    LUMSliderButton* handle = nullptr;
    for (auto* child : slider->getChildren())
        if (auto* button = dynamic_cast<LUMSliderButton*>(child))
            handle = button;
    ASSERT_NE(handle, nullptr);

    // Dragged to the top and let go there; the reply to an earlier value of the drag comes in before the
    // message loop runs again.
    const auto atTop = [&] {
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), { 10.0f, -1000.0f }, {}, 0.0f, 0.0f,
                                0.0f, 0.0f, 0.0f, slider, handle, juce::Time::getCurrentTime(), {},
                                juce::Time::getCurrentTime(), 1, true);
    };
    handle->mouseDrag(atTop());
    handle->mouseUp(atTop());
    comm::ParamValueEntry earlier;
    earlier.effectId = kControllers;
    earlier.parameterId = static_cast<juce::uint16>(seq::kFirstStepParam);
    earlier.value = 0.81f;
    dialog->Conversation().Replies().value.Deliver(earlier);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    ASSERT_TRUE(BeatUntil([&] { return StepValue(0) == 1.0f && Step(0)->GetValue() == 1.0f; }))
        << StepValue(0) << " on the device, " << Step(0)->GetValue() << " shown";

    // A second drag whose last value waits behind its first, then an undo before the heartbeat sends it: once
    // everything sent is answered, the device holds the value from before the drag.
    ASSERT_TRUE(BeatUntil(
        [&] { return effects.GetChannelValue(kControllers, seq::kFirstStepParam, 0, read) && read.value == 1.0f; }));
    ReleaseMouse();
    MoveStep(0, 0.25f);
    MoveStep(0, 0.75f);
    ReleaseMouse();
    ASSERT_TRUE(dialog->GetUndoManager().undo());
    // Each heartbeat waits for the engine to be idle, so ten of them see every request answered.
    int beats = 0;
    ASSERT_TRUE(BeatUntil([&] { return ++beats >= 10; }));
    EXPECT_EQ(StepValue(0), 1.0f);
}

namespace sequencertest
{
using SequencerWithHold = fcdialogtest::WithRefreshHold<SequencerRig>;
}
using sequencertest::SequencerWithHold;

// A step dragged on before the device has answered its first value holds the polls back until the drag's last value
// is sent and answered.
TEST_F(SequencerWithHold, ADragWaitingBehindItsFirstValueHoldsThePollsUntilItIsSent)
{
    Open();
    ASSERT_NE(Step(0), nullptr);
    ASSERT_EQ(hold.count, 0);
    MoveStep(0, 0.25f);
    MoveStep(0, 0.75f);
    EXPECT_EQ(hold.count, 1) << "the second value waits behind the first";
    ReleaseMouse();
    EXPECT_TRUE(BeatUntil([&] { return hold.count == 0 && StepValue(0) == 0.75f; }))
        << hold.count << " holds, " << StepValue(0) << " on the device";
}

// A step stands at its value from the moment the dialog opens: dragged to the top before the device's values
// arrive, it sends the top.
TEST_F(SequencerRig, AStepDraggedToTheTopBeforeTheDeviceAnswersSendsTheTop)
{
    SetEmulatorValue(kControllers, seq::kFirstStepParam, 0.0f);
    Open();
    auto* slider = Step(0);
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->handle, nullptr);
    EXPECT_EQ(slider->handle->getY(), slider->travelMax) << "the handle of a step at 0 stands at the bottom";
    EXPECT_EQ(slider->GetRawValue(), 0);

    const auto atTop = [&] {
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), { 10.0f, -1000.0f }, {}, 0.0f, 0.0f,
                                0.0f, 0.0f, 0.0f, slider, slider->handle.get(), juce::Time::getCurrentTime(), {},
                                juce::Time::getCurrentTime(), 1, true);
    };
    slider->handle->mouseDrag(atTop());
    slider->handle->mouseUp(atTop());
    ASSERT_TRUE(BeatUntil([&] { return StepValue(0) == 1.0f; })) << StepValue(0) << " on the device";
}

// A right click offers the performance-control submenus and "Edit Modifier...", disabled for a parameter that
// takes no modifier.
TEST_F(SequencerRig, TheContextMenuOffersPerformanceSlotsAndTheModifier)
{
    Open();
    juce::StringArray titles;
    bool editEnabled = true;
    prompts.onMenu = [&](const juce::PopupMenu& menu, const app::UiPrompts::MenuPlacement&) {
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        {
            titles.add(it.getItem().text);
            if (it.getItem().itemID == -1)
                editEnabled = it.getItem().isEnabled;
        }
    };
    prompts.menuAnswers.push_back(0);
    ASSERT_EQ(Step(0)->modifierAssignable, 0);
    Step(0)->PostChangeOf(ContextMenuRequested, 0, true);
    EXPECT_EQ(titles, juce::StringArray({ "Add Performance Controls: Per-Preset", "Add Performance Controls: Global",
                                          "Edit Modifier..." }));
    EXPECT_FALSE(editEnabled);
    EXPECT_TRUE(modifierEdits.empty());
}

// "Edit Modifier..." on a step that takes a modifier asks whoever built the dialog to open the modifier editor on
// that step of the controllers block, titled with the block and the step.
TEST_F(SequencerRig, EditModifierAsksTheBuilderToOpenTheEditorOnTheStep)
{
    Open();
    auto* step = Step(3);
    ASSERT_NE(step, nullptr);
    step->modifierAssignable = 1; // as the device reports for a parameter that takes one
    step->paramName = "Step\n4";
    prompts.menuAnswers.push_back(-1);
    step->PostChangeOf(ContextMenuRequested, 0, true);
    ASSERT_EQ(modifierEdits.size(), 1u);
    EXPECT_EQ(modifierEdits[0].effectId, kControllers);
    EXPECT_EQ(modifierEdits[0].parameterId, seq::kFirstStepParam + 3);
    EXPECT_EQ(modifierEdits[0].title, "Edit Modifier: Control - Step 4");
}
