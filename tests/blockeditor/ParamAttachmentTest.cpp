/*
 * Binds controls through ParamAttachments and checks both directions: a move reported to the
 * control's listener becomes a parameter set and an undo step, and a value delivered as a reply
 * shows on the matching control. The fixture wires the sender, the undo history and the editor's
 * helpers around a conversation that only records its sets. A control with effect id 0 belongs to
 * the edited block, so SetEdited must run before any control is moved. The attachment returned by
 * Attach has to be kept, since dropping it unbinds the control.
 */
#include "HeldValues.h"
#include "app/Clock.h"
#include "blockeditor/EditorControlActions.h"
#include "blockeditor/EditorServices.h"
#include "blockeditor/GraphCurves.h"
#include "blockeditor/KnobValueBubble.h"
#include "blockeditor/PageTabStrip.h"
#include "blockeditor/ParamAttachments.h"
#include "blockeditor/ParamSender.h"
#include "blockeditor/ParamSending.h"
#include "blockeditor/PerformAssign.h"
#include "blockeditor/PerformAssignEditor.h"
#include "comm/engine/ReplyHandlers.h"
#include "comm/wire/BlockTypeIds.h"
#include <gtest/gtest.h>
#include <vector>

namespace blockeditor
{
namespace
{
constexpr juce::uint16 kEditedAmp = kestrel::kFirstEffectIdAmplifier;
constexpr juce::uint16 kOtherDelay = kestrel::kFirstEffectIdTenTapDelay;

using blockeditortest::HeldValues;
constexpr float kHeldValue = HeldValues::kValue;

// Keeps every parameter set instead of sending it; its undo steps read the manual clock.
class RecordingConversation : public comm::DeviceConversation
{
public:
    // The base gets only the held values and the clock; the other parts of its context stay null.
    // An undo restores what the held values report, which is kHeldValue.
    RecordingConversation(HeldValues& held, const app::Clock& clock)
        : comm::DeviceConversation(comm::CommContext { nullptr, &held, nullptr, nullptr, &clock })
    {
    }
    // The undo manager passed in is ignored, so the steps the tests count are not recorded here.
    // Undoing a step calls this method again, which is why sets grows during StepsUndone.
    void SetParameter(const comm::ParamSetRequest& request, bool, juce::UndoManager*) override
    {
        sets.push_back(request);
    }
    std::vector<comm::ParamSetRequest> sets;
};

// The editor's own actions, as the attachments reach them.
struct RecordedActions : EditorControlActions
{
    bool HandleEditorAction(LUMEffectParam*, PseudoAction action) override
    {
        asked.push_back(action);
        return false;
    }
    void ControlHookA(LUMEffectParam* control) override { hooked.push_back(control); }

    std::vector<PseudoAction> asked;
    std::vector<LUMEffectParam*> hooked;
};

// Gives PerformAssign an editor without controls: lookups find nothing and written records are
// dropped. It keeps a reference to the component, which must outlive it.
struct NoPerformEditor : PerformAssignEditor
{
    explicit NoPerformEditor(juce::Component& editor) : component(editor) {}
    const juce::Array<LUMEffectParam*>& GetParamControls() const override { return controls; }
    void FindParameterControls(juce::uint16, juce::uint16, juce::Array<LUMEffectParam*>&) const override {}
    juce::uint16 GetEffectId() const override { return kEditedAmp; }
    juce::Component& EditorComponent() override { return component; }
    void WriteControlRecord(const comm::PerformCtrlRecord&) override {}

