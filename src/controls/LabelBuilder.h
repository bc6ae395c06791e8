#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/LabelProps.h"

namespace controls
{
// A new label made from the record; a record never read gives a bare label.
std::unique_ptr<LUMLabelComponent> CreateLabel(const LabelProps& props);

// The size a label takes when its record leaves the width or height at 0.
juce::Rectangle<int> FittedLabelBounds(const LabelProps& props);
}
