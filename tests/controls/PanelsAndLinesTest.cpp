/*
 * Checks skin panels, slot panels and lines in two halves: XML attributes read into a record, and
 * the record painted. Xml parses the snippets, and Paint draws into a transparent image whose
 * single pixels are then judged, so alpha 0 means that nothing was drawn there. The dash helpers
 * are checked as plain functions first, then through a drawn line.
 */
#include "controls/LUMLine.h"
#include "controls/PanelProps.h"
#include <gtest/gtest.h>

namespace
{
std::unique_ptr<juce::XmlElement> Xml(const char* text)
{
    return juce::parseXML(juce::String(text));
}

juce::Image Paint(const std::function<void(juce::Graphics&)>& painter, int w = 60, int h = 60)
{
    juce::Image image(juce::Image::ARGB, w, h, true);
    juce::Graphics g(image);
    painter(g);
    return image;
}
}

TEST(SkinPanels, ReadPanel)
{
    controls::PanelProps p;
    p.stroke = 9.0f;
    // The parsed element is a temporary that dies at the end of this statement, so its pointer is
    // good for the call alone.
    controls::ReadPanelProps(
        Xml("<Widget bounds=\"1.5 2 30 40\" radius=\"4\" fillColor=\"ff101010\" dividerColor=\"ff00ff00\""
            " boundsDivider1=\"0 10 60 2\" gradient_valid=\"1\" gradient_vertical=\"true\""
            " gradient_offset2=\"40\"/>")
            .get(),
        p);
    EXPECT_EQ(p.bounds, juce::Rectangle<float>(1.5f, 2, 30, 40));
    EXPECT_FLOAT_EQ(p.radius, 4.0f);
    EXPECT_EQ(p.fillColor, juce::Colour(0xff101010));
    EXPECT_FLOAT_EQ(p.stroke, 0.0f) << "the record is cleared first";
    EXPECT_EQ(p.strokeColor.getARGB(), 0u);
    EXPECT_TRUE(p.gradient_valid && p.gradient_vertical);
    EXPECT_FLOAT_EQ(p.gradient_offset2, 40.0f);
    EXPECT_TRUE(p.boundsDivider2.isEmpty());
}

TEST(SkinPanels, GradientBeyondSecondPointAndOneDivider)
{
    controls::PanelProps p;
    // The panel covers y 45 to 60 and the gradient ends at 40. Pure blue at y 56 means the offset
    // counts from the top of the drawing: counted from the panel it would end at 85 and leave a
    // blend here.
    p.bounds = { 0, 45, 60, 15 };
    p.fillColor = juce::Colours::red;
    p.gradient_valid = true;
    p.gradient_vertical = true;
    p.gradient_clr1 = juce::Colours::white;
    p.gradient_clr2 = juce::Colours::blue;
    p.gradient_offset2 = 40;
    p.dividerColor = juce::Colours::lime;
    p.boundsDivider1 = { 0, 50, 60, 2 };
    const auto image = Paint([&p](juce::Graphics& g) { controls::PaintSkinPanel(g, p); });
    EXPECT_EQ(image.getPixelAt(30, 56).getARGB(), juce::Colours::blue.getARGB());
    // The divider lies inside the panel, so it shows only if it is painted after the gradient.
    EXPECT_EQ(image.getPixelAt(30, 50).getARGB(), juce::Colours::lime.getARGB());
    EXPECT_EQ(image.getPixelAt(30, 10).getAlpha(), 0);
}

TEST(SkinPanels, SlotPanelShapes)
{
    controls::SlotPanelProps p;
    p.deltaX = 29;
    controls::ReadSlotPanelProps(nullptr, p);
    EXPECT_EQ(p.deltaX, 29) << "a null element keeps the owner's record";
    controls::ReadSlotPanelProps(Xml("<Widget bounds=\"0 0 27 27\" fillColor=\"ffffffff\"/>").get(), p);
    EXPECT_EQ(p.deltaX, 0);

    struct Case
    {
        float radius;
        bool cornerPainted;
    };
    // Radius 27 equals the slot's full side, yet the middle must stay filled. A corner counts as
    // painted only at alpha 255, so a partly covered one does not.
    for (const auto& c : { Case { 27.0f, false }, Case { 4.0f, false }, Case { 0.0f, true } })
    {
        p.radius = c.radius;
        const auto image = Paint([&p](juce::Graphics& g) { controls::PaintSkinSlotPanel(g, p); });
        EXPECT_EQ(image.getPixelAt(0, 0).getAlpha() == 255, c.cornerPainted) << c.radius;
        EXPECT_EQ(image.getPixelAt(13, 13).getAlpha(), 255);
    }
}

TEST(SkinLines, DashLengths)
{
    // The comma and the space each end a number, which leaves a 0 between 4 and 2.
    EXPECT_EQ(controls::ParseDashLengths("4, 2"), juce::Array<float>({ 4.0f, 0.0f, 2.0f }));
    EXPECT_EQ(controls::ParseDashLengths("3;1.5"), juce::Array<float>({ 3.0f, 1.5f }));
    // A list without a positive length becomes empty. One positive length keeps the list, with
    // negative entries raised to 0.
    EXPECT_TRUE(controls::DrawableDashLengths({ 0.0f, 0.0f }).isEmpty());
    EXPECT_TRUE(controls::DrawableDashLengths({ -2.0f, 1.0f - 1.0f }).isEmpty());
    EXPECT_EQ(controls::DrawableDashLengths({ 4.0f, -1.0f }), juce::Array<float>({ 4.0f, 0.0f }));
}

TEST(SkinLines, ReadAndDraw)
{
    skin::SkinManager skin;
    controls::LineProps props;
    controls::ReadLineProps(&skin,
                            Xml("<Widget bounds=\"26,129,22,2\" color=\"ffff0000\" lineThickness=\"2\""
                                " ptStartY=\"1\" ptStopX=\"22\" ptStopY=\"1\"/>")
                                .get(),
                            props);
    EXPECT_EQ(props.bounds, juce::Rectangle<int>(26, 129, 22, 2));
    auto line = controls::CreateLine(props);
    EXPECT_EQ(line->getBounds(), props.bounds);
    // The line runs at y 1 and is 2 thick, so it covers both rows of the image.
    const auto image = Paint([&line](juce::Graphics& g) { line->paint(g); }, 22, 2);
    EXPECT_EQ(image.getPixelAt(11, 0).getARGB(), 0xffff0000u);

    // Resetting the record does not touch the line made from it, which still draws red below.
    controls::ReadLineProps(&skin, Xml("<Widget/>").get(), props);
    EXPECT_EQ(props.color.getARGB(), 0u);
    EXPECT_FLOAT_EQ(props.lineThickness, 0.0f);

    // A dash list of zeros must still finish drawing.
    line->dashLengths = { 0.0f, 0.0f };
    const auto zeros = Paint([&line](juce::Graphics& g) { line->paint(g); }, 22, 2);
    EXPECT_EQ(zeros.getPixelAt(11, 0).getARGB(), 0xffff0000u);
}
