/*
 * Checks the pivot control's arithmetic and its marker. A drag position becomes a value from 0 to
 * 1 along the travel, and a value becomes a pixel offset for the marker's centre.
 */
#include "paramctrl/widgets/PivotCabControl.h"
#include "paramctrl/widgets/PivotTravel.h"
#include "support/ParamPostRecorder.h"
#include <gtest/gtest.h>

using namespace paramctrl;

TEST(PivotCab, DragNormalisation)
{
    struct Case
    {
        int coordinate, start, length;
        std::optional<float> value;
    };
    // (183 - 124) / 118 = 0.5. Positions outside the travel are held at 0 or 1, and a travel of
    // length 0 gives no value, which avoids a division by zero.
    const Case cases[] = {
        { 124, 124, 118, 0.0f }, { 300, 124, 118, 1.0f },     { 0, 124, 118, 0.0f },
        { 183, 124, 118, 0.5f }, { 50, 10, 0, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PivotDragValue(c.coordinate, c.start, c.length), c.value) << c.coordinate << " " << c.length;
    EXPECT_EQ(PivotOffset(0.5f, 118), 59);
    EXPECT_EQ(PivotOffset(1.5f, 118), 118);
    EXPECT_EQ(PivotOffset(0.5f, 5), 2) << "halves to even";
}

TEST(PivotCab, MarkerFollowsValuesAndDirection)
{
    PivotCabKindProps record;
    record.bounds = { 0, 0, 249, 184 };
    record.travelBounds = { 124, 92, 118, 84 };
    for (bool topIsZero : { true, false })
    {
        record.topIsZero = topIsZero;
        auto control = CreatePivotCabControl(record);
        auto* marker = control->GetMarker();
        EXPECT_EQ(marker->getWidth(), 14);
        // The travel runs from y 92 to 92 + 84 = 176, and topIsZero decides which end is 0.
        // Halfway across is 124 + 59 = 183.
        EXPECT_EQ(marker->getBounds().getCentre(), juce::Point<int>(124, topIsZero ? 92 : 176));
        control->SetHorizontalValue(0.5f);
        control->SetVerticalValue(1.0f);
        EXPECT_EQ(marker->getBounds().getCentre(), juce::Point<int>(183, topIsZero ? 176 : 92));
    }
}

TEST(PivotCab, ZeroTravelKeepsTheValue)
{
    PivotCabKindProps record;
    record.bounds = { 0, 0, 100, 100 };
    record.travelBounds = { 10, 10, 0, 0 };
    auto control = CreatePivotCabControl(record);
    // A drag without travel must leave this value as it is, yet code 4 is still posted.
    control->dragX = 0.25f;
    auto* marker = control->GetMarker();
    const juce::MouseEvent drag(juce::Desktop::getInstance().getMainMouseSource(), { 5.0f, 5.0f }, {}, 1.0f, 0.0f, 0.0f,
                                0.0f, 0.0f, marker, marker, juce::Time(), {}, juce::Time(), 1, true);
    testsupport::ParamPostRecorder posts(*control);
    control->mouseDrag(drag);
    EXPECT_FLOAT_EQ(control->dragX, 0.25f);
    EXPECT_EQ(posts.LastCode(), 4u);
}
