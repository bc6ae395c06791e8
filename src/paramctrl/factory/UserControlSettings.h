#pragma once
#include "controls/ParamBinding.h"

namespace app
{
class GlobalConfiguration;
}

namespace paramctrl
{
// The arc opacity a "KNOB_CONTRAST" value gives: 1 is 0.5, 2 is 0.75, anything else full.
float ArcOpacityOfContrast(int contrast);
// The user's "KNOB_CONTRAST" as an opacity; full without the setting.
float ContrastOpacity(const app::GlobalConfiguration* settings);

// Applies the user's knob mode ("KNOB_TRACKING"), ring brightness ("KNOB_CONTRAST") and mouse wheel
// ("MOUSE_SCROLLING": 1 normal, 2 reversed, 3 off) to a control that is already shown; the controls a setting
// does not concern are left alone.
void ApplyUserControlSettings(LUMEffectParam& control, const app::GlobalConfiguration* settings);
}
