#include "EditorRig.h"
#include "blockeditor/modifier/ModifierShortcuts.h"
#include "blockeditor/modifier/ModifierDialog.h"
#include "controls/LUMLabelComponent.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "emulator/CurveShapes.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvGraphCtrl.h"

using blockeditor::ModifierDialog;
using blockeditor::ModifierPollIntervals;

namespace modifiertest
{
// The Amplifier's "Input Drive" (effect 58, parameter 1) is the modified parameter.
constexpr juce::uint16 kAmp = 58;
constexpr juce::uint16 kDrive = 1;

class ModifierDialogRig : public blockeditortest::EditorRig
{
protected:
    void SetUp() override
    {
        EditorRig::SetUp();
        if (HasFatalFailure())
            return;
        dialog = std::make_unique<ModifierDialog>(Services());
        Tally().Reset();
    }
    void TearDown() override
    {
        dialog.reset();
        EditorRig::TearDown();
    }

    emulator::RequestTally& Tally() { return Device().Emulator().Tally(); }

    // One heartbeat pass at the clock's time; waits (bounded, real time) for the replies it asked for.
    void Visit(const ModifierPollIntervals& intervals)
    {
        dialog->Visit(static_cast<juce::uint32>(clock.NowMs()), intervals);
        Settle();
    }

    // Lets the engine answer every request of the dialog, then hands the replies to it.
    void Settle()
    {
        const auto end = juce::Time::getMillisecondCounter() + 5000;
        while (!dialog->Conversation().GetPending().empty() && juce::Time::getMillisecondCounter() < end)
        {
            engine->notify();
            juce::Thread::sleep(1);
            dialog->CollectReplies();
        }
        dialog->CollectReplies();
    }

    int ModifierOf(int effectId, int paramId)
    {
        int modifier = 0;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            const auto found = state.working.modifiers.find({ effectId, paramId });
            modifier = found == state.working.modifiers.end() ? 0 : found->second;
        });
        return modifier;
    }

    // The user picks source item `item` in the source drop-down.
    void PickSource(int item, bool settle = true)
    {
        auto* source = dynamic_cast<paramctrl::KvDropDownCtrl*>(dialog->FindControl(ModifierDialog::kSourceParam));
        ASSERT_NE(source, nullptr);
        // As the pop-up does: the shown item changes when the device reports it.
        const auto& items = source->GetItems();
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->id == item)
                source->SetChosenIndex(i);
        source->PostChangeOf(ValueChanged, 0, true);
        if (settle)
            Settle();
    }

    std::unique_ptr<ModifierDialog> dialog;
};

TEST(ModifierPollIntervals, ScaleWithTheRefreshRate)
{
    struct Case
    {
        int rate;
        juce::uint32 target, values, curves;
    };
    const Case cases[] = { { 0, 33, 100, 33 }, { 1, 33, 100, 33 }, { 2, 66, 200, 66 }, { 3, 99, 300, 99 } };
    for (const auto& c : cases)
    {
        const auto intervals = ModifierPollIntervals::ForRefreshRate(c.rate);
        EXPECT_EQ(intervals.targetMs, c.target) << c.rate;
        EXPECT_EQ(intervals.valuesMs, c.values) << c.rate;
        EXPECT_EQ(intervals.curvesMs, c.curves) << c.rate;
    }
}

// Without a modifier the dialog only asks whether one exists, once per interval; the other controls are off.
TEST_F(ModifierDialogRig, WithoutModifierOnlyTheQueryGoesOutAtTheInterval)
{
    dialog->Show(16, kAmp, kDrive, "Edit Modifier: Amp 1 - Input Drive");
    ASSERT_FALSE(dialog->GetControls().isEmpty());
    const auto intervals = ModifierPollIntervals::ForRefreshRate(3);

    Visit(intervals); // the first pass asks at once
    EXPECT_EQ(Tally().CommandCount(57, kAmp, kDrive), 1);
    clock.Advance(99);
    Visit(intervals);
    EXPECT_EQ(Tally().CommandCount(57, kAmp, kDrive), 1) << "asked again before 99 ms had passed";
    clock.Advance(1);
    Visit(intervals);
    EXPECT_EQ(Tally().CommandCount(57, kAmp, kDrive), 2);
    for (const int command : { 25, 26, 27, 34, 58, 59 })
        EXPECT_EQ(Tally().CommandCount(static_cast<uint32_t>(command)), 0) << command;

    EXPECT_EQ(dialog->GetModifierId(), 0);
    for (auto* control : dialog->GetControls())
    {
        auto* component = dynamic_cast<juce::Component*>(control);
        if (component != nullptr && control->paramId != ModifierDialog::kSourceParam)
        {
            EXPECT_FALSE(component->isEnabled()) << control->paramId;
        }
    }
}

