#pragma once
#include "effects/BlockSetCnt.h"

namespace device
{
class NexoDeviceManager;

// The question a panel's change set asks to choose between counting and timed polling: unknown while there
// is no device model or its firmware is not known yet, else whether the firmware keeps change counters.
effects::BlockSetCnt::CounterSupportQuery CounterSupportOf(const NexoDeviceManager* device);
}
