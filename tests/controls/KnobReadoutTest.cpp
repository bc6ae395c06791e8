/*
 * Runs a rotary knob and a slider through the same checks of their value readout: the text it
 * shows, the editor it opens, the codes that typing and clicking post, and the scale handed down.
 * ReadoutOwner hides how each control gets its readout, and the ReadoutOwners tests build a fresh
 * owner from kOwners for each case. Notifications are posted for later delivery, so
 * ParamPostRecorder is attached before the action and flushed before its codes are compared. The
 * KnobReadout and SliderReadout tests then cover what differs between the two controls.
 */
#include "ButtonTestEvents.h"
#include "support/ParamPostRecorder.h"
#include "ReadoutTestKeys.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "controls/knobs/LUMSliderComponent.h"
#include <gtest/gtest.h>
#include <optional>

using buttontest::MouseAt;
using readouttest::Press;

namespace
{
const juce::KeyPress kReturn(juce::KeyPress::returnKey);

// A knob or a slider with an 80 x 20 value readout, seen through what the two have in common.
struct ReadoutOwner
{
    // Owners are deleted through a pointer to this base, which needs a virtual destructor.
    virtual ~ReadoutOwner() = default;
    virtual juce::Component& Widget() = 0;
    // The same object as Widget(), seen through its parameter side; tests write its fields and
    // call its handlers directly.
    virtual LUMEffectParam& Binding() = 0;
    virtual KestrelReadout& Readout() = 0;
};

// The knob builds its readout inside AttachReadout, whereas SliderOwner hands over a finished one.
// Both do it in the constructor, so Readout() can dereference the pointer.
struct KnobOwner : ReadoutOwner
{
    KnobOwner()
    {
        knob.setBounds(0, 0, 100, 100);
        knob.AttachReadout({ 10, 70, 80, 20 }, juce::Image(), nullptr, juce::Colours::white,
                           juce::Justification::centred, {}, 14.0f, 1.0f);
    }
    juce::Component& Widget() override { return knob; }
    LUMEffectParam& Binding() override { return knob; }
    KestrelReadout& Readout() override { return *knob.GetReadout(); }
    LUMRotaryKnob knob;
};

struct SliderOwner : ReadoutOwner
{
    SliderOwner()
    {
        slider.setBounds(0, 0, 40, 240);
        slider.SetReadout(std::make_unique<KestrelReadout>(0, 220, 40, 20, juce::String(), juce::Image(), nullptr,
                                                           juce::Colours::white, juce::Justification::centred,
                                                           juce::Rectangle<int>(), 14.0f));
    }
    juce::Component& Widget() override { return slider; }
    LUMEffectParam& Binding() override { return slider; }
    KestrelReadout& Readout() override { return *slider.GetReadout(); }
    LUMSliderComponent slider;
};

using OwnerMaker = std::unique_ptr<ReadoutOwner> (*)();
// Captureless lambdas convert to plain function pointers, so the table holds makers and not
// controls: no state is carried from one case into the next.
const std::pair<const char*, OwnerMaker> kOwners[] = {
    { "knob", [] { return std::unique_ptr<ReadoutOwner>(new KnobOwner()); } },
    { "slider", [] { return std::unique_ptr<ReadoutOwner>(new SliderOwner()); } },
};

// Opens the readout's editor with Return, types the text and ends the edit with the key.
void TypeInto(ReadoutOwner& owner, const char* typed, int keyCode = juce::KeyPress::returnKey)
{
    // A failed ASSERT returns from this helper only; the calling test goes on. Stopping here keeps
    // the editor pointer below from being used when no editor was opened.
    ASSERT_TRUE(owner.Widget().keyPressed(kReturn));
    ASSERT_TRUE(owner.Readout().IsEditing());
    owner.Readout().GetEditor()->setText(typed, false);
    Press(owner.Readout(), keyCode);
}
}