    juce::Component& component;
    juce::Array<LUMEffectParam*> controls;
};

// Block 0 means the control names no block of its own and follows the edited one.
class Knob : public LUMEffectParam_Impl
{
public:
    Knob(juce::uint16 block, juce::uint16 parameter)
    {
        effectId = block;
        paramId = parameter;
    }
    void UpdateNameLabel() override {}
};

// The value and its index are the same in every entry, so the tests tell entries apart by their
// text.
comm::ParamValueEntry ValueOf(juce::uint16 effectId, juce::uint16 paramId, const juce::String& text)
{
    comm::ParamValueEntry entry;
    entry.effectId = effectId;
    entry.parameterId = paramId;
    entry.value = 0.25f;
    entry.integerValue = 3;
    entry.text = text;
    return entry;
}

// One editor's attachments over a conversation that keeps its sets, editing the first amplifier.
class ParamAttachmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The edited block is set first, then the attachments subscribe to the replies through
        // which the tests deliver device values.
        attachments.SetEdited({ kEditedAmp, kestrel::kBlockTypeAmplifier, kNoParam, kNoParam });
        attachments.Register(conversation.Replies());
    }

    // The listener the control reports to: its attachment.
    static ParamWidgetListener& ListenerOf(LUMEffectParam& control)
    {
        // The control must already be attached. Calling the listener directly reports a move
        // without any mouse or window.
        auto* listener = control.BoundListener();
        EXPECT_NE(listener, nullptr);
        return *listener;
    }
    // Empties the undo history while counting, so a second call in the same test counts only the
    // steps made since the first.
    size_t StepsUndone()
    {
        size_t steps = 0;
        while (undo.undo())
            ++steps;
        return steps;
    }

    // The order of these members matters. Each is built from references to ones declared above it,
    // and destruction runs in reverse, so the attachments go before the conversation, sender and
    // graphs they refer to.
    app::ManualClock clock;
    HeldValues held;
    RecordingConversation conversation { held, clock };
    juce::UndoManager undo;
    ParamSender sender { conversation, undo };
    EditorServices services;
    juce::Component editor;
    NoPerformEditor performEditor { editor };
    PageTabStrip tabs;
    PerformAssign performAssign { performEditor, tabs };
    KnobValueBubble bubble;
    juce::Array<LUMEffectParam*> noGraphs;
    GraphCurves graphs { conversation, noGraphs };
    RecordedActions actions;
    ParamAttachments attachments { AttachmentParts { conversation, undo, sender, services, performAssign, bubble,
                                                     graphs, actions, editor } };
};
}

TEST_F(ParamAttachmentTest, ATurnGoesOutAsItMovesAndUndoesAsOneStep)
{
    Knob knob { 0, 4 };
    const auto attachment = attachments.Attach(knob, ParamAttachment::Place::Page);
    auto& listener = ListenerOf(knob);
    EXPECT_EQ(&listener, attachment.get());

    // A slow turn: each move further apart than the undo history joins changes by itself.
    listener.ParamGestureBegan(knob);
    for (const float value : { 0.2f, 0.4f, 0.6f })
    {
        clock.Advance(500);
        listener.ParamValueChanged(knob, { ParamWireValue::Kind::Fraction, value });
    }
    // Ending the gesture closes the step. Three sets have gone out by now, but they share one undo
    // step.
    listener.ParamGestureEnded(knob);

    ASSERT_EQ(conversation.sets.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(conversation.sets[i].effectId, kEditedAmp) << "a control of no block of its own sets the edited one";
        EXPECT_EQ(conversation.sets[i].parameterId, 4);
        EXPECT_EQ(conversation.sets[i].commandId, comm::CommandIds::kSetValueAsPanel);
    }
    EXPECT_FLOAT_EQ(conversation.sets[2].value, 0.6f);
    EXPECT_EQ(StepsUndone(), 1u);
    // The undo has to send something itself, otherwise the loop below would check nothing.
    ASSERT_GT(conversation.sets.size(), 3u);
    for (size_t i = 3; i < conversation.sets.size(); ++i)
        EXPECT_FLOAT_EQ(conversation.sets[i].value, kHeldValue) << "the undo sets back the value from before the turn";

    // The same moves without a gesture are steps of their own.
    for (const float value : { 0.3f, 0.7f })
    {
        clock.Advance(500);
        listener.ParamValueChanged(knob, { ParamWireValue::Kind::Fraction, value });
    }
    // The first count left the history empty, so these two steps come from the two moves above
    // alone.
    EXPECT_EQ(StepsUndone(), 2u);
}

