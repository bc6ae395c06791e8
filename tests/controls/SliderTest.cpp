#include "ButtonTestEvents.h"
#include "support/ParamPostRecorder.h"
#include "controls/knobs/LUMSliderComponent.h"
#include <gtest/gtest.h>

using buttontest::MouseAt;

namespace
{
// A vertical fader: a 20 x 10 handle travelling with its top from 28 to 205 over a background rectangle.
struct SliderFixture : ::testing::Test
{
    SliderFixture()
    {
        slider.setBounds(0, 0, 40, 240);
        slider.travelMin = 28;
        slider.travelMax = 205;
        slider.backgroundRect = { 0, 20, 40, 200 };
        slider.faderRect = { 10, 205, 20, 10 };
        auto face = std::make_unique<juce::DrawableRectangle>();
        face->setRectangle(juce::Parallelogram<float>(juce::Rectangle<float>(0, 0, 20, 10)));
        slider.fader = std::move(face);
        slider.CreateHandle();
    }
    LUMSliderComponent slider;
};
}

TEST_F(SliderFixture, HandlePositionIsTheValue)
{
    ASSERT_NE(slider.handle, nullptr);
    EXPECT_EQ(slider.handle->getBounds(), juce::Rectangle<int>(10, 205, 20, 10));
    EXPECT_EQ(slider.GetRawValue(), 0);
    slider.SetValue(1.0f);
    EXPECT_EQ(slider.handle->getY(), 28);
    EXPECT_EQ(slider.GetRawValue(), 65534);

    slider.steps = 12;
    slider.SetPosition(127);
    EXPECT_EQ(slider.handle->getY(), 28);
    EXPECT_EQ(slider.GetRawValue(), 65534);

    slider.steps = 11;
    slider.valueKind = 1;
    slider.range.maximum = 10.0f;
    EXPECT_EQ(slider.GetRawValue(), 10);
    slider.SetValue(0.0f);
    EXPECT_EQ(slider.GetRawValue(), 0);

    slider.steps = 0;
    slider.SetValue(0.999f);
    EXPECT_EQ(slider.GetRawValue(), 10) << "integer mode without steps stops at the maximum";
}

TEST_F(SliderFixture, ClicksMoveTheHandleUnderThePointer)
{
    testsupport::ParamPostRecorder rec(slider);
    // The grab point is the handle's middle (5 pixels down), so the pointer range is 33..210.
    slider.mouseDown(MouseAt(slider, { 20, 33 }));
    rec.Flush();
    EXPECT_EQ(slider.handle->getY(), 28);
    slider.mouseDown(MouseAt(slider, { 20, 33 })); // does not move: nothing posted
    slider.mouseDown(MouseAt(slider, { 20, 5 })); // outside the background rectangle
    slider.mouseDown(MouseAt(slider, { 20, 100 }, juce::ModifierKeys::leftButtonModifier, 2));
    rec.Flush();
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ ValueChanged, DoubleClick }));

    slider.backgroundRect = {};
    slider.handle->mouseDown(MouseAt(*slider.handle, { 5, 9 }));
    EXPECT_EQ(slider.handle->getY(), 32) << "a click on the handle moves it so the grab point is under the pointer";
}

TEST_F(SliderFixture, DragsAndDeviceUpdates)
{
    testsupport::ParamPostRecorder rec(slider);
    auto& handle = *slider.handle;
    handle.mouseDrag(MouseAt(handle, { 5, -300 }));
    rec.Flush();
    EXPECT_EQ(handle.getY(), 28) << "clamped to the travel";
    EXPECT_TRUE(handle.dragging);
    slider.SetValue(0, 0, "0.0");
    EXPECT_EQ(handle.getY(), 28) << "the user holds the handle";
    handle.mouseUp(MouseAt(handle, { 5, 5 }));
    rec.Flush();
    EXPECT_FALSE(handle.dragging);
    slider.SetValue(0, 0, "0.0");
    EXPECT_EQ(handle.getY(), 205);
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ ValueChanged }));

    slider.editable = 0;
    handle.mouseDrag(MouseAt(handle, { 5, -100 }));
    rec.Flush();
    EXPECT_EQ(handle.getY(), 205);
}