// Picking a source creates the modifier first; its source is set once the device reports it; the source back
// at none sets it, then removes the modifier.
TEST_F(ModifierDialogRig, ASourceCreatesTheModifierAndNoneRemovesIt)
{
    dialog->Show(16, kAmp, kDrive, "Edit Modifier");
    const auto intervals = ModifierPollIntervals::ForRefreshRate(1);
    Visit(intervals);

    PickSource(1, false);
    // Only the creation is under way; the source waits for the device's report.
    EXPECT_EQ(dialog->Conversation().GetPending().size(), 1u);
    EXPECT_EQ(dialog->GetPendingSet().parameterId, ModifierDialog::kSourceParam);
    Settle();
    EXPECT_EQ(Tally().CommandCount(58, kAmp, kDrive), 1);
    const int modifier = ModifierOf(kAmp, kDrive);
    ASSERT_GE(modifier, 3);
    EXPECT_EQ(dialog->GetModifierId(), modifier);
    EXPECT_EQ(Tally().CommandCount(9, static_cast<uint32_t>(modifier), 0), 1);
    for (auto* control : dialog->GetControls())
        EXPECT_EQ(control->effectId, modifier);
    clock.Advance(34);
    Visit(intervals);
    clock.Advance(34);
    Visit(intervals);
    EXPECT_EQ(Tally().CommandCount(9, static_cast<uint32_t>(modifier), 0), 1);
    EXPECT_EQ(Tally().CommandCount(58), 1);
    EXPECT_GT(Tally().CommandCount(26, static_cast<uint32_t>(modifier), 1), 0) << "the modifier's values are polled";
    EXPECT_FLOAT_EQ(EmulatorValue(modifier, 0, 0) * 11.0f, 1.0f);

    PickSource(0);
    EXPECT_EQ(Tally().CommandCount(9, static_cast<uint32_t>(modifier), 0), 2);
    EXPECT_EQ(Tally().CommandCount(59, static_cast<uint32_t>(modifier), 0), 1);
    EXPECT_EQ(ModifierOf(kAmp, kDrive), 0);
}

// A step, a reset or typed text on one of the modifier's controls goes out as its own command for that parameter;
// a click that sets nothing sends nothing.
TEST_F(ModifierDialogRig, EachActionOnAControlSendsItsCommand)
{
    dialog->Show(16, kAmp, kDrive, "Edit Modifier");
    PickSource(1);
    const auto modifier = static_cast<uint32_t>(ModifierOf(kAmp, kDrive));
    ASSERT_GE(modifier, 3u);
    auto* knob = dialog->FindControl(ModifierDialog::kMinParam);
    ASSERT_NE(knob, nullptr);
    struct Case
    {
        ParamChangeCode action;
        int command; // 0: none
    };
    const Case cases[] = {
        { StepUp, 10 },    { StepDown, 11 }, { StepUpAlternate, 12 }, { StepDownAlternate, 13 }, { DoubleClick, 15 },
        { ValueTyped, 9 }, { Activated, 0 }, { EditCancelled, 0 },    { SecondaryClicked, 0 }
    };
    for (const auto& c : cases)
    {
        Tally().Reset();
        knob->PostChangeOf(c.action, 0, true);
        Settle();
        for (int command = 9; command <= 15; ++command)
            EXPECT_EQ(Tally().CommandCount(static_cast<uint32_t>(command), modifier, ModifierDialog::kMinParam),
                      command == c.command ? 1 : 0)
                << "action " << c.action << ", command " << command;
    }
}

TEST_F(ModifierDialogRig, NoneWithoutModifierSendsNothing)
{
    dialog->Show(16, kAmp, kDrive, "Edit Modifier");
    PickSource(0);
    for (const int command : { 9, 58, 59, 82 })
        EXPECT_EQ(Tally().CommandCount(static_cast<uint32_t>(command)), 0) << command;
}

