/*
 * Drives the bar that CreateSlider builds from a SliderProps with keys, clicks, drags and device
 * updates, then reads back posted codes, slider state, layout and pixels. Input by the user is
 * posted to listeners, whereas UpdateFromDevice changes the position and text without posting,
 * which keeps a device value from being reported back as an edit. The tests share one set of
 * props, whose coordinates and opaque colours the pixel checks depend on. Those rendering tests
 * are skipped when there is no display.
 */
#include "ButtonTestEvents.h"
#include "controls/slider/LUMSliderBar.h"
#include "controls/slider/SliderBarRules.h"
#include "support/Display.h"
#include "support/ParamPostRecorder.h"
#include <gtest/gtest.h>
#include <cstdlib>

using namespace controls;

namespace
{
// The caption spans x 20 to 180 and the slider 180 to 366, the bar's right edge. The modifier
// dot's square from (6, 8) to (12, 14) has its middle at (9, 11), where the rendering test samples
// it. Moving any of these means changing the sampled pixels too.
SliderProps ExpertRow()
{
    SliderProps props;
    props.bounds = { 0, 0, 366, 22 };
    props.label.valid = true;
    props.label.bounds = { 20, 1, 160, 20 };
    props.modifierStyle.bounds = { 6, 8, 6, 6 };
    props.modifierStyle.onColor = juce::Colour(0xFFFFBC00);
    props.modifierStyle.onFill = true;
    props.modifierStyle.offColor = juce::Colour(0xFFA47C16);
    props.modifierStyle.offLineThickness = 1.5f;
    auto& s = props.slider;
    s.bounds = { 180, 1, 186, 20 };
    // These two are relative to the slider, not to the bar. Here they coincide, so the value text
    // is drawn over the track.
    s.boundsSlider = s.boundsTextBox = { 0, 0, 186, 20 };
    s.backgroundColour = juce::Colour(0xFF000000);
    s.trackColour = juce::Colour(0xFF1387FF);
    s.borderColour = juce::Colour(0xFF1387FF);
    s.textColour = juce::Colour(0xFFFFFFFF);
    s.fontSize = 15.0f;
    return props;
}

// The pointer dragged from the press at (5, 5) to a position.
juce::MouseEvent DragAt(juce::Component& c, juce::Point<float> pos, juce::ModifierKeys mods)
{
    const auto now = juce::Time::getCurrentTime();
    // The last arguments are the press position, its time, the click count and the flag that the
    // mouse was dragged. Positions are in the coordinates of c.
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), pos, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            &c, &c, now, { 5.0f, 5.0f }, now, 1, true);
}

juce::MouseEvent Click(juce::Component& c, juce::ModifierKeys mods, int clicks)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), { 5.0f, 5.0f }, mods, 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, &c, &c, now, { 5.0f, 5.0f }, now, clicks, false);
}

}

