/*
 * Follows a control field from its skin element to its painted panel. The reader fills a props
 * record from the field's element and from the child elements that hold the panel and the two
 * captions. SetProperties hands that record to the component, and PanelToPaint then gives the
 * panel as it would be drawn now, which depends on the size of the field and on whether it is
 * enabled. The last test compares this with real pixels.
 */
#include "controls/LUMControlField.h"
#include <gtest/gtest.h>

namespace
{
controls::ControlFieldProps ReadControlFieldProps(const char* xml)
{
    skin::SkinManager skin;
    const auto widget = juce::parseXML(juce::String(xml));
    controls::ControlFieldProps props;
    controls::ReadControlFieldProps(&skin, widget.get(), props);
    return props;
}

// Parts are found by name among the direct children. The "label" inside Group must not replace the
// caption "Options", and "other" matches no part.
const char* const kField = R"(<Widget name="group" bounds="10 20 200 80" useAlpha="1">
    <Widget name="field_control" radius="4" fillColor="ff336699"/>
    <Widget name="label" bounds="8 0 60 14" text="Options" fontColor="white"/>
    <Widget name="label2" bounds="120 0 60 14" text="More"/>
    <Widget name="other" bounds="1 1 1 1"/>
    <Group><Widget name="label" text="nested deeper is not a part"/></Group>
  </Widget>)";
}

TEST(ControlFieldProps, ReadsTheFieldAndItsParts)
{
    const auto p = ReadControlFieldProps(kField);
    EXPECT_EQ(p.bounds, juce::Rectangle<int>(10, 20, 200, 80));
    EXPECT_TRUE(p.useAlpha);
    EXPECT_FLOAT_EQ(p.disabledAlpha, 0.66f) << "absent alphaDisabled";
    EXPECT_EQ(p.fieldControl.fillColor, juce::Colour(0xff336699));
    EXPECT_FLOAT_EQ(p.fieldControl.radius, 4.0f);
    EXPECT_TRUE(p.label.valid);
    EXPECT_EQ(p.label.text, "Options");
    EXPECT_EQ(p.label2.text, "More");

    // A single number is not a full rectangle, so the bounds stay empty. Without a label child the
    // caption is marked as not valid.
    const auto bare = ReadControlFieldProps(R"(<Widget bounds="0" alphaDisabled="0.4"/>)");
    EXPECT_TRUE(bare.bounds.isEmpty());
    EXPECT_FALSE(bare.useAlpha);
    EXPECT_FLOAT_EQ(bare.disabledAlpha, 0.4f);
    EXPECT_FALSE(bare.label.valid);

    // Null skin and element still reset the record, so a value from an earlier read cannot
    // survive.
    controls::ControlFieldProps reset;
    reset.useAlpha = true;
    controls::ReadControlFieldProps(nullptr, nullptr, reset);
    EXPECT_FALSE(reset.useAlpha);
}

TEST(ControlField, SetPropertiesReplacesCaptionsAndFillsThePanel)
{
    LUMControlField field;
    auto p = ReadControlFieldProps(kField);
    p.bounds = {};
    field.setBounds(5, 5, 150, 60); // the owner places a field without bounds itself
    p.bounds = field.getBounds();
    field.SetProperties(p);
    // The panel is in the field's own coordinates: the field sits at 5, 5, but its panel starts at
    // 0, 0.
    EXPECT_EQ(field.PanelToPaint().bounds, juce::Rectangle<float>(0, 0, 150, 60));
    ASSERT_NE(field.GetCaption(), nullptr);
    EXPECT_EQ(field.GetCaption()->getText(), "Options");
    // One child for each of the two captions, label and label2.
    EXPECT_EQ(field.getNumChildComponents(), 2);

    field.SetProperties(p);
    EXPECT_EQ(field.getNumChildComponents(), 2) << "old captions are deleted, not left as children";
}

TEST(ControlField, DimsWhileDisabledOnlyWithAlpha)
{
    juce::Component parent;
    LUMControlField field;
    parent.addAndMakeVisible(field);
    auto p = ReadControlFieldProps(kField);
    field.SetProperties(p);
    // Only the parent is disabled. JUCE treats a component as disabled when a parent is, so the
    // field has to dim as well.
    parent.setEnabled(false);
    const auto dimmed = field.PanelToPaint();
    // The record has the default disabled alpha of 0.66, and 0.66 * 255 = 168.3 becomes 168.
    EXPECT_EQ(dimmed.fillColor, juce::Colour(0xff336699).withAlpha((juce::uint8) 168));
    EXPECT_EQ(dimmed.strokeColor, juce::Colour()) << "an unset colour stays unset";
    EXPECT_EQ(dimmed.dividerColor, juce::Colour());

    p.useAlpha = false;
    field.SetProperties(p);
    EXPECT_EQ(field.PanelToPaint().fillColor, juce::Colour(0xff336699));
}

TEST(ControlField, PaintsItsPanel)
{
    LUMControlField field;
    auto p = ReadControlFieldProps(kField);
    field.setSize(p.bounds.getWidth(), p.bounds.getHeight());
    field.SetProperties(p);
    const auto image = field.createComponentSnapshot(field.getLocalBounds(), false);
    // The point lies below the captions, which end at y = 14, and well away from the rounded
    // corners, so only the panel fill shows there.
    EXPECT_EQ(image.getPixelAt(100, 60), juce::Colour(0xff336699));
    field.setEnabled(false);
    EXPECT_EQ(field.createComponentSnapshot(field.getLocalBounds(), false).getPixelAt(100, 60).getAlpha(), 168);
}
