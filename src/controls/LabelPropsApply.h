#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/LabelProps.h"

namespace controls
{
// Styles an existing label from its record as CreateLabel does; a record never loaded leaves it alone.
void ApplyLabelProps(LUMLabelComponent& label, const LabelProps& props);
}
