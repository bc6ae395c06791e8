/*
 * Checks drawable buttons from their skin description to their behaviour under the mouse. The
 * first tests parse short widget elements against a test skin and look at the pictures, properties
 * and buttons built from them. The later ones need no skin: they create a button directly and
 * check which mouse buttons it accepts, when a right click shows a menu, and how long the timer
 * runs after a click. Mouse events and timer ticks are fed in by direct calls.
 */
#include "ButtonTestEvents.h"
#include "ButtonTestSkin.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include <gtest/gtest.h>

using buttontest::MouseAt;

namespace
{
struct SkinFixture : ::testing::Test
{
    SkinFixture() { buttontest::LoadTestSkin(skin); }
    controls::DrawableButtonProps Read(const char* xml)
    {
        // The parsed element is gone when this method returns, so the properties must not point
        // into it.
        const auto widget = juce::parseXML(juce::String(xml));
        controls::DrawableButtonProps props;
        controls::ReadDrawableButtonProps(&skin, widget.get(), props);
        return props;
    }
    skin::SkinManager skin;
};
}

TEST_F(SkinFixture, LoadSkinDrawableStacksNamedEntries)
{
    std::unique_ptr<juce::Drawable> target;
    // The blanks around the comma are not part of the names; both entries are found.
    controls::LoadSkinDrawable(&skin, "svg/a.svg , svg/b.svg", target);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getNumChildComponents(), 2) << "both pictures, the second on top";
    EXPECT_EQ(target->getDrawableBounds(), juce::Rectangle<float>(0, 0, 20, 10));

    // The same target is used throughout, so each load shows whether it keeps or replaces the
    // picture before it.
    controls::LoadSkinDrawable(&skin, "", target);
    EXPECT_EQ(target->getNumChildComponents(), 2) << "an empty value leaves the target";
    controls::LoadSkinDrawable(&skin, "svg/missing.svg;notes.txt", target);
    EXPECT_EQ(target->getNumChildComponents(), 0) << "unknown names give an empty picture";
    controls::LoadSkinDrawable(&skin, "img/missing.png", target);
    EXPECT_EQ(target->getNumChildComponents(), 1) << "a missing image gives the skin's fallback, not nothing";
}

