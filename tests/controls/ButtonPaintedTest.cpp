/*
 * Drives a painted button without a window by clicking it, setting its value, sending it mouse and
 * key events and handing it property records. What it tells its owner is caught by a recorder,
 * which is flushed before its codes and values are read. The other tests look at the button's
 * fields directly, so they depend on its defaults and on which fields a property record may
 * overwrite.
 */
#include "ButtonTestEvents.h"
#include "support/ParamPostRecorder.h"
#include "controls/buttons/LUMPaintedButton.h"
#include <gtest/gtest.h>

using buttontest::MouseAt;

namespace
{
// Delivers a click the way the framework's click message does.
struct ClickablePaintedButton : LUMPaintedButton
{
    using LUMPaintedButton::LUMPaintedButton;
    // The callback is protected in juce::Button, which is why a subclass is needed to call it.
    void Click() { internalClickCallback(juce::ModifierKeys()); }
};
}

TEST(PaintedButton, NewButtonDefaults)
{
    LUMPaintedButton b(1, 2, 80, 24);
    EXPECT_EQ(b.getBounds(), juce::Rectangle<int>(1, 2, 80, 24));
    EXPECT_EQ(b.paramName, "<No Label>");
    EXPECT_FLOAT_EQ(b.cornerSize, 6.0f);
    // The property test below expects this default border to survive in the over look.
    EXPECT_EQ(b.borderNormal.getARGB(), 0xFF00674Cu);
    EXPECT_EQ(b.fillNormal.colour1.getARGB(), 0xFF113A2Fu);
    EXPECT_EQ(b.captionNormal.getARGB(), 0xFFF5F5F5u);
    EXPECT_TRUE(b.getWantsKeyboardFocus());
    EXPECT_EQ(b.GetRawValue(), 0);
}

TEST(PaintedButton, ClickReportsRequestedValue)
{
    struct Case
    {
        const char* name;
        bool clickToggles, markedToggleable, startOn;
        uint32_t detail;
        bool onAfter;
    };
    // In the toggleable rows the reported value is the opposite of the state shown after the
    // click. JUCE flips a click-toggling button before it reports the click, so one that starts
    // off ends on and reports 0. A button only marked toggleable isn't flipped, so it stays off
    // and reports 1. A push button reports 0.
    const Case cases[] = {
        { "push button", false, false, false, 0, false },
        { "toggling by click, off", true, false, false, 0, true }, // the state before the click
        { "toggling by click, on", true, false, true, 1, false },
        { "only marked toggleable, off", false, true, false, 1, false }, // the owner sets the shown state
    };
    for (const auto& c : cases)
    {
        ClickablePaintedButton b(0, 0, 50, 20);
        b.setClickingTogglesState(c.clickToggles);
        b.setToggleable(c.markedToggleable);
        // The starting state is set before the recorder exists and without notification, so the
        // single expected message can only come from the click.
        b.setToggleState(c.startOn, juce::dontSendNotification);
        testsupport::ParamPostRecorder rec(b, ButtonClicked);
        b.Click();
        rec.Flush();
        ASSERT_EQ(rec.codes.size(), 1u) << c.name;
        EXPECT_EQ(rec.codes[0], (uint32_t) ButtonClicked) << c.name;
        ASSERT_EQ(rec.values.size(), 1u) << c.name;
        EXPECT_EQ(static_cast<uint32_t>(rec.values[0].value), c.detail) << c.name; // the state the click asks for
        EXPECT_EQ(b.getToggleState(), c.onAfter) << c.name;
        EXPECT_EQ(b.GetRawValue(), c.detail) << c.name;
    }
}

TEST(PaintedButton, DeviceUpdateShowsStateWithoutClick)
{
    LUMPaintedButton b(0, 0, 50, 20);
    b.setClickingTogglesState(true);
    b.SetParamName("Bypass");
    testsupport::ParamPostRecorder rec(b);
    // A value set from outside moves the toggle, the value text and the title, which joins name
    // and value as "Bypass: On". It must post nothing, or the update would come back as if the
    // user had clicked.
    b.SetValue(1, 0, {});
    EXPECT_TRUE(b.getToggleState());
    EXPECT_EQ(b.valueText, "On");
    EXPECT_EQ(b.getTitle(), "Bypass: On");
    EXPECT_TRUE(rec.Flush().empty());
}