TEST(SliderBar, ArrowsMarkersAndClicksPostCodes)
{
    auto bar = CreateSlider(ExpertRow());
    testsupport::ParamPostRecorder posts(*bar);
    const auto cmd = juce::ModifierKeys::commandModifier, shift = juce::ModifierKeys::shiftModifier;
    struct Case
    {
        int key;
        int mods;
        juce::uint32 stepMode;
        bool modifierAvailable;
        bool handled;
        juce::uint32 code; // 0: nothing posted
    };
    // Command swaps a step with its alternate, but not when Shift is held too, and step mode 2
    // swaps it once more. So the right key gives StepUpAlternate in mode 2, and with Command the
    // two swaps cancel out to StepUp. Keys the bar does not use return false, which lets JUCE
    // offer them to the parent component.
    const Case cases[] = {
        { juce::KeyPress::upKey, 0, 1, false, true, StepUp },
        { juce::KeyPress::upKey, cmd, 1, false, true, StepUpAlternate },
        { juce::KeyPress::upKey, cmd | shift, 1, false, true, StepUp },
        { juce::KeyPress::rightKey, 0, 2, false, true, StepUpAlternate },
        { juce::KeyPress::rightKey, cmd, 2, false, true, StepUp },
        { juce::KeyPress::downKey, 0, 1, false, true, StepDown },
        { juce::KeyPress::leftKey, 0, 2, false, true, StepDownAlternate },
        { 'm', 0, 1, true, true, ModifierRequested },
        { 'M', 0, 1, false, false, 0 },
        { 'm', cmd, 1, true, false, 0 },
        { juce::KeyPress::returnKey, 0, 1, false, false, 0 },
        { 'x', 0, 1, false, false, 0 },
    };
    for (const auto& c : cases)
    {
        // Replaces the code left by the case before, so a key that posts nothing cannot pass or
        // fail on an old one.
        bar->PostChangeOf(EditCancelled);
        bar->stepping.stepMode = c.stepMode;
        bar->modifierAssignable = c.modifierAvailable;
        EXPECT_EQ(bar->keyPressed(juce::KeyPress(c.key, c.mods, 0)), c.handled) << c.key << " mods " << c.mods;
        EXPECT_EQ(posts.LastCode(), c.code) << c.key << " mods " << c.mods;
    }

    struct ClickCase
    {
        int mods;
        int clicks;
        bool modifierAvailable, rightClickOpens;
        juce::uint32 code;
    };
    // A right click asks for the modifier when one is assignable and right clicks are set to open
    // it. If either is missing it asks for the context menu instead.
    const ClickCase clicks[] = {
        { 0, 1, false, true, Activated },
        { 0, 2, false, true, DoubleClick },
        { juce::ModifierKeys::rightButtonModifier, 1, true, true, ModifierRequested },
        { juce::ModifierKeys::rightButtonModifier, 1, true, false, ContextMenuRequested },
        { juce::ModifierKeys::rightButtonModifier, 1, false, true, ContextMenuRequested },
    };
    for (const auto& c : clicks)
    {
        bar->modifierAssignable = c.modifierAvailable;
        bar->rightClickOpensModifier = c.rightClickOpens;
        bar->mouseDown(Click(*bar, juce::ModifierKeys(c.mods), c.clicks));
        EXPECT_EQ(posts.LastCode(), c.code) << c.mods << " clicks " << c.clicks;
    }

    // A JUCE component counts as disabled when a parent is, so the bar is switched off here
    // without touching its own flag. The parent does not own the bar, which stays with its
    // unique_ptr.
    juce::Component parent;
    parent.addAndMakeVisible(*bar);
    parent.setEnabled(false);
    bar->PostChangeOf(EditCancelled);
    EXPECT_FALSE(bar->keyPressed(juce::KeyPress(juce::KeyPress::upKey)));
    bar->mouseDown(Click(*bar, {}, 1));
    EXPECT_EQ(posts.LastCode(), (juce::uint32) EditCancelled) << "a disabled bar takes no input";
    parent.removeChildComponent(bar.get());
}

TEST(SliderBar, ValueAndProportionFollowTheSlider)
{
    auto bar = CreateSlider(ExpertRow());
    testsupport::ParamPostRecorder posts(*bar);
    auto* slider = bar->GetSlider();
    ASSERT_NE(slider, nullptr);
    struct Case
    {
        double value;
        juce::uint16 word;
    };
    // The slider runs from 0 to 10 and the word from 0 to 65534. A value of 5.0 is the proportion
    // 0.5, and 0.5 * 65534 is exactly 32767.
    for (const auto c : { Case { 10.0, 65534 }, Case { 0.0, 0 }, Case { 5.0, 32767 } })
    {
        bar->PostChangeOf(EditCancelled);
        slider->setValue(c.value, juce::sendNotificationSync);
        EXPECT_EQ(bar->GetValue(), c.word);
        EXPECT_EQ(bar->GetRawValue(), c.word);
        EXPECT_FLOAT_EQ(bar->GetProportion(), (float) c.value / 10.0f);
        EXPECT_EQ(posts.LastCode(), (juce::uint32) ValueChanged);
    }

    bar->PostChangeOf(EditCancelled);
    // The proportion is scaled to the slider's range, 0.25 * 10 = 2.5, while the text is shown as
    // given and not worked out from the value.
    bar->UpdateFromDevice(0.25f, "2.5 dB");
    EXPECT_EQ(slider->getValue(), 2.5);
    EXPECT_EQ(slider->getTextFromValue(0.0), "2.5 dB");
    EXPECT_EQ(posts.LastCode(), (juce::uint32) EditCancelled) << "a device value posts nothing";
    bar->UpdateFromDevice(1.7f, "max");
    EXPECT_EQ(slider->getValue(), 10.0) << "proportions are clamped";

    bar->holdPosition = 1;
    bar->UpdateFromDevice(0.0f, "held");
    EXPECT_EQ(slider->getValue(), 10.0) << "a held position does not move";
    EXPECT_EQ(slider->getTextFromValue(0.0), "held") << "but the text follows";

    // Stands in for the user finishing an edit in the text box. The number is kept apart from the
    // position: GetNumericValue gives 4.5 although the slider still stands at 10.
    slider->getValueFromText("4.5 ms");
    EXPECT_EQ(posts.LastCode(), (juce::uint32) ValueTyped);
    EXPECT_EQ(bar->GetNumericValue(), 4.5f);
}

