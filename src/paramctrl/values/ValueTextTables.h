#pragma once
#include "app/IdTextTable.h"
#include <juce_core/juce_core.h>

namespace paramctrl
{
constexpr int kControllerSourceCount = 163;

// The controller sources of the Global block's modifier assignments: "CC #0" to "CC #127", "None",
// "Pedal 1", "Pedal 2", then the four foot controllers' pedals and switches; index = value.
juce::StringArray ControllerSourceNames();

// Note names 0 "C" to 11 "B" for app::GetIdText.
extern const app::IdTextEntry NoteNames[];

// True for the (block type, parameter) pairs whose value texts keep the device's order.
bool IsFixedOrderParam(int blockType, int paramId);
}