TEST(PaintedButton, ContextClickAndKeys)
{
    LUMPaintedButton b(0, 0, 50, 20);
    testsupport::ParamPostRecorder rec(b);
    b.mouseDown(MouseAt(b, { 5, 5 }, buttontest::kRight));
    rec.Flush();
    b.mouseDown(MouseAt(b, { 5, 5 }, buttontest::kCtrlLeft)); // ctrl is the command key here, not a context click
    // With this set, the same right press asks for a modifier instead of the context menu.
    b.modifierAssignable = 1;
    b.mouseDown(MouseAt(b, { 5, 5 }, buttontest::kRight));
    rec.Flush();
    // The recorder keeps what earlier flushes delivered, so this one returns both codes in order.
    // The ctrl press between them adds none.
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ ContextMenuRequested, ModifierRequested }));

    // The plain m key is taken while a modifier can be assigned, but not together with the command
    // key. Return is taken as long as the button is enabled, and space is refused.
    EXPECT_FALSE(b.keyPressed(juce::KeyPress('m', juce::ModifierKeys::commandModifier, 'm')));
    EXPECT_TRUE(b.keyPressed(juce::KeyPress('m', 0, 'm')));
    b.modifierAssignable = 0;
    EXPECT_FALSE(b.keyPressed(juce::KeyPress('M', juce::ModifierKeys::shiftModifier, 'M')));
    EXPECT_FALSE(b.keyPressed(juce::KeyPress(juce::KeyPress::spaceKey)));
    EXPECT_TRUE(b.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    b.setEnabled(false);
    EXPECT_FALSE(b.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
}

TEST(PaintedButton, AlphaFollowsEnablementOfParents)
{
    juce::Component parent;
    controls::PaintedButtonProps props;
    props.valid = true;
    props.useAlpha = true;
    props.alphaEnabled = 1.0f;
    props.alphaDisabled = 0.5f;
    auto b = CreatePaintedButton(props);
    parent.addChildComponent(*b);
    // Only the parent is switched, so the button has to react to inherited enablement and not just
    // to its own.
    parent.setEnabled(false);
    // JUCE keeps a component's alpha in eight bits, so 0.5 doesn't come back exactly and needs the
    // tolerance.
    EXPECT_NEAR(b->getAlpha(), 0.5f, 0.01f);
    parent.setEnabled(true);
    EXPECT_FLOAT_EQ(b->getAlpha(), 1.0f);
}

TEST(PaintedButton, PropertiesKeepUnsetOverAndPressedLooks)
{
    LUMPaintedButton b(0, 0, 50, 20);
    controls::PaintedButtonProps p;
    p.valid = true;
    p.borderNormal = juce::Colour(0xff010203);
    // The three values are the gradient flag, the first colour and the second colour.
    p.fillNormal = { true, juce::Colour(0xff0000ff), juce::Colour(0xff00ff00) };
    p.fillOver = { true, juce::Colour(0xff111111), juce::Colour(0xff222222) };
    // Zero width makes this rectangle empty whatever its height, which is the case checked against
    // captionBounds below.
    p.labelBounds = { 0, 0, 0, 10 };
    p.labelText = "A";
    b.captionBounds = { 1, 1, 5, 5 };
    b.SetProperties(p);
    EXPECT_FALSE(b.hasOverColours);
    EXPECT_EQ(b.borderOver.getARGB(), 0xFF00674Cu) << "over colours stay without has-over";
    EXPECT_TRUE(b.fillOver.gradient) << "a flagged over gradient is copied anyway";
    EXPECT_EQ(b.fillOver.colour2.getARGB(), 0xff222222u);
    EXPECT_TRUE(b.fillNormal.gradient);
    EXPECT_EQ(b.captionBounds, juce::Rectangle<int>(1, 1, 5, 5)) << "empty label bounds keep the previous ones";
    EXPECT_EQ(b.getTitle(), "A");

    p.valid = false;
    p.labelText = "B";
    b.SetProperties(p);
    EXPECT_EQ(b.paramName, "A") << "an invalid record changes nothing";
}

TEST(PaintedButton, FocusRingColourByBrightness)
{
    // These are the default fill and caption colours of a new button, and they lie on opposite
    // sides of the 0.5 threshold.
    EXPECT_LT(controls::PerceivedBrightness(juce::Colour(0xFF113A2F)), 0.5f);
    EXPECT_GE(controls::PerceivedBrightness(juce::Colour(0xFFF5F5F5)), 0.5f);
}