// Dragging the bar's slider is a gesture; the listener hears the value let go at before its end. A click on the
// bar beside the slider sets nothing and makes no gesture.
TEST(SliderBar, ADragIsOneGestureEndingAfterItsLastValue)
{
    auto bar = CreateSlider(ExpertRow());
    auto& slider = *bar->GetSlider();
    buttontest::CallRecorder calls(*bar);
    const auto left = juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier);
    slider.mouseDown(Click(slider, left, 1));
    // The position is in the slider's own coordinates, 120 of its 186 pixels. The release below
    // repeats it, so the value let go at is the one this drag set.
    slider.mouseDrag(DragAt(slider, { 120.0f, 10.0f }, left));
    slider.mouseUp(DragAt(slider, { 120.0f, 10.0f }, left));
    EXPECT_EQ(calls.Flush(), std::vector<std::string>({ "began", "value", "ended" }));
    EXPECT_GT(bar->GetProportion(), 0.0f);

    // The point (5, 5) is left of the slider, which starts at x 180 in the bar.
    bar->mouseDown(Click(*bar, left, 1));
    EXPECT_EQ(calls.Flush(), std::vector<std::string>({ "acted " + std::to_string(Activated) + " 0" }));
}

TEST(SliderBar, MarkerTextDisablesAndSwapsTheTooltip)
{
    auto bar = CreateSlider(ExpertRow());
    bar->disableMarkerOn = true;
    bar->disableMarker = '(';
    bar->setTooltip("Drive amount");
    struct Case
    {
        const char* text;
        bool enabled;
        const char* tooltip;
    };
    // Two disabling texts in a row come first on purpose: the second must not store the already
    // emptied tooltip as the one to restore. In "12 (x)" the marker is not the first character, so
    // the bar is enabled again.
    const Case cases[] = {
        { "(off)", false, "" },
        { "(still off)", false, "" },
        { "12 (x)", true, "Drive amount" },
        { "7", true, "Drive amount" },
    };
    for (const auto& c : cases)
    {
        bar->UpdateFromDevice(0.5f, c.text);
        EXPECT_EQ(bar->isEnabled(), c.enabled) << c.text;
        EXPECT_EQ(bar->getTooltip(), c.tooltip) << c.text;
        EXPECT_EQ(bar->GetSlider()->getTooltip(), c.tooltip) << c.text;
    }
    bar->disableMarkerOn = false;
    bar->UpdateFromDevice(0.5f, "(ignored)");
    EXPECT_TRUE(bar->isEnabled());
}

TEST(SliderBar, PureRules)
{
    EXPECT_EQ(NumberPartOf("-3.0 dB"), "-3.0");
    // Text without a number is returned whole, so a word such as Off stays editable instead of
    // turning into an empty field.
    EXPECT_EQ(NumberPartOf("Off"), "Off");
    EXPECT_EQ(NumberPartOf("12.5 ms"), "12.5");
    EXPECT_TRUE(MarkerDisables("(x", '('));
    EXPECT_FALSE(MarkerDisables("x(", '('));
    EXPECT_FALSE(MarkerDisables("", '('));
    // In the key table above, Command gives the alternate step in mode 1 and the plain one in mode
    // 2; mode 3 behaves like mode 1.
    EXPECT_EQ(SliderStepCode(true, 3, true), (juce::uint32) StepUpAlternate) << "other step modes are not swapped";
    // Minimum and maximum are equal, so dividing by the range's length would be a division by
    // zero.
    EXPECT_EQ(ProportionOf(5.0, 2.0, 2.0), 0.0f) << "an empty range";
}

