/*
 * Checks how a lamp component is built from the attributes of a skin widget element. The cases
 * parse short XML strings, pass them to the builder with a skin manager and read the public fields
 * of the lamp that comes back. The on image decides the kind of lamp: with one, the lamp shows
 * images and takes its size from that image; without one, it is painted from colours at the size
 * the widget gives.
 */
#include "TestSkinImages.h"
#include "controls/LedBuilder.h"
#include <gtest/gtest.h>

namespace
{
std::unique_ptr<LUMLedComponent> BuildLamp(const skin::SkinManager& skin, const char* xml)
{
    // The parsed element is destroyed on return, so the tests read the lamp after its XML is gone.
    const auto widget = juce::parseXML(juce::String(xml));
    return controls::BuildLedFromWidget(&skin, widget.get(), "lamp");
}
}

TEST(LampBuilder, NullArgumentsBuildNothing)
{
    skin::SkinManager skin;
    const auto widget = juce::parseXML("<Widget/>");
    EXPECT_EQ(controls::BuildLedFromWidget(nullptr, widget.get(), "x"), nullptr);
    EXPECT_EQ(controls::BuildLedFromWidget(&skin, nullptr, "x"), nullptr);
}

TEST(LampBuilder, ImageLampTakesTheOnImageSize)
{
    skin::SkinManager skin;
    controlstest::LoadImages(skin,
                             { { "on.png", 14, 10, juce::Colours::lime }, { "off.png", 14, 10, juce::Colours::grey } });
    const auto led = BuildLamp(skin, R"(<Widget bounds="5 6 100 100" imageOn="on.png" imageOff="off.png" toolTip="Tuner"
        fillColorOn="ffff0000"/>)");
    ASSERT_NE(led, nullptr);
    EXPECT_TRUE(led->useImages);
    EXPECT_EQ(led->getBounds(), juce::Rectangle<int>(5, 6, 14, 10)) << "the skin width and height are ignored";
    EXPECT_EQ(led->getName(), "lamp");
    EXPECT_EQ(led->getTooltip(), "Tuner");
    // The widget does give a red on fill, so the default colour here shows that it was dropped.
    EXPECT_EQ(led->onFill, juce::Colour()) << "image lamps keep no colours";
    EXPECT_EQ(led->offImage.getPixelAt(1, 1), juce::Colours::grey);
}

TEST(LampBuilder, ColourLampFromPositionKeys)
{
    skin::SkinManager skin;
    const auto led = BuildLamp(skin, R"(<Widget positionX="3" positionY="4" width="12" height="12" strokeWidth="1.5"
        strokeColor="ff000000" fillColorOn="lumAqua" imageOff="off.png"/>)");
    ASSERT_NE(led, nullptr);
    EXPECT_FALSE(led->useImages) << "an off image alone does not make an image lamp";
    EXPECT_EQ(led->getBounds(), juce::Rectangle<int>(3, 4, 12, 12));
    EXPECT_FLOAT_EQ(led->strokeWidth, 1.5f);
    EXPECT_EQ(led->strokeColour, juce::Colour(0xff000000));
    EXPECT_EQ(led->onFill, juce::Colour(0xFF00FFFF));
    EXPECT_EQ(led->offFill, juce::Colour()) << "an absent colour is transparent";
    EXPECT_EQ(led->getName(), "lamp");
    EXPECT_TRUE(led->getTooltip().isEmpty());
}