TEST(ReadoutOwners, DeviceTextUnitAndAccessibleTitle)
{
    for (const auto& [name, make] : kOwners)
    {
        SCOPED_TRACE(name);
        auto owner = make();
        auto& binding = owner->Binding();
        auto& readout = owner->Readout();
        EXPECT_EQ(readout.getParentComponent(), &owner->Widget());
        EXPECT_TRUE(readout.isVisible());

        // The title is made of the name and the readout's text, so both have to be set before it
        // is compared. The unit adds " dB" to the device's text; the number 64 does not show up in
        // it.
        binding.SetParamName("Gain");
        binding.SetUnit(1);
        EXPECT_TRUE(readout.unitPresent);
        binding.SetValue(0, 64, "12.5");
        EXPECT_EQ(readout.GetText(), "12.5 dB");
        EXPECT_EQ(owner->Widget().getTitle(), "Gain: 12.5 dB") << "the title carries the readout's text";

        binding.SetUnit(0);
        EXPECT_FALSE(readout.unitPresent);
        binding.SetValue(0, 64, "Off");
        EXPECT_EQ(readout.GetText(), "Off");
        EXPECT_EQ(owner->Widget().getTitle(), "Gain: Off");
    }
}

TEST(ReadoutOwners, ReturnOpensTheEditorAndCancelClosesIt)
{
    // Closing the editor from outside discards what was typed; an untouched text is committed once more.
    struct Case
    {
        const char* typed;
        std::vector<uint32_t> codes;
    };
    const Case cases[] = {
        { "7", {} },
        { nullptr, { ValueTyped } },
    };
    for (const auto& [name, make] : kOwners)
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(name) + (c.typed != nullptr ? " typed" : " untouched"));
            auto owner = make();
            auto& binding = owner->Binding();
            testsupport::ParamPostRecorder rec(binding);
            // The recorder is already listening here, yet the expected codes hold nothing for this
            // call: a device value posts no code of its own.
            binding.SetValue(0, 0, "42");
            EXPECT_FALSE(binding.IsValueEditorOpen());
            EXPECT_TRUE(owner->Widget().keyPressed(kReturn));
            EXPECT_TRUE(binding.IsValueEditorOpen());
            EXPECT_EQ(owner->Readout().GetEditor()->getText(), "42");
            if (c.typed != nullptr)
                owner->Readout().GetEditor()->setText(c.typed, false);
            binding.CloseValueEditor();
            EXPECT_FALSE(binding.IsValueEditorOpen());
            EXPECT_EQ(owner->Readout().GetText(), "42");
            owner->Readout().dispatchPendingMessages(); // the readout's code, then the owner's relay of it
            EXPECT_EQ(rec.Flush(), c.codes);
        }
}

TEST(ReadoutOwners, TypedValuesAreCheckedAgainstTheRangeAndPassedOn)
{
    struct Case
    {
        const char* typed;
        int key;
        const char* shown;
        std::vector<uint32_t> codes;
        std::optional<float> number; // none: the number stays what it was
    };
    // Range 0 to 100 with clamping, unit dB; the readout starts at 12.5 dB.
    const Case cases[] = {
        { "50", juce::KeyPress::returnKey, "50 dB", { ValueTyped }, 50.0f },
        { "500", juce::KeyPress::returnKey, "100 dB", { ValueTyped }, 100.0f },
        { "-3", juce::KeyPress::returnKey, "0 dB", { ValueTyped }, 0.0f },
        { "2.5", juce::KeyPress::returnKey, "2.5 dB", { ValueTyped }, 2.5f },
        { "1..2", juce::KeyPress::returnKey, "12.5 dB", {}, std::nullopt },
        { "60", juce::KeyPress::escapeKey, "12.5 dB", {}, std::nullopt },
    };
    for (const auto& [name, make] : kOwners)
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(name) + " typing " + c.typed);
            auto owner = make();
            auto& binding = owner->Binding();
            // The limits are written straight into the record, then marked stale and announced;
            // the announcement comes last so that it finds the new limits. With them in force 500
            // ends at 100 and -3 at 0, whereas 1..2 is no number and brings back 12.5.
            binding.range.minimum = 0.0f;
            binding.range.maximum = 100.0f;
            binding.range.stale = 1;
            binding.OnRangeChanged();
            binding.SetUnit(1);
            binding.SetValue(0, 0, "12.5");
            // Taken after the device value and before typing, so a refused or cancelled entry can
            // be compared with the number it must leave in place.
            const auto before = binding.GetNumericValue();
            testsupport::ParamPostRecorder rec(binding);
            TypeInto(*owner, c.typed, c.key);
            EXPECT_EQ(owner->Readout().GetText(), c.shown);
            EXPECT_EQ(rec.Flush(), c.codes);
            EXPECT_FLOAT_EQ(binding.GetNumericValue(), c.number.value_or(before));
        }
}