TEST(SliderBar, LayoutAndEditorFollowTheSkin)
{
    auto props = ExpertRow();
    props.slider.boundsSlider = { 0, 0, 120, 20 };
    props.slider.boundsTextBox = { 120, 2, 60, 16 };
    props.slider.textEditBackgroundColour = juce::Colour(0xFFFFFFFF);
    auto bar = CreateSlider(props);
    auto* slider = bar->GetSlider();
    // This size and text box style would give another layout in stock JUCE, which shows that the
    // look-and-feel ignores both.
    slider->setSize(300, 40);
    slider->setTextBoxStyle(juce::Slider::TextBoxBelow, false, 30, 10);
    const auto layout = bar->lookAndFeel.getSliderLayout(*slider);
    EXPECT_EQ(layout.sliderBounds, juce::Rectangle<int>(0, 0, 120, 20));
    EXPECT_EQ(layout.textBoxBounds, juce::Rectangle<int>(120, 2, 60, 16)) << "the skin's rectangles win";
    EXPECT_EQ(bar->GetCaptionLabel()->getBounds(), juce::Rectangle<int>(20, 1, 160, 20));
    bool self = true, children = true;
    bar->GetCaptionLabel()->getInterceptsMouseClicks(self, children);
    EXPECT_FALSE(self || children) << "clicks on the caption go to the bar";

    bar->SetParamName("Gain");
    EXPECT_EQ(bar->GetCaptionLabel()->getText(), "Gain");

    struct Case
    {
        juce::uint32 unit;
        const char* text;
        const char* shown;
    };
    // With unit 1 the editor opens with the number alone, and with unit 0 it keeps the full text.
    for (const auto c : { Case { 1, "-3.0 dB", "-3.0" }, Case { 1, "Off", "Off" }, Case { 0, "-3.0 dB", "-3.0 dB" } })
    {
        bar->SetUnit(c.unit);
        juce::Label label;
        juce::TextEditor editor;
        editor.setText(c.text, false);
        // JUCE makes this call when a label opens its editor; calling it directly needs no window
        // or focus.
        bar->lookAndFeel.editorShown(&label, editor);
        EXPECT_EQ(editor.getText(), c.shown) << c.text << " unit " << c.unit;
        EXPECT_EQ(editor.findColour(juce::TextEditor::backgroundColourId), juce::Colour(0xFFFFFFFF));
        // The length limit counts text already present, so the editor is emptied first.
        // insertTextAtCaret goes through the input filter, which setText bypasses: the eight
        // digits fit, then x and 9 are dropped.
        editor.setText({}, false);
        editor.insertTextAtCaret("12345678x9");
        EXPECT_EQ(editor.getText(), "12345678") << "eight numeric characters at most";
    }
}

TEST(SliderBar, RendersBarTrackAndModifierDot)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no display";
    auto bar = CreateSlider(ExpertRow());
    bar->modifierAssignable = 1;
    bar->modifierEnabled = 1;
    // The empty text matters: the text box covers the whole slider, and drawn characters could hit
    // the sampled pixels.
    bar->UpdateFromDevice(0.5f, "");
    const auto image = bar->createComponentSnapshot(bar->getLocalBounds(), false);
    EXPECT_EQ(image.getPixelAt(9, 11), juce::Colour(0xFFFFBC00)) << "the filled on dot";
    // Half of the 186 pixels is 93, so 40 lies on the track and 150 on the background.
    EXPECT_EQ(image.getPixelAt(180 + 40, 11), juce::Colour(0xFF1387FF)) << "the track up to the value";
    EXPECT_EQ(image.getPixelAt(180 + 150, 11), juce::Colour(0xFF000000)) << "the background beyond it";

    // modifierEnabled stays 1, so this shows that modifierAssignable alone can hide the dot.
    bar->modifierAssignable = 0;
    const auto plain = bar->createComponentSnapshot(bar->getLocalBounds(), false);
    EXPECT_NE(plain.getPixelAt(9, 11), juce::Colour(0xFFFFBC00)) << "no dot without a modifier";
}

TEST(SliderBar, TheTrackGrowsFromItsDirectionsEndToTheValue)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no display";
    const auto track = juce::Colour(0xFF1387FF), none = juce::Colour(0xFF000000);
    struct Case
    {
        BarDirection direction;
        float value;
        juce::Colour at20, at70, at120, at160; // the bar is 186 pixels wide; its middle at 93
    };
    // At 0.25 the value lies at 46.5 pixels and at 0.75 at 139.5. Forward fills from the left end
    // to the value, reverse from the right end, and bipolar from the middle. So bipolar at 0.25
    // covers 46.5 to 93, which takes in the sample at 70 alone, and at 0.75 it covers 93 to 139.5,
    // which takes in 120 alone.
    const Case cases[] = {
        { BarDirection::forward, 0.25f, track, none, none, none },
        { BarDirection::reverse, 0.25f, none, track, track, track },
        { BarDirection::bipolar, 0.25f, none, track, none, none },
        { BarDirection::bipolar, 0.75f, none, none, track, none },
    };
    for (const auto& c : cases)
    {
        // A new bar for each case, so that no direction or value carries over from the one before.
        auto bar = CreateSlider(ExpertRow());
        bar->SetDirection(c.direction);
        EXPECT_EQ(bar->GetDirection(), c.direction);
        bar->UpdateFromDevice(c.value, "");
        const auto image = bar->createComponentSnapshot(bar->getLocalBounds(), false);
        const auto trace = "direction " + std::to_string((int) c.direction) + " at " + std::to_string(c.value);
        EXPECT_EQ(image.getPixelAt(180 + 20, 11), c.at20) << trace;
        EXPECT_EQ(image.getPixelAt(180 + 70, 11), c.at70) << trace;
        EXPECT_EQ(image.getPixelAt(180 + 120, 11), c.at120) << trace;
        EXPECT_EQ(image.getPixelAt(180 + 160, 11), c.at160) << trace;
    }
}
