#pragma once
#include <sched.h>
#include <sys/types.h>

namespace mainwindowbench
{
// The seconds of CPU time (user and system, every thread) the process has used so far; negative when it is gone.
double CpuSecondsOf(pid_t pid);

// The percentage of one core the process uses over the next seconds of wall time.
double PercentOfCoreOver(pid_t pid, double seconds);

// Keeps this process, and so the programs it starts from now on, to one core: the figures are then shares of that
// core whatever else the machine runs. Restores the earlier set when it goes.
class OneCore
{
public:
    OneCore();
    ~OneCore();
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;

private:
    cpu_set_t m_before {};
    bool m_saved = false;
};
}
