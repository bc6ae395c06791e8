/*
 * Checks how skin XML is read into SliderProps, and what LUMSlider does with text typed into it.
 * ReadSliderProps writes into a props object that may already hold values, so the tests also look
 * at what a read resets. The typed-text test uses no XML: it hands strings to a slider and
 * collects the reported numbers through a listener.
 */
#include "controls/slider/LUMSlider.h"
#include "controls/slider/SliderProps.h"
#include "skin/SkinManager.h"
#include <gtest/gtest.h>

using namespace controls;

namespace
{
std::unique_ptr<juce::XmlElement> Parse(const char* text)
{
    // parseXML returns null for malformed text, which ReadSliderProps reads as no element, so a
    // typo in the XML shows up as default values.
    return juce::parseXML(juce::String(text));
}

struct TypedNumbers : public LUMSlider::BarListener
{
    // The number is fetched inside the callback, so the slider has to store it before it notifies.
    void sliderTextEntered(LUMSlider* s) override { entered.push_back(s->GetEnteredNumber()); }
    std::vector<float> entered;
};
}

TEST(SkinSlider, NullElementGivesTheDefaults)
{
    SliderProps props;
    // Filled with other values first, so that the checks fail if a null element merely leaves
    // props as it was.
    props.bounds = { 1, 2, 3, 4 };
    props.slider.fontSize = 3.0f;
    ReadSliderProps(nullptr, nullptr, props);
    EXPECT_TRUE(props.bounds.isEmpty());
    EXPECT_EQ(props.slider.fontSize, 10.0f);
    EXPECT_EQ(props.slider.textJustify, 36);
    EXPECT_EQ(props.slider.borderLineThickness, 1.0f);
    EXPECT_EQ(props.slider.trackColour.getARGB(), 0u);
    EXPECT_EQ(props.slider.textColour.getARGB(), 0u);
}

TEST(SkinSlider, ReadsTheExpertRow)
{
    const auto widget = Parse(R"(<Widget name="sliderExpert" bounds="0,0,366,22">
        <Widget name="modifier" bounds="6,8,6,6" onFill="true" onColor="lumYellow" offColor="lumYellowDim" offLineThickness="1.5"/>
        <Widget name="label" bounds="20,1,160,20" text="Drive"/>
        <Widget name="slider" bounds="180,1,186,20" backgroundColour="ff000000" trackColour="ff1387FF"
                borderColour="ff1387FF" borderLineThickness="0.75" textColour="ffffffff" textEditColour="ff000000"/>
        <Widget name="ignored" bounds="1,1,1,1"/>
      </Widget>)");
    // Resolves the named colour lumYellow to 0xFFFFBC00; plain hex colours are read without a
    // manager in the next test.
    skin::SkinManager skin;
    SliderProps props;
    ReadSliderProps(&skin, widget.get(), props);
    EXPECT_EQ(props.bounds, juce::Rectangle<int>(0, 0, 366, 22));
    EXPECT_EQ(props.modifierStyle.bounds, juce::Rectangle<float>(6, 8, 6, 6));
    EXPECT_EQ(props.modifierStyle.onColor.getARGB(), 0xFFFFBC00u);
    EXPECT_EQ(props.label.bounds, juce::Rectangle<int>(20, 1, 160, 20));
    const auto& s = props.slider;
    EXPECT_EQ(s.bounds, juce::Rectangle<int>(180, 1, 186, 20));
    EXPECT_EQ(s.boundsSlider, juce::Rectangle<int>(0, 0, 186, 20)) << "absent: the whole slider";
    EXPECT_EQ(s.boundsTextBox, juce::Rectangle<int>(0, 0, 186, 20));
    EXPECT_EQ(s.trackColour.getARGB(), 0xFF1387FFu);
    EXPECT_EQ(s.borderLineThickness, 0.75f);
    EXPECT_EQ(s.textColour.getARGB(), 0xFFFFFFFFu);
    EXPECT_EQ(s.textJustify, 0) << "absent justification reads as no flags";
    EXPECT_EQ(s.fontSize, 0.0f) << "absent font size reads as 0";
}

TEST(SkinSlider, SliderChildFallbacksAndRereading)
{
    // Both children are named slider and the later one decides alone: the first one's green track
    // and font size of 15 do not survive.
    const auto widget = Parse(R"(<Widget bounds="">
        <Widget name="slider" bounds="180,1,186,20" boundsSlider="4,4,0,10" boundsTextBox="10,2,50,16"
                trackColour="ff00ff00" fontSize="15" textJustify="centredLeft"/>
        <Widget name="slider" bounds="" backgroundColour="ff101010"/>
      </Widget>)");
    SliderProps props;
    const auto first = Parse(R"(<Widget><Widget name="slider" bounds="180,1,186,20" boundsSlider="4,4,0,10"
        boundsTextBox="10,2,50,16" textJustify="centredLeft"/></Widget>)");
    ReadSliderProps(nullptr, first.get(), props);
    EXPECT_EQ(props.slider.boundsSlider, juce::Rectangle<int>(0, 0, 186, 20)) << "width 0: the whole slider";
    EXPECT_EQ(props.slider.boundsTextBox, juce::Rectangle<int>(10, 2, 50, 16));
    // JUCE's left flag (1) plus its vertically centred flag (32).
    EXPECT_EQ(props.slider.textJustify, 33);

    ReadSliderProps(nullptr, widget.get(), props);
    EXPECT_TRUE(props.bounds.isEmpty());
    EXPECT_TRUE(props.slider.bounds.isEmpty()) << "an empty slider bounds gives (0, 0, 0, 0)";
    EXPECT_EQ(props.slider.trackColour.getARGB(), 0u) << "the later child resets colours it does not name";
    EXPECT_EQ(props.slider.backgroundColour.getARGB(), 0xFF101010u);
    EXPECT_EQ(props.slider.fontSize, 0.0f);
}

TEST(SkinSlider, TypedTextReportsItsNumberWithoutMoving)
{
    LUMSlider slider;
    slider.setValue(3.0, juce::dontSendNotification);
    TypedNumbers typed;
    slider.AddBarListener(&typed);
    slider.AddBarListener(&typed);
    struct Case
    {
        const char* text;
        float number;
    };
    for (const auto c : { Case { "12.5 dB", 12.5f }, Case { "-3", -3.0f }, Case { "Off", 0.0f } })
    {
        typed.entered.clear();
        // JUCE sets a slider to whatever this call returns after a text edit. Returning the
        // current 3.0 keeps the slider in place, while the typed number goes out through the
        // listener.
        EXPECT_EQ(slider.getValueFromText(c.text), 3.0) << c.text;
        EXPECT_EQ(slider.GetEnteredNumber(), c.number) << c.text;
        EXPECT_EQ(typed.entered, std::vector<float>({ c.number })) << "one listener entry, notified once";
    }
    EXPECT_EQ(slider.getValue(), 3.0);

    slider.SetValueText("7.0 ms");
    EXPECT_EQ(slider.getTextFromValue(0.0), "7.0 ms");
    EXPECT_EQ(slider.getTextFromValue(9.5), "7.0 ms");
    // typed is declared after slider and so destroyed before it; it must be off the list by then.
    slider.RemoveBarListener(&typed);
}