TEST(ReadoutOwners, ClicksOnTheReadoutArePassedOnWhileEditable)
{
    for (const auto& [name, make] : kOwners)
    {
        SCOPED_TRACE(name);
        auto owner = make();
        auto& binding = owner->Binding();
        auto& readout = owner->Readout();
        testsupport::ParamPostRecorder rec(binding);
        // One press on the readout both opens its editor and makes the owner post Activated.
        readout.mouseDown(MouseAt(readout, { 3, 3 }));
        EXPECT_TRUE(readout.IsEditing());
        Press(readout, juce::KeyPress::escapeKey);
        EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ Activated })) << "the cancel code stays with the readout";

        // The readout keeps its own copy of the flag, which OnEditableChanged passes on. Escape
        // closed the editor above, so IsEditing() below can only be true if the next press opened
        // one.
        binding.editable = 0;
        binding.OnEditableChanged();
        EXPECT_EQ(readout.editable, 0);
        readout.mouseDown(MouseAt(readout, { 3, 3 }));
        EXPECT_FALSE(readout.IsEditing());
    }
}

TEST(ReadoutOwners, ScaleReachesTheReadout)
{
    for (const auto& [name, make] : kOwners)
    {
        SCOPED_TRACE(name);
        auto owner = make();
        // Widget() promises only a juce::Component, so the scaling side is looked up at run time;
        // the ASSERT stops the test before a null pointer is used.
        auto* scalable = dynamic_cast<skin::LUMResizableComponent*>(&owner->Widget());
        ASSERT_NE(scalable, nullptr);
        scalable->m_scale = 2.0;
        scalable->ApplyScale(true);
        EXPECT_EQ(owner->Readout().m_scale, 2.0);
        EXPECT_TRUE(owner->Readout().getTransform().isOnlyTranslation() == false);
    }
}

TEST(KnobReadout, AttachBuildsARestrictedNumberField)
{
    LUMRotaryKnob knob;
    KnobIndicatorProps props;
    props.bounds = { 5, 60, 70, 18 };
    props.backgroundColour = juce::Colours::red;
    props.minHorizontalScale = 0.7f;
    knob.AttachReadout(props);
    // Valid only until the next AttachReadout, which replaces the readout; that is why field is
    // fetched afresh further down.
    auto* first = knob.GetReadout();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getBounds(), props.bounds);
    EXPECT_EQ(first->backgroundColour, juce::Colours::red);
    EXPECT_FLOAT_EQ(first->minHorizontalScale, 0.7f);
    EXPECT_EQ(first->maxLength, 100);
    EXPECT_EQ(first->acceptedCharacters, "0123456789.-");

    // Replacing a readout that is being edited closes its editor first.
    ASSERT_TRUE(knob.keyPressed(kReturn));
    props.editOnly = true;
    knob.AttachReadout(props);
    auto& field = *knob.GetReadout();
    EXPECT_EQ(knob.getNumChildComponents(), 1);
    EXPECT_FALSE(field.isVisible()) << "an edit-only readout shows only while editing";
    ASSERT_TRUE(knob.keyPressed(kReturn));
    EXPECT_TRUE(field.isVisible());
    EXPECT_TRUE(knob.IsValueEditorOpen());
    knob.CloseValueEditor();
    EXPECT_FALSE(field.isVisible());
}

