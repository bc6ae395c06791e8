/*
 * Feeds small XML elements to the knob and slider record readers and compares the filled records.
 * Several tests pass one record through two readings, because what a reader resets, rereads or
 * leaves alone matters as much as what it parses. The skin behind the readers holds an empty
 * GenericControls section, so the expected values come from the elements and the readers'
 * defaults.
 */
#include "TestSkin.h"
#include "paramctrl/records/KnobSliderRecords.h"

using namespace paramctrl;

namespace
{
struct RecordSkin : public ::testing::Test
{
    skin::SkinManager skin;
    void SetUp() override { paramctrltest::LoadSkinXml(skin, "<GenericControls/>"); }
};
}

TEST_F(RecordSkin, KnobBoundsAndCentre)
{
    struct Case
    {
        const char* attributes;
        juce::Rectangle<int> bounds;
    };
    // A bounds attribute wins even when it is all zeros; controlWidth and controlHeight supply a
    // size at the origin just when bounds is absent. With none of them the rectangle stays empty.
    const Case cases[] = {
        { R"(bounds="0,0,0,0" controlWidth="80" controlHeight="90")", { 0, 0, 0, 0 } },
        { R"(controlWidth="80" controlHeight="90")", { 0, 0, 80, 90 } },
        { R"(bounds="1,2,3,4")", { 1, 2, 3, 4 } },
        { "", {} },
    };
    for (const auto& c : cases)
    {
        KnobKindProps props;
        const auto widget =
            paramctrltest::Element((juce::String("<Widget name=\"knob\" ") + c.attributes + "/>").toRawUTF8());
        ReadKnobKindProps(&skin, widget.get(), props);
        EXPECT_EQ(props.bounds, c.bounds) << c.attributes;
        EXPECT_TRUE(props.loaded);
    }

    KnobKindProps props;
    const auto centred = paramctrltest::Element(
        R"(<Widget name="knob" knobCenter="41.5,60" knobBaseRect="0,0,58.85,58.85" arcBounds="0,0,10,20" arcDirection="Reverse"/>)");
    ReadKnobKindProps(&skin, centred.get(), props);
    EXPECT_NEAR(props.knobBaseRect.getX(), 12.075f, 1e-4f);
    EXPECT_NEAR(props.knobBaseRect.getY(), 30.575f, 1e-4f);
    EXPECT_FLOAT_EQ(props.knobBaseRect.getWidth(), 58.85f);
    EXPECT_EQ(props.arcBounds, juce::Rectangle<float>(36.5f, 50.0f, 10.0f, 20.0f));
    EXPECT_EQ(props.arcDirection, 1);
    EXPECT_FLOAT_EQ(props.field.fieldMinHorzScaling, 1.0f);

    const auto other = paramctrltest::Element(R"(<Widget name="knob" arcDirection="sideways"/>)");
    // props still holds the centred knob with direction 1, so the values below show that nothing
    // survives from the earlier reading.
    ReadKnobKindProps(&skin, other.get(), props);
    EXPECT_EQ(props.arcDirection, 0) << "reset first, and an unknown word keeps the constructed value";
    EXPECT_EQ(props.knobBaseRect, juce::Rectangle<float>());
}

TEST_F(RecordSkin, KnobModifierTakesTheLastChild)
{
    KnobKindProps props;
    // Two children share the name modifier and the later one decides the colour; the child named
    // other is passed over.
    const auto widget = paramctrltest::Element(R"(<Widget name="knob">
        <Widget name="modifier" onColor="FF112233"/><Widget name="other" onColor="FF445566"/>
        <Widget name="modifier" onColor="FF778899"/></Widget>)");
    ReadKnobKindProps(&skin, widget.get(), props);
    EXPECT_EQ(props.modifier.onColor, juce::Colour(0xFF778899));
}

TEST_F(RecordSkin, SliderIndicatorTypeAndSecondReading)
{
    struct Case
    {
        const char* text;
        int want;
    };
    // Case and surrounding spaces are ignored. Empty or unknown text gives 2, the same value as a
    // plain horizontal type would leave free in this table.
    const Case cases[] = { { " H_Center_Out ", 4 }, { "vertical", 0 },     { "VERTICAL_INV", 1 },  { "", 2 },
                           { "diagonal", 2 },       { "v_center_out", 5 }, { "horizontal_inv", 3 } };
    for (const auto& c : cases)
        EXPECT_EQ(ParseIndicatorType(c.text), c.want) << c.text;

    SliderKindProps props;
    // A constructed record starts at type 0, yet reading a widget without a type attribute gives 2
    // below. The two defaults differ, so a record that was never read is not the same as one read
    // from a bare widget.
    EXPECT_EQ(props.indicatorType, 0);
    EXPECT_EQ(props.indicatorColor, juce::Colour(0xFF000000));
    EXPECT_FALSE(props.loaded);

    const auto first = paramctrltest::Element(
        R"(<Widget name="slider" slotRect="1,2,3,4" fieldColor="FF102030" indicatorColor="FF405060" faderTravelMin="7"/>)");
    ReadSliderKindProps(&skin, first.get(), props);
    EXPECT_EQ(props.indicatorType, 2);
    EXPECT_EQ(props.faderTravelMin, 7);
    const auto second = paramctrltest::Element(R"(<Widget name="slider" faderRect="5,6,7,8"/>)");
    // Passing the same record again makes stale values visible: slotRect and indicatorColor were
    // set by the first element and are missing from the second.
    ReadSliderKindProps(&skin, second.get(), props);
    EXPECT_EQ(props.slotRect, juce::Rectangle<int>()) << "always-read keys are read again";
    EXPECT_EQ(props.indicatorColor, juce::Colour()) << "read as 0 when absent";
    EXPECT_EQ(props.faderRect, juce::Rectangle<int>(5, 6, 7, 8));
    EXPECT_FLOAT_EQ(props.indicatorRadius, 1.0f);
    EXPECT_FLOAT_EQ(props.indicatorCenter, 0.5f);
}

TEST_F(RecordSkin, NullElementLeavesTheSliderAlone)
{
    SliderKindProps props;
    // A value that differs from what a reading would leave shows whether the null element touched
    // the record.
    props.faderTravelMax = 9;
    ReadSliderKindProps(&skin, nullptr, props);
    EXPECT_EQ(props.faderTravelMax, 9);
    EXPECT_FALSE(props.loaded);

    KnobKindProps knob;
    // Set beforehand so that the reset can be seen; the knob reader clears its record before it
    // looks at the element, unlike the slider reader.
    knob.loaded = true;
    ReadKnobKindProps(&skin, nullptr, knob);
    EXPECT_FALSE(knob.loaded) << "the knob record is reset even then";
}
