#include "effects/layouts/ControlKinds.h"
#include "paramctrl/factory/ValueShapes.h"
#include <gtest/gtest.h>

using paramctrl::ValueShape;
namespace K = effects::ControlKind;

TEST(ValueShapes, ValueKindsHaveTheirShapes)
{
    const std::pair<int, ValueShape> cases[] = {
        { 0, ValueShape::continuous },   { 1, ValueShape::choice },       { 10, ValueShape::choice },
        { 11, ValueShape::choice },      { 12, ValueShape::choice },      { 2, ValueShape::onOff },
        { 13, ValueShape::momentary },   { 14, ValueShape::wholeNumber }, { 5, ValueShape::undescribed },
        { 15, ValueShape::undescribed },
    };
    for (const auto& [valueKind, shape] : cases)
        EXPECT_EQ(paramctrl::ValueShapeOfKind(valueKind), shape) << valueKind;
}

// A control that shows a value is made of the kind that fits the value's shape, of the size the layout gave it;
// controls that show no value (labels, meters, graphs, buttons, name readouts) stay as the layout places them.
TEST(ValueShapes, KindFollowsTheShapeAndKeepsTheLayoutsSize)
{
    struct Case
    {
        int layoutKind;
        ValueShape shape;
        int texts;
        int want;
    };
    const Case cases[] = {
        // A list: a drop-down, or a toggle when it has two values.
        { K::kKnob, ValueShape::choice, 4, K::kDropdown1 },
        { K::kKnobCompact, ValueShape::choice, 4, K::kDropdownCompact },
        { K::kKnobMiniReadout, ValueShape::choice, 4, K::kDropdownMini },
        { K::kKnobPerform, ValueShape::choice, 4, K::kDropdownPerform },
        { K::kSlider, ValueShape::choice, 4, K::kDropdown1 },
        { K::kReadoutValueFloat, ValueShape::choice, 4, K::kDropdown1 },
        { K::kToggle, ValueShape::choice, 3, K::kDropdown1 },
        { K::kToggle, ValueShape::choice, 2, K::kToggle },
        { K::kDropdownNoLabel, ValueShape::choice, 4, K::kDropdownNoLabel },
        // A switch, or a momentary press: a toggle.
        { K::kKnob, ValueShape::onOff, 2, K::kToggle },
        { K::kKnobSmall, ValueShape::onOff, 2, K::kToggleCompact },
        { K::kKnobMini, ValueShape::momentary, 0, K::kToggle_halfwidth },
        { K::kDropdown1, ValueShape::onOff, 2, K::kToggle },
        { K::kToggleHorz, ValueShape::onOff, 2, K::kToggleHorz },
        // A whole number: a number readout or a drop-down.
        { K::kKnob, ValueShape::wholeNumber, 0, K::kReadoutValueInt },
        { K::kSliderMiniB, ValueShape::wholeNumber, 0, K::kReadoutValueInt },
        { K::kReadoutValueFloat, ValueShape::wholeNumber, 0, K::kReadoutValueInt },
        { K::kToggle, ValueShape::wholeNumber, 0, K::kReadoutValueInt },
        { K::kDropdown1, ValueShape::wholeNumber, 0, K::kDropdown1 },
        // A continuous value: a knob, slider or number readout.
        { K::kDropdown1, ValueShape::continuous, 0, K::kKnob },
        { K::kDropdownCompact2, ValueShape::continuous, 0, K::kKnobCompact },
        { K::kToggle, ValueShape::continuous, 0, K::kKnob },
        { K::kSliderMiniA, ValueShape::continuous, 0, K::kSliderMiniA },
        { K::kReadoutValueInt, ValueShape::continuous, 0, K::kReadoutValueInt },
        // Without a known shape, or for a control that shows no value, the layout's kind stands.
        { K::kKnob, ValueShape::undescribed, 0, K::kKnob },
        { K::kBtnBypass, ValueShape::choice, 4, K::kBtnBypass },
        { K::kBtnRectangle, ValueShape::momentary, 0, K::kBtnRectangle },
        { K::kReadoutMidiBlock, ValueShape::choice, 128, K::kReadoutMidiBlock },
        { K::kReadoutCabNumber, ValueShape::choice, 0, K::kReadoutCabNumber },
        { K::kMeterVuVert, ValueShape::continuous, 0, K::kMeterVuVert },
        { K::kLabelModifier, ValueShape::choice, 4, K::kLabelModifier },
    };
    for (const auto& c : cases)
    {
        const int made = paramctrl::KindForValue(c.layoutKind, c.shape, c.texts);
        EXPECT_EQ(made, c.want) << effects::ControlKindName(c.layoutKind) << " -> " << effects::ControlKindName(made);
        EXPECT_TRUE(paramctrl::KindFitsValue(made, c.shape, c.texts)) << effects::ControlKindName(made);
    }
}
