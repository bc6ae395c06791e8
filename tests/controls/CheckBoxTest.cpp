/*
 * Follows a check box from its skin element to its laid out parts. A widget element is read into a
 * props record, a component is created from that record, and BuildCheckBoxFromWidget does both
 * steps in one call. The tests take the steps in that order: attributes and their defaults, the
 * width that fits the text, the places of tick and caption, and then the combined builder. The
 * results are checked through bounds, colours and props, without painting.
 */
#include "controls/buttons/LUMCheckBox.h"
#include <gtest/gtest.h>

namespace
{
// The skin manager and the parsed element exist only during the call, so a test can rely on
// nothing but the returned record.
controls::CheckBoxProps ReadCheckBoxProps(const char* xml)
{
    skin::SkinManager skin;
    const auto widget = juce::parseXML(juce::String(xml));
    controls::CheckBoxProps props;
    controls::ReadCheckBoxProps(&skin, widget.get(), props);
    return props;
}
}

TEST(CheckBoxProps, ReadDefaults)
{
    auto p = ReadCheckBoxProps(R"(<Widget text="Keep" textColor="ff112233"/>)");
    EXPECT_EQ(p.textJustify, 0) << "absent justification is top left, not centred left";
    EXPECT_EQ(p.fontSize, 0);
    EXPECT_EQ(p.maxLines, 1);
    EXPECT_EQ(p.tickColor.getARGB(), 0xff112233u) << "the tick takes the text colour";
    EXPECT_EQ(p.buttonColor.getARGB(), 0xFFBBBBFFu);
    EXPECT_TRUE(p.leftTickBox);
    EXPECT_FALSE(p.squareTickBox);
    EXPECT_TRUE(p.bounds.isEmpty());

    // Here the tick has a colour of its own, "yes" counts as true just like "true" would, and the
    // four bounds are separated by spaces.
    p = ReadCheckBoxProps(
        R"(<Widget bounds="1 2 3 4" tickColor="ff000001" leftTickBox="false" squareTickBox="yes" fontSize="14"/>)");
    EXPECT_EQ(p.tickColor.getARGB(), 0xff000001u);
    EXPECT_FALSE(p.leftTickBox);
    EXPECT_TRUE(p.squareTickBox);
    EXPECT_EQ(p.fontSize, 14);
    EXPECT_EQ(p.bounds, juce::Rectangle<int>(1, 2, 3, 4));
}

TEST(CheckBox, WidthFitsTheText)
{
    controls::CheckBoxProps p;
    p.text = "Keep";
    p.fontSize = 14;
    // A width of 0 asks for a box as wide as its text. Position and height are kept as given.
    p.bounds = { 5, 6, 0, 20 };
    const auto box = controls::CreateCheckBox(p);
    // The expected width is the text with three trailing spaces, measured at height 14 and rounded
    // up, plus 15 pixels. If the spacing in the box changes, both allowances here have to follow.
    const auto textWidth = (int) std::ceil(p.font.withHeight(14.0f).getStringWidthFloat("Keep   "));
    EXPECT_EQ(box->getBounds(), juce::Rectangle<int>(5, 6, textWidth + 15, 20));
    EXPECT_EQ(box->findColour(juce::TextButton::buttonColourId).getARGB(), 0xFFBBBBFFu);
}

TEST(CheckBox, TickBoxPlacement)
{
    // Box 200 by 20, font size 14. The round tick is 1.1 font sizes wide, 15.4, and centred at (20
    // - 15.4) / 2 = 2.3. The square one is 14 wide, at (20 - 14) / 2 = 3. Placed on the right it
    // starts at 200 - 14 - 2 = 184, and the text then starts at 0.
    struct
    {
        bool square, left;
        juce::Rectangle<float> tick;
        int textStart;
    } cases[] = {
        { false, true, { 4.0f, 2.3f, 15.4f, 15.4f }, 20 },
        { true, true, { 2.0f, 3.0f, 14.0f, 14.0f }, 22 },
        { true, false, { 184.0f, 3.0f, 14.0f, 14.0f }, 0 },
    };
    for (const auto& c : cases)
    {
        controls::CheckBoxProps p;
        p.text = "A rather long text";
        p.fontSize = 14;
        p.squareTickBox = c.square;
        p.leftTickBox = c.left;
        p.bounds = { 0, 0, 200, 20 };
        const auto box = controls::CreateCheckBox(p);
        juce::Rectangle<float> tick;
        juce::Rectangle<int> text;
        box->LayoutText(tick, text);
        // Compared with a tolerance because values such as 15.4 and 2.3 have no exact float form.
        EXPECT_NEAR(tick.getX(), c.tick.getX(), 1e-4f);
        EXPECT_NEAR(tick.getY(), c.tick.getY(), 1e-4f);
        EXPECT_NEAR(tick.getWidth(), c.tick.getWidth(), 1e-4f);
        EXPECT_EQ(text.getX(), c.textStart);
        EXPECT_EQ(text.getHeight(), 20);
    }
}

TEST(CheckBoxBuilder, OneStep)
{
    skin::SkinManager skin;
    EXPECT_EQ(controls::BuildCheckBoxFromWidget(&skin, nullptr), nullptr);
    // Position and size come as four separate attributes here, while the second element below
    // gives them as one comma separated bounds value.
    const auto widget = juce::parseXML(R"(<Widget positionX="3" positionY="4" width="90" height="18" text="Hidden"
        fontSize="12" fontColor="ff445566"/>)");
    const auto box = controls::BuildCheckBoxFromWidget(&skin, widget.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBounds(), juce::Rectangle<int>(3, 4, 90, 18));
    EXPECT_EQ(box->getName(), "Hidden");
    EXPECT_EQ(box->getButtonText(), "Hidden");
    EXPECT_FLOAT_EQ(box->props.disabledOpacity, 0.5f);
    EXPECT_EQ(box->props.fontSize, 12);
    EXPECT_EQ(box->findColour(juce::ToggleButton::textColourId).getARGB(), 0xff445566u);

    // The preference pages' boxes name their colours textColor and tickDisabledColor.
    const auto named = juce::parseXML(R"(<Widget bounds="0,62,640,22" text="Tips" fontSize="13" textColor="FFE8EAED"
        tickDisabledColor="FF5F6670"/>)");
    const auto light = controls::BuildCheckBoxFromWidget(&skin, named.get());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->findColour(juce::ToggleButton::textColourId).getARGB(), 0xFFE8EAEDu);
    EXPECT_EQ(light->findColour(juce::ToggleButton::tickDisabledColourId).getARGB(), 0xFF5F6670u);
}
