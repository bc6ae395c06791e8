/*
 * Feeds small Widget snippets to the attribute reader and checks the record it fills, then builds
 * a whole button from XML and checks what reached it. The reader tests that need an element go
 * through a local helper that parses the text and returns the record by value, while the last test
 * calls the builder directly. The two paths treat some attributes differently, such as radius and
 * the pressed colours, so an expectation for one can't be carried over to the other.
 */
#include "controls/buttons/PaintedButtonBuilder.h"
#include "controls/buttons/PaintedButtonProps.h"
#include <gtest/gtest.h>

using controls::PaintedButtonProps;

namespace
{
PaintedButtonProps ReadPaintedButtonProps(const char* xml)
{
    // The skin is shared by all calls and nothing is loaded into it. The parsed element dies when
    // the helper returns, so the record handed back has to stand without it.
    static skin::SkinManager skin;
    const auto widget = juce::parseXML(juce::String(xml));
    PaintedButtonProps props;
    controls::ReadPaintedButtonProps(&skin, widget.get(), props);
    return props;
}
}

TEST(PaintedButtonProps, MissingSkinOrElementLeavesRecordInvalid)
{
    PaintedButtonProps props;
    // Plants a value so that the check below proves the record is cleared even when there is
    // nothing to read.
    props.labelText = "stale";
    controls::ReadPaintedButtonProps(nullptr, nullptr, props);
    EXPECT_FALSE(props.valid);
    EXPECT_TRUE(props.labelText.isEmpty()) << "the record is reset first";
    EXPECT_EQ(CreatePaintedButton(props), nullptr);
}

TEST(PaintedButtonProps, CornerSizeAndBounds)
{
    // A filled radius wins over buttonCornerSize, so 4 beats 8. An empty radius counts as absent
    // and lets the 8 through, and with neither the size is 0.
    EXPECT_FLOAT_EQ(ReadPaintedButtonProps(R"(<Widget radius="4" buttonCornerSize="8"/>)").cornerSize, 4.0f);
    EXPECT_FLOAT_EQ(ReadPaintedButtonProps(R"(<Widget radius="" buttonCornerSize="8"/>)").cornerSize, 8.0f);
    EXPECT_FLOAT_EQ(ReadPaintedButtonProps(R"(<Widget/>)").cornerSize, 0.0f);

    // A filled bounds wins as a whole, so x is 10 and not 99. An empty one falls back to the four
    // single attributes.
    EXPECT_EQ(ReadPaintedButtonProps(R"(<Widget bounds="10,20,30,40" positionX="99"/>)").bounds,
              juce::Rectangle<int>(10, 20, 30, 40));
    EXPECT_EQ(ReadPaintedButtonProps(R"(<Widget bounds="" positionX="1" positionY="2" width="3" height="4"/>)").bounds,
              juce::Rectangle<int>(1, 2, 3, 4));
}

TEST(PaintedButtonProps, StateColoursFanOutFromNormal)
{
    // The over and down looks inherit the normal colours, yet hasOverColours stays false: the flag
    // tells that an over colour was written, not that one has a value.
    auto p = ReadPaintedButtonProps(R"(<Widget borderNormalColor="ff010101" fillNormalColor1="ff020202"/>)");
    EXPECT_FALSE(p.hasOverColours);
    EXPECT_EQ(p.borderOver.getARGB(), 0xff010101u);
    EXPECT_EQ(p.fillDown.colour1.getARGB(), 0xff020202u);

    // Down has its own colour here, so only over still takes the normal one.
    p = ReadPaintedButtonProps(R"(<Widget fillNormalColor1="ff020202" fillDownColor1="ff030303"/>)");
    EXPECT_EQ(p.fillNormal.colour1.getARGB(), 0xff020202u);
    EXPECT_EQ(p.fillOver.colour1.getARGB(), 0xff020202u);
    EXPECT_EQ(p.fillDown.colour1.getARGB(), 0xff030303u);

    // One over attribute alone is enough to raise the flag, so the keys are tried one at a time.
    for (const char* key : { "borderOverColor", "fillOverColor1", "fillOverColor2", "labelOverColor" })
    {
        const auto xml = juce::String("<Widget ") + key + "=\"ff00ff00\"/>";
        EXPECT_TRUE(ReadPaintedButtonProps(xml.toRawUTF8()).hasOverColours) << key;
    }
}

TEST(PaintedButtonProps, GradientFlags)
{
    // An empty over flag inherits true from normal just as the absent down flag does. Only the
    // written "false" further down breaks the inheritance.
    auto p = ReadPaintedButtonProps(R"(<Widget fillNormalGradient="true" fillOverGradient=""/>)");
    EXPECT_TRUE(p.fillOver.gradient);
    EXPECT_TRUE(p.fillDown.gradient);
    p = ReadPaintedButtonProps(R"(<Widget fillNormalGradient="true" fillDownGradient="false"/>)");
    EXPECT_TRUE(p.fillNormal.gradient);
    EXPECT_FALSE(p.fillDown.gradient);
}

