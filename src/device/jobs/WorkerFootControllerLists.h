#pragma once
#include "device/jobs/FootControllerJobs.h"

namespace device
{
class DeviceManagerThread;

namespace jobs
{
// The switch list and layout list of a device worker, kept beside it: copy jobs leave their results
// here and paste jobs take their input from here.
struct FcWorkLists
{
    FcSwitchList switches;
    FcLayoutList layouts;
};

// The worker's lists, created empty on first use. The owner uses them only while the worker is not
// running; the job uses them only on the worker's thread.
FcWorkLists& FootControllerListsOf(const DeviceManagerThread& worker);
// Drops the worker's lists; call before deleting the worker.
void ForgetFootControllerLists(const DeviceManagerThread& worker);
}
}