TEST_F(ParamAttachmentTest, TheDevicesValueComesBackToTheControlsOfItsParameter)
{
    // The third control has the same parameter number as the first but another block, so matching
    // by parameter alone would show a value on both.
    Knob edited { 0, 4 }, neighbour { 0, 5 }, otherBlock { kOtherDelay, 4 };
    const auto first = attachments.Attach(edited, ParamAttachment::Place::Page);
    const auto second = attachments.Attach(neighbour, ParamAttachment::Place::Page);
    const auto third = attachments.Attach(otherBlock, ParamAttachment::Place::Page);
    struct Case
    {
        juce::uint16 effectId;
        juce::uint16 paramId;
        juce::String text;
        LUMEffectParam* shownOn;
    };
    const Case cases[] = {
        { kEditedAmp, 4, "4.5", &edited },
        { kEditedAmp, 5, "-3.0 dB", &neighbour },
        { kOtherDelay, 4, "250 ms", &otherBlock },
        { kEditedAmp, 99, "Off", nullptr },
    };
    // Texts from earlier cases stay on their controls. Since every case has its own text, a
    // control showing this one must have received it just now. Parameter 99 has no control, so
    // there no control may change.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        conversation.Replies().value.Deliver(ValueOf(c.effectId, c.paramId, c.text));
        for (auto* control : { &edited, &neighbour, &otherBlock })
            EXPECT_EQ(control->valueText == c.text, control == c.shownOn)
                << "the value shows on the control of its parameter only";
    }
    EXPECT_EQ(edited.valueText, "4.5") << "a value of another parameter or block leaves the control as it was";
    EXPECT_EQ(edited.GetRawValue(), 3) << "the control takes the value's index with its text";
    EXPECT_TRUE(conversation.sets.empty()) << "a value the device reported is not sent back";
}

TEST_F(ParamAttachmentTest, AControlLeavesTheRegistryWithItsAttachment)
{
    Knob knob { 0, 4 };
    auto attachment = attachments.Attach(knob, ParamAttachment::Place::Page);
    // The knob outlives its attachment here. Destroying the attachment must clear the knob's
    // listener and its registry entry, so that the value delivered next finds no control.
    attachment.reset();
    EXPECT_EQ(knob.BoundListener(), nullptr);
    conversation.Replies().value.Deliver(ValueOf(kEditedAmp, 4, "4.5"));
    EXPECT_TRUE(knob.valueText.isEmpty());
}

TEST_F(ParamAttachmentTest, AControlOfTheEditorsOwnActionRunsItInsteadOfSending)
{
    // On the edited amplifier, parameter 143 stands for an editor action and not for a device
    // parameter. A control with kNoParam has neither, so its change causes no action and no set.
    Knob hook { 0, 143 }, unbound { 0, kNoParam };
    const auto hookAttachment = attachments.Attach(hook, ParamAttachment::Place::Page);
    const auto unboundAttachment = attachments.Attach(unbound, ParamAttachment::Place::Page);
    ListenerOf(hook).ParamValueChanged(hook, { ParamWireValue::Kind::Index, 1.0f });
    ListenerOf(unbound).ParamValueChanged(unbound, { ParamWireValue::Kind::Index, 1.0f });
    // Exactly one action is asked for although two controls changed, so the unbound one asked for
    // nothing.
    EXPECT_EQ(actions.asked, std::vector<PseudoAction> { PseudoAction::AmpHook });
    EXPECT_EQ(actions.hooked, std::vector<LUMEffectParam*> { &hook });
    EXPECT_TRUE(conversation.sets.empty());
}
}