TEST_F(SliderFixture, WheelKeysAndUnitSize)
{
    testsupport::ParamPostRecorder rec(slider);
    juce::MouseWheelDetails up {};
    up.deltaY = -1.0f;
    slider.mouseWheelMove(MouseAt(slider, { 1, 1 }, {}, 1, 10), up);
    rec.Flush();
    slider.mouseWheelMove(MouseAt(slider, { 1, 1 }, {}, 1, 10), up); // the slider steps for every delivery
    rec.Flush();
    EXPECT_TRUE(slider.keyPressed(juce::KeyPress(juce::KeyPress::downKey, juce::ModifierKeys::commandModifier, 0)));
    rec.Flush();
    EXPECT_FALSE(slider.keyPressed(juce::KeyPress('m', 0, 'm')));
    rec.Flush();
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ StepUp, StepUp, StepDownAlternate }));

    slider.sizeWithUnit = { 0, 0, 60, 240 };
    slider.SetUnit(1);
    EXPECT_EQ(slider.getWidth(), 60);
    slider.SetUnit(0);
    EXPECT_EQ(slider.getWidth(), 40) << "no unit: the size without unit";
}

// A drag of the handle is a gesture: its first move begins it and the release ends it, after the value let go at
// was delivered. A press that drags nothing, and a drag of a slider the player may not change, make none.
TEST_F(SliderFixture, AHandleDragIsOneGestureEndingAfterItsLastValue)
{
    struct Case
    {
        const char* name;
        int editable;
        std::vector<juce::Point<int>> path;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        { "dragged", 1, { { 5, -40 }, { 5, -100 } }, { "began", "value", "ended" } },
        { "pressed and let go", 1, {}, {} },
        { "not editable", 0, { { 5, -100 } }, {} },
    };
    for (const auto& c : cases)
    {
        slider.SetValue(0.0f);
        slider.editable = c.editable;
        auto& handle = *slider.handle;
        buttontest::CallRecorder calls(slider);
        handle.mouseDown(MouseAt(handle, { 5, 5 }));
        for (auto p : c.path)
            handle.mouseDrag(MouseAt(handle, p));
        handle.mouseUp(MouseAt(handle, c.path.empty() ? juce::Point<int>(5, 5) : c.path.back()));
        EXPECT_EQ(calls.calls, c.want) << c.name;
    }
}

TEST(SliderFill, BarPerMode)
{
    LUMSliderComponent slider;
    slider.fillRect = { 10.0f, 20.0f, 100.0f, 50.0f };
    slider.SetValue(0.25f);
    struct
    {
        int mode;
        juce::Rectangle<float> bar;
    } cases[] = {
        { 0, { 10, 57.5f, 100, 12.5f } }, // from the bottom up to the value
        { 1, { 10, 20, 100, 37.5f } }, // from the top down to the value
        { 2, { 10, 20, 25, 50 } }, // from the left to the value
        { 3, { 35, 20, 75, 50 } }, // from the right to the value
        { 5, { 10, 45, 100, 12.5f } },    { 9, {} },
    };
    for (const auto& c : cases)
    {
        slider.fillMode = c.mode;
        EXPECT_EQ(slider.FillRectangle(), c.bar) << "mode " << c.mode;
    }
    slider.fillMode = 5;
    slider.SetValue(0.75f);
    EXPECT_EQ(slider.FillRectangle(), juce::Rectangle<float>(10, 32.5f, 100, 12.5f)) << "above the centre";
}

// The value bar of a vertical slider ends at its handle, which rises with the value: the bar stood at the top,
// the handle at the bottom.
TEST(SliderFill, AVerticalBarReachesTheHandle)
{
    LUMSliderComponent slider;
    slider.setBounds(0, 0, 36, 120);
    slider.vertical = true;
    slider.travelMin = 18;
    slider.travelMax = 86;
    slider.faderRect = { 7, 18, 22, 12 };
    slider.fader = std::make_unique<juce::DrawableRectangle>();
    slider.CreateHandle();
    slider.fillRect = { 16.0f, 19.0f, 4.0f, 78.0f };
    slider.fillMode = 0;
    for (const float value : { 0.1f, 0.5f, 0.9f })
    {
        SCOPED_TRACE(value);
        slider.SetValue(value);
        const auto bar = slider.FillRectangle();
        const auto handleMiddle = static_cast<float>(slider.handle->getBounds().getCentreY());
        EXPECT_FLOAT_EQ(bar.getBottom(), 97.0f) << "from the bottom of the slot";
        EXPECT_NEAR(bar.getY(), handleMiddle, 10.0f) << "up to the handle";
    }
}