TEST_F(SkinFixture, ReadPropsBoundsStyleAndOpacity)
{
    // Without a size in the element, the 24 by 16 of the normal image is used.
    auto p = Read(R"(<Widget positionX="10" positionY="20" imageNormal="img/up.png"/>)");
    EXPECT_EQ(p.bounds, juce::Rectangle<int>(10, 20, 24, 16));
    EXPECT_EQ(p.style, (int) juce::DrawableButton::ImageRaw);
    EXPECT_FLOAT_EQ(p.opacityOver, 1.0f);
    // The bounds attribute wins over width="99", and its zero height is filled in from the image,
    // which gives 30 by 16.
    p = Read(
        R"(<Widget bounds="10 20 30 0" imageNormal="img/up.png" width="99" style="imagefitted" opacityOver="0.3"/>)");
    EXPECT_EQ(p.bounds, juce::Rectangle<int>(10, 20, 30, 16));
    EXPECT_EQ(p.style, (int) juce::DrawableButton::ImageRaw) << "names are exact";
    EXPECT_FLOAT_EQ(p.opacityOver, 0.3f);
    EXPECT_EQ(Read(R"(<Widget style="ImageStretched"/>)").style, (int) juce::DrawableButton::ImageStretched);
    // A number is not accepted in place of a style name and falls back to ImageRaw.
    EXPECT_EQ(Read(R"(<Widget style="4"/>)").style, (int) juce::DrawableButton::ImageRaw);

    const auto button = CreateDrawableButton(Read(R"(<Widget imageNormal="img/up.png" useOpacity="1" opacityNormal="0.5"
        toolTip="Help" accessibilityLabel="Open help"/>)"));
    EXPECT_EQ(button->getBounds(), juce::Rectangle<int>(0, 0, 24, 16));
    EXPECT_EQ(button->getTooltip(), "Help");
    EXPECT_EQ(button->getTitle(), "Open help");
    EXPECT_TRUE(button->useOpacity);
    EXPECT_FLOAT_EQ(button->opacityNormal, 0.5f);
    ASSERT_NE(button->getCurrentImage(), nullptr);
    EXPECT_NEAR(button->getCurrentImage()->getAlpha(), 0.5f, 0.01f) << "the shown image takes the state's opacity";

    const auto plain = CreateDrawableButton(controls::DrawableButtonProps());
    EXPECT_FALSE(plain->useOpacity);
    EXPECT_FLOAT_EQ(plain->opacityNormal, 0.0f) << "opacities equal to the defaults are left alone";
}

TEST_F(SkinFixture, ImageButtonBuilder)
{
    // Without a widget element there is no button at all, not one with default values.
    EXPECT_EQ(controls::BuildImageButtonFromWidget(&skin, nullptr, "x", nullptr, false), nullptr);
    const auto widget =
        juce::parseXML(R"(<Widget positionX="4" positionY="5" upImage="img/up.png" downImage="img/down.png"
        labelTextRect="10, 0, 0, 0" labelFontColor="ff112233" labelFontColorDown="ff445566" labelFontSize="11"/>)");
    const auto b = controls::BuildImageButtonFromWidget(&skin, widget.get(), "pause", nullptr, false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getName(), "pause");
    EXPECT_EQ(b->getBounds(), juce::Rectangle<int>(4, 5, 24, 16)) << "the size of the up image";
    EXPECT_EQ(b->getStyle(), juce::DrawableButton::ImageStretched);
    ASSERT_NE(b->captionLabel, nullptr);
    EXPECT_EQ(b->captionLabel->getBounds(), juce::Rectangle<int>(10, 0, 24, 16)) << "zero sizes take the button's";
    EXPECT_EQ(b->captionOver.getARGB(), 0xff112233u) << "over falls back to the plain colour";
    EXPECT_EQ(b->captionDown.getARGB(), 0xff445566u);
    EXPECT_FLOAT_EQ(b->captionFontSize, 11.0f);
    EXPECT_FALSE(b->rightClickEnabled);

    // The caption colour follows the mouse, whether or not the press operates the button.
    b->mouseEnter(MouseAt(*b, { 1, 1 }));
    EXPECT_EQ(b->captionLabel->findColour(juce::Label::textColourId).getARGB(), 0xff112233u);
    b->mouseDown(MouseAt(*b, { 1, 1 }, buttontest::kRight));
    EXPECT_EQ(b->captionLabel->findColour(juce::Label::textColourId).getARGB(), 0xff445566u);
    EXPECT_EQ(b->getState(), juce::Button::buttonNormal) << "the right button does not operate it";

    b->SetValue(1, 0, {});
    EXPECT_EQ(b->GetRawValue(), 1);
    // The value has to reach the picture too: with 1 the button shows its down image without a
    // mouse press.
    EXPECT_EQ(b->getCurrentImage(), b->getDownImage());
    b->SetValue(0, 0, {});
    EXPECT_EQ(b->GetRawValue(), 0);

    // A style name that is not known gives ImageRaw, whereas the widget above, which names no
    // style, came out as ImageStretched; the last argument differs between the two calls as well.
    const auto noStyle = juce::parseXML(R"(<Widget style="Nonsense"/>)");
    EXPECT_EQ(controls::BuildImageButtonFromWidget(&skin, noStyle.get(), "", nullptr, true)->getStyle(),
              juce::DrawableButton::ImageRaw);
}

TEST_F(SkinFixture, TitlebarBuilderMakesImageButtons)
{
    const auto builder = controls::TitlebarImageButtonBuilder();
    const auto widget = juce::parseXML(R"(<Widget name="pauseButton" bounds="1 2 20 10" upImage="img/up.png"/>)");
    const auto button = builder(skin, *widget, "pauseButton");
    // The builder returns a more general button type, so the cast proves which class was really
    // made.
    ASSERT_NE(dynamic_cast<LUMDrawableButton*>(button.get()), nullptr);
    // The given 20 by 10 stands, although the up image is 24 by 16.
    EXPECT_EQ(button->getBounds(), juce::Rectangle<int>(1, 2, 20, 10));
}

TEST(DrawableButton, MouseButtonsThatOperateIt)
{
    LUMDrawableButton b("b", juce::DrawableButton::ImageRaw);
    const juce::ModifierKeys left(juce::ModifierKeys::leftButtonModifier),
        right(juce::ModifierKeys::rightButtonModifier);
    // The four rows cover each combination of the two switches and show that neither mouse button
    // depends on the other's switch.
    struct
    {
        bool leftOn, rightOn;
        bool acceptsLeft, acceptsRight;
    } cases[] = {
        { true, true, true, true },
        { true, false, true, false },
        { false, true, false, true },
        { false, false, false, false },
    };
    for (const auto& c : cases)
    {
        b.leftClickEnabled = c.leftOn;
        b.rightClickEnabled = c.rightOn;
        EXPECT_EQ(b.Accepts(left), c.acceptsLeft);
        EXPECT_EQ(b.Accepts(right), c.acceptsRight);
    }
    // The last row left both switches off, so they are turned on again to make editable the only
    // reason for the refusal.
    b.leftClickEnabled = b.rightClickEnabled = true;
    b.editable = 0;
    EXPECT_FALSE(b.Accepts(left));
}

TEST(DrawableButton, RightClickMenuFromItsTable)
{
    // The button goes on using this object after SetMenu has returned, so it is declared first and
    // destroyed last.
    buttontest::MenuScript menus;
    LUMDrawableButton b("menu", juce::DrawableButton::ImageRaw);
    b.clicked(buttontest::kRight);
    EXPECT_EQ(menus.shown, 0) << "without a table a right click is a plain click";
    EXPECT_TRUE(b.isTimerRunning()) << "every click starts the watch";

    // The table carries no length; its TableEnd entry closes it. The three entries therefore give
    // the two menu items counted below. The button takes ownership of the array.
    b.SetMenu(
        std::unique_ptr<controls::MenuItemDef[]>(new controls::MenuItemDef[3] {
            { 1, "Copy", "", "", 1, 0 }, { 2, "Paste", "", "", 0, 0 }, { controls::TableEnd, "", "", "", 0, 0 } }),
        menus);
    b.clicked(juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier));
    EXPECT_EQ(menus.shown, 0);
    // The same table is in place for both clicks, so only the mouse button decides whether the
    // menu appears.
    b.clicked(buttontest::kRight);
    ASSERT_EQ(menus.shown, 1);
    EXPECT_EQ(menus.lastMenu.getNumItems(), 2);
}

TEST(DrawableButton, WatchAfterClickWaitsForModalWindows)
{
    LUMDrawableButton b("watch", juce::DrawableButton::ImageRaw);
    b.clicked({});
    // The callback is called directly, so the number of ticks is exact and no real time has to
    // pass.
    for (int tick = 0; tick < 9; ++tick)
        b.timerCallback();
    EXPECT_TRUE(b.isTimerRunning());
    b.timerCallback();
    EXPECT_FALSE(b.isTimerRunning()) << "ends on the tenth tick without a modal window";

    juce::Component dialog;
    b.clicked({});
    dialog.enterModalState(false);
    // Twenty ticks are twice what ends the watch without a modal window, so the dialog must be
    // what keeps it running.
    for (int tick = 0; tick < 20; ++tick)
        b.timerCallback();
    EXPECT_TRUE(b.isTimerRunning()) << "keeps watching while a modal window blocks the button";
    dialog.exitModalState(0);
    // The ten ticks of the normal watch are long used up, so a single one is enough once the
    // dialog has gone.
    b.timerCallback();
    EXPECT_FALSE(b.isTimerRunning()) << "refreshes on the first tick after it has gone";
}