// Showing the dialog again rebuilds its controls instead of adding a second set; closing deletes them.
TEST_F(ModifierDialogRig, ShowingAgainDoesNotDuplicateControls)
{
    dialog->Show(16, kAmp, kDrive, "Edit Modifier");
    const int count = dialog->GetControls().size();
    const int children = dialog->getNumChildComponents();
    ASSERT_GT(count, 10);
    dialog->Show(16, kAmp, 2, "Edit Modifier");
    EXPECT_EQ(dialog->GetControls().size(), count);
    EXPECT_EQ(dialog->getNumChildComponents(), children);
    EXPECT_EQ(dialog->GetTargetParamId(), 2);
    EXPECT_EQ(dialog->GetState(), ModifierDialog::Shown);

    dialog->CloseDialog();
    EXPECT_TRUE(dialog->GetControls().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetState(), ModifierDialog::Closed);
}

// A value the device reports reaches the control it names: a knob turns to it unless the player holds it (by
// dragging or by its hold setting) and shows its text either way; the source drop-down shows the item; each
// keeps the value and the unit of the text.
TEST_F(ModifierDialogRig, ReportedValuesShowOnTheirControlsAndAHeldKnobStays)
{
    dialog->Show(16, kAmp, kDrive, "Edit Modifier");
    auto* knob = dynamic_cast<LUMRotaryKnob*>(dialog->FindControl(ModifierDialog::kMinParam));
    auto* source = dynamic_cast<paramctrl::KvDropDownCtrl*>(dialog->FindControl(ModifierDialog::kSourceParam));
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(knob->GetReadout(), nullptr);

    const auto report = [&](juce::uint16 paramId, float value, int integerValue, const juce::String& text) {
        comm::ParamValueEntry entry;
        entry.effectId = ModifierDialog::kFirstModifierId;
        entry.parameterId = paramId;
        entry.value = value;
        entry.integerValue = integerValue;
        entry.text = text;
        knob->valueRequest.pending = true;
        dialog->Conversation().Replies().value.Deliver(entry);
    };
    struct Case
    {
        bool dragging;
        juce::uint8 hold;
        float value;
        const char* text;
        float angle; // as a fraction of the knob's travel
    };
    const Case cases[] = { { false, 0, 1.0f, "100.0 %", 1.0f },
                           { false, 0, 0.25f, "25.0 %", 0.25f },
                           { true, 0, 0.75f, "75.0 %", 0.25f },
                           { false, 1, 0.5f, "50.0 dB", 0.25f },
                           { false, 0, 1.5f, "150.0 %", 1.0f } };
    for (const auto& c : cases)
    {
        knob->dragging = c.dragging;
        knob->holdPosition = c.hold;
        report(ModifierDialog::kMinParam, c.value, static_cast<int>(c.value * 1000.0f), c.text);
        const auto where = juce::String(c.text);
        EXPECT_NEAR(knob->GetAngle(), knob->minAngle + c.angle * (knob->maxAngle - knob->minAngle), 1.0e-5f) << where;
        EXPECT_EQ(knob->GetReadout()->GetText(), where);
        EXPECT_EQ(knob->storedValue, static_cast<juce::uint16>(c.value * 1000.0f)) << where;
        EXPECT_EQ(knob->unitText, where.fromLastOccurrenceOf(" ", false, false)) << where;
        EXPECT_FALSE(knob->valueRequest.pending) << where;
    }
    knob->dragging = false;
    knob->holdPosition = 0;

    const auto& items = source->GetItems();
    ASSERT_GT(items.size(), 2);
    const int item = items[2]->id;
    report(ModifierDialog::kSourceParam, 0.0f, item, "");
    EXPECT_EQ(source->GetSelectedIndex(), 2);
    EXPECT_EQ(source->storedValue, static_cast<juce::uint16>(item));
}

// The panel from the skin: 750 x 575 centred on the 1280 x 932 content, its close button and title.
TEST_F(ModifierDialogRig, ThePanelComesFromTheSkin)
{
    EXPECT_EQ(dialog->GetPanelBounds(), juce::Rectangle<int>(265, 179, 750, 575));
    ASSERT_NE(dialog->GetCloseButton(), nullptr);
    EXPECT_EQ(dialog->GetCloseButton()->getPosition(), juce::Point<int>(985, 185));
    ASSERT_NE(dialog->GetTitleLabel(), nullptr);
    EXPECT_EQ(dialog->GetTitleLabel()->getBounds(), juce::Rectangle<int>(265, 179, 750, 28));
    EXPECT_FALSE(dialog->isVisible());

    dialog->Show(16, kAmp, kDrive, "Edit Modifier: Amp 1 - Input Drive");
    EXPECT_EQ(dialog->GetTitleLabel()->getText(), "Edit Modifier: Amp 1 - Input Drive");
    // Every control lies inside the panel, below the title.
    const auto body = dialog->GetPanelBounds().withTrimmedTop(28);
    for (auto* control : dialog->GetControls())
    {
        if (auto* component = dynamic_cast<juce::Component*>(control))
        {
            EXPECT_TRUE(body.contains(component->getBounds()))
                << control->paramId << " " << component->getBounds().toString();
        }
    }

    EXPECT_FALSE(dialog->keyPressed(juce::KeyPress('a')));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(dialog->isVisible());
}