TEST(PaintedButtonProps, OpacityAlphaAndPressedDefaults)
{
    // Opacities don't fan out as the colours do: over and down default to 1 and don't follow the
    // 0.5 of normal.
    auto p = ReadPaintedButtonProps(R"(<Widget useAlpha="true" opacityNormal="0.5"/>)");
    EXPECT_FLOAT_EQ(p.opacityNormal, 0.5f);
    EXPECT_FLOAT_EQ(p.opacityOver, 1.0f);
    EXPECT_FLOAT_EQ(p.opacityDown, 1.0f);
    EXPECT_FLOAT_EQ(p.alphaEnabled, 1.0f) << "an absent enabled alpha keeps the button visible";
    EXPECT_FLOAT_EQ(p.alphaDisabled, 0.0f);

    // Without a pressed colour the pressed look comes from the over colours, and hasPressedColours
    // stays false although the fields are filled.
    p = ReadPaintedButtonProps(
        R"(<Widget borderOverColor="ff0000ff" fillOverColor1="ff00ff00" labelOverColor="ffff0000"/>)");
    EXPECT_FALSE(p.hasPressedColours);
    EXPECT_EQ(p.borderPressed, p.borderOver);
    EXPECT_EQ(p.fillPressed, p.fillOver.colour1);
    EXPECT_EQ(p.labelPressed, p.labelOver);

    p = ReadPaintedButtonProps(R"(<Widget fillPressedColor="ff123456"/>)");
    EXPECT_TRUE(p.hasPressedColours);
    EXPECT_EQ(p.fillPressed.getARGB(), 0xff123456u);
}

TEST(PaintedButtonProps, FlagsTextAndImages)
{
    auto p = ReadPaintedButtonProps(R"(<Widget/>)");
    EXPECT_TRUE(p.valid);
    EXPECT_TRUE(p.overWhenToggledOn);
    // Justifications are sums of JUCE flags: centred is 4 + 32 = 36, and centredLeft, used below,
    // is 1 + 32 = 33.
    EXPECT_EQ(p.justification, 36);
    EXPECT_EQ(p.labelLineCount, 1);
    EXPECT_FALSE(ReadPaintedButtonProps(R"(<Widget overWhenToggledOn="false"/>)").overWhenToggledOn);

    p = ReadPaintedButtonProps(R"(<Widget labelText="Save" labelJustify="centredLeft" labelLineCount="2" toggleMode="1"
                imageNormal="svg/none.svg" imageOver="svg/none.svg" labelFontSize="13.5"/>)");
    EXPECT_EQ(p.labelText, "Save");
    EXPECT_EQ(p.justification, 33);
    EXPECT_EQ(p.labelLineCount, 2);
    EXPECT_TRUE(p.toggleMode);
    EXPECT_EQ(p.imageOver, nullptr) << "an entry the skin lacks gives no image";
    EXPECT_FLOAT_EQ(p.labelFontSize, 13.5f);
}

TEST(PaintedButtonBuilder, AppliesWhatItReads)
{
    skin::SkinManager skin;
    EXPECT_EQ(controls::BuildPaintedButtonFromWidget(&skin, nullptr), nullptr);
    const auto widget = juce::parseXML(R"(<Widget bounds="5 6 70 20" radius="9" buttonCornerSize="3" opacityDown="1.5"
        labelText="Go" borderNormalColor="ff111111" borderOverColor="ff222222" fillPressedColor="ff333333"
        useAlpha="true"/>)");
    // The record and the builder meet here: the label text arrives as paramName, and an opacity of
    // 1.5 is cut to 1.
    const auto button = controls::BuildPaintedButtonFromWidget(&skin, widget.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getBounds(), juce::Rectangle<int>(5, 6, 70, 20));
    EXPECT_FLOAT_EQ(button->cornerSize, 3.0f) << "the builder reads only buttonCornerSize";
    EXPECT_FLOAT_EQ(button->opacityDown, 1.0f) << "opacities are clamped";
    EXPECT_EQ(button->paramName, "Go");
    EXPECT_TRUE(button->hasOverColours);
    EXPECT_EQ(button->borderOver.getARGB(), 0xff222222u);
    EXPECT_FALSE(button->hasPressedColours) << "the builder reads no pressed colours";
    EXPECT_FLOAT_EQ(button->alphaEnabled, 1.0f);
    EXPECT_TRUE(button->getComponentID().isEmpty() && button->getName().isEmpty());
}
