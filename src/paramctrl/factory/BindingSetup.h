#pragma once
#include "controls/ParamBinding.h"
#include "paramctrl/factory/ControlPlan.h"

namespace paramctrl
{
// Fills a new widget's binding from its layout entry and plan, in the factory's order: ids and value
// kind, range, name, modifier, controlling parameter, Global Mix companion, the Kestrel entry's options,
// locks, wheel preference, step mode and the component name.
void SetUpBinding(LUMEffectParam& binding, const effects::EditorControl& entry, const ControlPlan& plan,
                  const ParamFacts& facts);
}
