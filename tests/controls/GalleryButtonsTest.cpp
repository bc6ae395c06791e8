#include "ButtonTestSkin.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include "controls/buttons/LUMCheckBox.h"
#include "controls/buttons/LUMToggleButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/buttons/RectTextButtonBuilder.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "controls/knobs/LUMSliderComponent.h"
#include "controls/layout/LUMPaginationComponent.h"
#include "controls/layout/LUMWindowSplitter.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace
{
// Painted buttons share one look: blue border, and a fill per state (green normal, red over, yellow down,
// magenta pressed); each is shown in one state.
const char* const kPaintedLook = R"(borderThickness="3" buttonCornerSize="-1" borderNormalColor="ff0000ff"
    fillNormalColor1="ff00ff00" fillOverColor1="ffff0000" fillDownColor1="ffffff00" labelText="")";
const char* const kGallery = R"(<Gallery>
  <Widget name="pb-normal" bounds="0 0 40 20" $LOOK/>
  <Widget name="pb-over" bounds="50 0 40 20" $LOOK/>
  <Widget name="pb-down" bounds="100 0 40 20" $LOOK/>
  <Widget name="pb-on" bounds="150 0 40 20" toggleMode="true" $LOOK/>
  <Widget name="pb-on-over" bounds="200 0 40 20" toggleMode="true" $LOOK/>
  <Widget name="pb-held" bounds="250 0 40 20" toggleMode="true" fillPressedColor="ffff00ff" $LOOK/>
  <Widget name="pb-opacity" bounds="300 0 40 20" useOpacity="true" opacityNormal="0" $LOOK/>
  <Widget name="pb-alpha-on" bounds="350 0 40 20" useAlpha="true" $LOOK/>
  <Widget name="image" positionX="0" positionY="30" upImage="img/up.png" overImage="img/down.png"/>
  <Widget name="image-over" positionX="30" positionY="30" upImage="img/up.png" overImage="img/down.png"/>
  <Widget name="check" bounds="60 30 100 20" text="Tick" fontSize="14" squareTickBox="true" buttonColor="ffbbbbff" tickColor="ff000000"/>
  <Widget name="rect" bounds="170 30 40 20"><shape bounds="0 0 40 20" color="ff804000"/><label text="Browser" color="00000000"/></Widget>
  <Widget name="splitter" windowBounds="0 60 400 40" width="400" height="10" clrBackground="ff808080" clrCenterStripe="ffffffff"
          centerStripeWidth="2" centerDotWidth="20" centerDotHeight="6" clrCenterDot="ffff8000"/>
</Gallery>)";

struct Gallery : ::testing::Test
{
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no display";
        buttontest::LoadTestSkin(skin);
        section = juce::parseXML(juce::String(kGallery).replace("$LOOK", kPaintedLook));
        owner.setSize(400, 200);
    }
    const juce::XmlElement* Widget(const juce::String& name) const
    {
        for (auto* w : section->getChildWithTagNameIterator("Widget"))
            if (w->getStringAttribute("name") == name)
                return w;
        return nullptr;
    }
    template <typename T> T& Adopt(std::unique_ptr<T> widget)
    {
        auto& ref = *widget;
        owner.addAndMakeVisible(ref);
        widgets.add(widget.release());
        return ref;
    }
    juce::uint32 At(int x, int y) { return snapshot.getPixelAt(x, y).getARGB(); }
    void Render() { snapshot = owner.createComponentSnapshot(owner.getLocalBounds(), false); }

    skin::SkinManager skin;
    std::unique_ptr<juce::XmlElement> section;
    juce::Component owner;
    juce::OwnedArray<juce::Component> widgets;
    juce::Image snapshot;
};
}

TEST_F(Gallery, PaintedButtonInEveryState)
{
    struct Case
    {
        const char* name;
        juce::Button::ButtonState state;
        bool on;
        juce::uint32 fill;
    };
    const Case cases[] = {
        { "pb-normal", juce::Button::buttonNormal, false, 0xff00ff00 },
        { "pb-over", juce::Button::buttonOver, false, 0xffff0000 },
        { "pb-down", juce::Button::buttonDown, false, 0xffffff00 },
        { "pb-on", juce::Button::buttonNormal, true, 0xffffff00 },
        { "pb-on-over", juce::Button::buttonOver, true, 0xffff0000 },
        { "pb-held", juce::Button::buttonDown, false, 0xffff00ff },
        { "pb-opacity", juce::Button::buttonNormal, false, 0xff0000ff }, // the fill is invisible, the border shows
        { "pb-alpha-on", juce::Button::buttonNormal, false, 0xff00ff00 },
    };
    for (const auto& c : cases)
    {
        controls::PaintedButtonProps props;
        controls::ReadPaintedButtonProps(&skin, Widget(c.name), props);
        auto& b = Adopt(CreatePaintedButton(props));
        b.setToggleState(c.on, juce::dontSendNotification);
        b.setState(c.state);
        if (props.useAlpha)
        {
            b.setEnabled(false); // the enabled alpha applies again when it comes back
            b.setEnabled(true);
        }
        EXPECT_EQ(b.getBounds(), juce::Rectangle<int>::fromString(Widget(c.name)->getStringAttribute("bounds")))
            << c.name;
    }
    Render();
    for (const auto& c : cases)
    {
        const auto bounds = juce::Rectangle<int>::fromString(Widget(c.name)->getStringAttribute("bounds"));
        EXPECT_EQ(At(bounds.getCentreX(), bounds.getCentreY()), c.fill) << c.name << " fill";
        EXPECT_EQ(At(bounds.getX() + 1, bounds.getY() + 1), 0xff0000ffu) << c.name << " border";
    }
    EXPECT_EQ(At(45, 10), 0u) << "nothing between the buttons";
}