// The modifier dialog opens from a knob of the block editor, titled with the block and the parameter.
TEST_F(ModifierDialogRig, TheEditorOpensTheDialogForAKnob)
{
    editor->GetModifierShortcuts().SetDialog(dialog.get());
    editor->SelectBlock(kAmp, true);
    ASSERT_TRUE(RefreshUntil([&] { return !editor->GetParamControls().isEmpty(); }));
    LUMEffectParam* knob = nullptr;
    for (auto* control : editor->GetParamControls())
        if (control->paramId == kDrive)
            knob = control;
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->modifierAssignable, 1);
    knob->PostChangeOf(ModifierRequested, 0, true);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetTargetEffectId(), kAmp);
    EXPECT_EQ(dialog->GetTargetParamId(), kDrive);
    EXPECT_TRUE(dialog->GetTitleLabel()->getText().startsWith("Edit Modifier: ")) << dialog->GetTitleLabel()->getText();

    // Once the modifier exists, the knob shows its mark.
    EXPECT_EQ(knob->modifierEnabled, 0);
    PickSource(1);
    EXPECT_TRUE(RefreshUntil([&] { return knob->modifierEnabled == 1; }));
}

// The dialog's page heads its sections and draws the modifier's curve: the curve's marker shows only while the
// parameter has a modifier, and every point of the curve the device computes reaches the graph.
TEST_F(ModifierDialogRig, SectionsAreHeadedAndTheGraphDrawsTheWholeCurve)
{
    dialog->Show(16, kAmp, kDrive, "Edit Modifier");
    const auto body = dialog->GetPanelBounds().withTrimmedTop(28);
    juce::StringArray headings;
    paramctrl::KvGraphCtrl* graph = nullptr;
    for (auto* control : dialog->GetControls())
    {
        if (auto* label = dynamic_cast<LUMLabelComponent*>(control))
            headings.add(label->getText());
        if (auto* found = dynamic_cast<paramctrl::KvGraphCtrl*>(control); found != nullptr && graph == nullptr)
            graph = found;
        if (auto* component = dynamic_cast<juce::Component*>(control))
        {
            EXPECT_TRUE(component->isVisible()) << control->paramId;
            EXPECT_TRUE(body.contains(component->getBounds())) << control->paramId;
        }
    }
    EXPECT_EQ(headings, juce::StringArray({ "SOURCES", "PARAMETER RANGE", "DAMPING", "MAPPING", "AUTO ENGAGE" }));
    ASSERT_NE(graph, nullptr) << "the page places the modifier's graph";
    ASSERT_NE(graph->GetDisplay(), nullptr);
    ASSERT_TRUE(graph->channels[0].enabled);
    const auto* display = graph->GetDisplay();
    const auto intervals = ModifierPollIntervals::ForRefreshRate(1);
    Visit(intervals);
    ASSERT_FALSE(display->curves.isEmpty());
    EXPECT_FALSE(display->curves[0]->markerEnabled) << "no modifier, no marker";
    EXPECT_EQ(display->curves[0]->Usable(), 0);

    PickSource(1);
    ASSERT_NE(dialog->GetModifierId(), 0);
    for (int pass = 0; pass < 20 && (pass == 0 || display->curves[0]->Usable() != emulator::kCurvePoints); ++pass)
    {
        clock.Advance(34);
        Visit(intervals);
    }
    EXPECT_EQ(display->curves[0]->Usable(), emulator::kCurvePoints) << "every point of the curve";
    EXPECT_TRUE(display->curves[0]->markerEnabled);
    EXPECT_GT(Tally().CommandCount(35, static_cast<uint32_t>(dialog->GetModifierId()), 0), 0);
    // The headings keep their text while the values of their parameters are read.
    juce::StringArray shown;
    for (auto* control : dialog->GetControls())
        if (auto* label = dynamic_cast<LUMLabelComponent*>(control))
            shown.add(label->getText());
    EXPECT_EQ(shown, headings);
}
}
