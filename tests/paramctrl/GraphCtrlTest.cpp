/*
 * Exercises the graph widget from raw samples up to drawn pixels. The first two tests call the
 * free helpers for storing samples and for turning a level into a marker index. The third reads
 * the graph3 record from the editor skin, builds a control from it, then inspects the display's
 * curve list and a rendered snapshot. The last fills a record by hand, so its shade positions do
 * not depend on the skin.
 */
#include "TestSkin.h"
#include "paramctrl/widgets/GraphData.h"
#include "paramctrl/widgets/KvGraphCtrl.h"
#include "skin/SkinArchive.h"

#include <cmath>
#include <limits>

using namespace paramctrl;

TEST(GraphCtrl, StoredValuesAreFinite)
{
    GraphCurve curve;
    const float values[] = { 1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), -0.5f };
    StoreCurveValues(curve, values, 5);
    ASSERT_EQ(curve.count, 5);
    // NaN and both infinities are stored as 0 in their own slots, so the samples after them keep
    // their index.
    const float expected[] = { 1.0f, 0.0f, 0.0f, 0.0f, -0.5f };
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(curve.values[i], expected[i]) << i;
    StoreCurveValues(curve, values, -1);
    EXPECT_EQ(curve.count, 5) << "a negative count keeps the values";
    StoreCurveValues(curve, nullptr, 5);
    EXPECT_EQ(curve.Usable(), 0);
}

TEST(GraphCtrl, MarkerIndexForLevel)
{
    // Levels outside 0 to 1 land on an end point: 2.0 over 10 points gives 9 and -1.0 gives 0.
    // With no points there is no valid index, and the result is -1.
    const std::tuple<float, int, int> cases[] = { { 0.0f, 128, 0 }, { 1.0f, 128, 127 }, { 0.5f, 128, 64 },
                                                  { 2.0f, 10, 9 },  { -1.0f, 10, 0 },   { 0.5f, 0, -1 } };
    for (const auto& [level, n, index] : cases)
        EXPECT_EQ(MarkerIndexForLevel(level, n), index) << level << " " << n;
}

TEST(GraphCtrl, SkinRecordAndCurves)
{
    skin::SkinManager skin;
    ASSERT_TRUE(skin::LoadEditorSkin(skin).wasOk());
    const juce::XmlElement* graph3 = nullptr;
    for (auto* widget : skin.FindSection("GenericControls")->getChildWithTagNameIterator("Widget"))
        if (widget->getStringAttribute("name") == "graph3")
            graph3 = widget;
    ASSERT_NE(graph3, nullptr);
    GraphKindProps record;
    ReadGraphProps(&skin, graph3, record);
    EXPECT_EQ(record.bounds, juce::Rectangle<int>(0, 0, 440, 150));
    EXPECT_TRUE(record.graphCenterYZero);
    EXPECT_TRUE(record.cursorShow);
    EXPECT_FLOAT_EQ(record.cursorLimitHigh, 20000.0f);
    EXPECT_EQ(record.bgDividerHorz, 3);
    EXPECT_TRUE(record.labels[1].valid);
    EXPECT_FALSE(record.labels[2].valid);

    auto control = CreateGraphCtrl(record);
    std::vector<float> ramp(128);
    // The ramp runs from -1 at index 0 to 1 at index 127.
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = (float) i / 127.0f * 2.0f - 1.0f;
    control->SetGraphData(1, ramp.data(), 128);
    auto* display = control->GetDisplay();
    // The list grows up to the index written, so storing curve 1 first leaves two entries; storing
    // curve 7 later makes eight, and index -1 adds none.
    ASSERT_EQ(display->curves.size(), 2);
    EXPECT_EQ(display->curves[1]->colour, record.lineColors[1]);
    control->SetCurveLevel(1, 1.0f);
    EXPECT_EQ(display->curves[1]->markerIndex, 127);
    control->SetGraphData(7, ramp.data(), 4);
    EXPECT_EQ(display->curves[7]->colour, juce::Colour(0xFF000000)) << "curves past the fourth draw in black";
    control->SetGraphData(-1, ramp.data(), 4);
    EXPECT_EQ(display->curves.size(), 8);

    // The background with its three dividers, a quarter of the height apart.
    const auto image = control->createComponentSnapshot(control->getLocalBounds(), true, 1.0f);
    // At a height of 150 the dividers fall near rows 37, 75 and 112, so row 60 shows plain
    // background.
    EXPECT_EQ(image.getPixelAt(2, 60).getPixelARGB().getInARGBMaskOrder(), record.bgFillColor.getARGB());
    EXPECT_NE(image.getPixelAt(2, 75), image.getPixelAt(2, 60)) << "a divider at half the height";
}

TEST(GraphCtrl, ShadesAroundAFraction)
{
    GraphKindProps record;
    record.bounds = { 0, 0, 430, 100 };
    record.bgBounds = { 0, 0, 430, 100 };
    record.bgStrokeColor = juce::Colour(0xFF292929);
    KvGraphCtrl control(record);
    // No shade exists until a marker label is set.
    EXPECT_EQ(control.GetShade(false), nullptr);
    control.SetMarkerLabelA(0.25f);
    control.SetMarkerLabelB(0.75f);
    // A shade keeps the full width of 430 and is shifted sideways. A ends at 0.25 * 430 = 107.5,
    // so its left edge is 107.5 - 430 = -322.5, expected as -322; B starts at 0.75 * 430 = 322.5,
    // expected as 323.
    EXPECT_EQ(control.GetShade(false)->getBounds(), juce::Rectangle<int>(-322, 0, 430, 100));
    EXPECT_EQ(control.GetShade(true)->getBounds(), juce::Rectangle<int>(323, 0, 430, 100));
    EXPECT_EQ(control.GetShade(true)->findColour(juce::Label::backgroundColourId).getARGB(), 0x7F292929u);
}
