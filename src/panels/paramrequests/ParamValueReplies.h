#pragma once
#include "comm/engine/ParamSetRequest.h"

class LUMEffectParam;

namespace panels
{
// Shows a parameter's value reply on its control and ends the control's value request: a knob moves to the value
// unless the player is turning it and shows the text, a drop-down selects the entry, any other control takes the
// value with its text.
void ShowValueReply(LUMEffectParam& control, const comm::ParamValueEntry& entry);
}
