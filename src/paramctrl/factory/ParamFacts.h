#pragma once
#include "paramctrl/factory/ValueShapes.h"

namespace paramctrl
{
// What the parameter's definition says about the bound parameter; all 0 (shape undescribed) without a definition.
struct ParamFacts
{
    int valueKind = 0;
    ValueShape shape = ValueShape::undescribed;
    int valueTextCount = 0;
    float displayMin = 0.0f;
    float displayMax = 0.0f;
    bool modifierAssignable = false;
};
}
