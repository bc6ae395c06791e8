#pragma once
#include "device/DeviceOperation.h"
#include "device/PresetStateMachine.h"

namespace device
{
// Gives op number `number` its display name, status codes, steps and options.
void InitOperation(PresetStateMachine& op, int number);
}
