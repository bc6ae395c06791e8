#pragma once
#include "controls/ParamBinding.h"

namespace app
{
class UiPrompts;
}

namespace LUM_NAM
{
class NamDevice;
}

namespace blockeditor
{
// Told to the player who sends a model while another one is still being written to the device.
inline constexpr const char* kNamDownloadRunningText = "A NAM model download is already in progress.";

// Points a NAM model drop-down at the slot its parameter value stands for: the value after the last slot is
// the scratch pad while the device offers NAM models, any other value that slot. Other controls take no target.
void SetNamTarget(LUMEffectParam* control, int value, const LUM_NAM::NamDevice* device);

// Sends the model the user chose on the drop-down as one transfer. While a transfer runs the model is refused
// with a message and nothing is sent. The device's NAM list is asked for again in every case. True when the
// transfer started.
bool SendChosenNamModel(LUMEffectParam& dropDown, LUM_NAM::NamDevice& device, app::UiPrompts& prompts);
}
