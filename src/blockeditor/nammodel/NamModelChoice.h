#pragma once
#include "paramctrl/nam/NamModelDropdown.h"

namespace LUM_NAM
{
class NamDevice;
}

namespace blockeditor
{
// Points a NAM model drop-down at the slot its parameter value stands for: the value after the last slot is
// the scratch pad while the device offers NAM models, any other value that slot. Other controls are left alone.
void SetNamTarget(LUMEffectParam* control, int value, const LUM_NAM::NamDevice* device);

// Sends the model the user chose on the drop-down as one transfer, unless a transfer is already running, and
// asks for the device's NAM list again in every case. True when the transfer started.
bool SendChosenNamModel(const paramctrl::NamModelDropdown& dropDown, LUM_NAM::NamDevice& device);
}