TEST(KnobReadout, DoubleClickAndReturnNeedAReadoutThatAcceptsEntry)
{
    KnobOwner owner;
    auto& knob = owner.knob;
    testsupport::ParamPostRecorder rec(knob);
    const juce::ModifierKeys commandClick(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::commandModifier);
    // The plain double-click posts DoubleClick instead; with the command key held it goes to the
    // editor.
    knob.mouseDown(MouseAt(knob, { 5, 5 }, commandClick, 2));
    EXPECT_TRUE(knob.IsValueEditorOpen()) << "a double-click without the plain combination opens the editor";
    knob.CloseValueEditor();
    // Flush delivers what is still pending and clear() then forgets it, so the last check sees
    // only what happens with readoutAcceptsEntry off.
    rec.Flush();
    rec.codes.clear();

    knob.readoutAcceptsEntry = false;
    knob.mouseDown(MouseAt(knob, { 5, 5 }, commandClick, 2));
    EXPECT_FALSE(knob.keyPressed(kReturn));
    EXPECT_FALSE(knob.IsValueEditorOpen());
    EXPECT_TRUE(rec.Flush().empty());
}

TEST(KnobReadout, EnablementReachesTheReadout)
{
    KnobOwner owner;
    auto& knob = owner.knob;
    auto& field = owner.Readout();
    knob.readoutFollowsEnablement = true;
    knob.readoutAlphaEnabled = 0.8f;
    knob.setEnabled(false);
    EXPECT_FALSE(field.fieldEditable);
    // The knob dims itself to 0.6, and a child is drawn with its parent's alpha as well. The
    // readout is therefore held at 1.0 while disabled, or it would be dimmed twice: 0.8 * 0.6 =
    // 0.48.
    EXPECT_FLOAT_EQ(field.getAlpha(), 1.0f);
    EXPECT_NEAR(knob.getAlpha(), 0.6f, 0.01f);
    knob.setEnabled(true);
    EXPECT_TRUE(field.fieldEditable);
    EXPECT_NEAR(field.getAlpha(), 0.8f, 0.01f);

    // A value text with the disable marker still reaches the readout.
    knob.disableMarker = true;
    knob.disableMarkerChar = '(';
    knob.SetValue(0, 0, "(off)");
    EXPECT_FALSE(knob.isEnabled());
    EXPECT_FALSE(field.fieldEditable);
    EXPECT_EQ(field.GetText(), "(off)");
}

TEST(SliderReadout, EnablementEditOnlyAndDeviceNumbers)
{
    SliderOwner owner;
    auto& slider = owner.slider;
    auto& field = owner.Readout();
    slider.setEnabled(false);
    // JUCE reports a child as disabled while its parent is, so this follows the slider; the knob's
    // test looks at fieldEditable instead.
    EXPECT_FALSE(field.isEnabled());
    EXPECT_FALSE(slider.keyPressed(kReturn));
    slider.setEnabled(true);
    EXPECT_TRUE(field.isEnabled());

    // The number is read from the front of the text, 7.5 out of 7.5 dB, and not from the raw value
    // 0.
    slider.SetValue(0, 0, "7.5 dB");
    EXPECT_FLOAT_EQ(slider.GetNumericValue(), 7.5f) << "the device's text is the typed value";

    field.editOnly = true;
    field.setVisible(false);
    EXPECT_TRUE(slider.keyPressed(kReturn));
    EXPECT_TRUE(slider.IsValueEditorOpen());
    EXPECT_FALSE(field.isVisible()) << "the slider does not show an edit-only readout";
    slider.CloseValueEditor();

    // The typed number is refreshed only when there is a readout: text 9 arrives, 3 stays. Return
    // is refused too, as there is nothing to open.
    LUMSliderComponent bare;
    bare.typedValue = 3.0f;
    bare.SetValue(0, 0, "9");
    EXPECT_FLOAT_EQ(bare.GetNumericValue(), 3.0f) << "without a readout the typed value stays";
    EXPECT_FALSE(bare.keyPressed(kReturn));
    EXPECT_FALSE(bare.IsValueEditorOpen());
}
