#pragma once
#include <cstdint>

// What a parameter widget reports to its owner; the detail word travels with it.
enum ParamChangeCode : uint32_t
{
    EditCancelled = 0,
    Activated = 1,
    ButtonClicked = 2,
    ModifierRequested = 3,
    ValueChanged = 4,
    StepUp = 5,
    StepUpAlternate = 6,
    StepDown = 7,
    StepDownAlternate = 8,
    DoubleClick = 9,
    ValueTyped = 10,
    SecondaryClicked = 11,
    PickerAction = 12,
    ContextMenuRequested = 13
};