TEST_F(Gallery, EachWidgetAtItsSkinBounds)
{
    auto& image = Adopt(controls::BuildImageButtonFromWidget(&skin, Widget("image"), "image", nullptr, false));
    auto& imageOver =
        Adopt(controls::BuildImageButtonFromWidget(&skin, Widget("image-over"), "image-over", nullptr, false));
    imageOver.setState(juce::Button::buttonOver);
    controls::CheckBoxProps checkProps;
    controls::ReadCheckBoxProps(&skin, Widget("check"), checkProps);
    auto& check = Adopt(controls::CreateCheckBox(checkProps));
    auto& rect = Adopt(controls::BuildRectTextButtonFromWidget(&skin, Widget("rect")));
    auto& splitter = Adopt(controls::BuildWindowSplitterFromWidget(Widget("splitter")));
    splitter.SetPosition(false, 0.0);

    // The widgets that their owners configure in code.
    auto& toggle = Adopt(std::make_unique<LUMToggleButton>());
    toggle.setBounds(220, 30, 30, 20);
    toggle.imageArea = { 0, 0, 30, 20 };
    toggle.onImage = skin.GetImageNamed("img/down.png");
    toggle.offImage = skin.GetImageNamed("img/up.png");
    toggle.SetValue(1, 0, {});
    auto& knob = Adopt(std::make_unique<LUMRotaryKnob>());
    knob.setBounds(260, 30, 30, 30);
    knob.backgroundColour = juce::Colour(0xff00ffff);
    auto& slider = Adopt(std::make_unique<LUMSliderComponent>());
    slider.setBounds(300, 30, 20, 60);
    slider.fillRect = { 0.0f, 0.0f, 20.0f, 60.0f };
    slider.fillColour = juce::Colour(0xff008000);
    slider.fillCornerSize = 0.0f;
    slider.SetValue(0.5f);
    auto& dropDown = Adopt(std::make_unique<LUMPaintedDropDown>());
    dropDown.setBounds(0, 110, 100, 20);
    dropDown.panel.bounds = { 0.0f, 0.0f, 100.0f, 20.0f };
    dropDown.panel.fillColor = juce::Colour(0xff400040);

    EXPECT_EQ(image.getBounds(), juce::Rectangle<int>(0, 30, 24, 16));
    EXPECT_EQ(check.getBounds(), juce::Rectangle<int>(60, 30, 100, 20));
    EXPECT_EQ(rect.getBounds(), juce::Rectangle<int>(170, 30, 40, 20));
    EXPECT_EQ(splitter.getBounds(), juce::Rectangle<int>(0, 60, 400, 10));

    check.setToggleState(true, juce::dontSendNotification);
    Render();
    EXPECT_EQ(At(10, 38), 0xffff0000u) << "image button, up image";
    EXPECT_EQ(At(40, 38), 0xff0000ffu) << "image button, over image";
    EXPECT_EQ(At(60 + 4, 30 + 5), 0xffbbbbffu) << "check box fill";
    EXPECT_EQ(At(60 + 2 + 7, 30 + 3 + 6), 0xff000000u) << "check box tick";
    EXPECT_EQ(At(190, 40), 0xff804000u) << "rect text button shape";
    EXPECT_EQ(rect.getName(), "Browser") << "the painted label names the button";
    EXPECT_EQ(rect.getTitle(), "Browser");
    EXPECT_EQ(At(235, 40), 0xff0000ffu) << "toggle shows its on image";
    EXPECT_EQ(At(275, 45), 0xff00ffffu) << "knob background";
    EXPECT_EQ(At(310, 40), 0xff008000u) << "slider bar below its value";
    EXPECT_EQ(At(310, 80), 0u) << "slider bar ends at its value";
    EXPECT_EQ(At(50, 120), 0xff400040u) << "drop-down panel";
    EXPECT_EQ(At(5, 62), 0xff808080u) << "splitter background";
    EXPECT_EQ(At(200, 65), 0xffff8000u) << "splitter dot";
    EXPECT_EQ(At(380, 150), 0u) << "nothing outside the widgets";
}
