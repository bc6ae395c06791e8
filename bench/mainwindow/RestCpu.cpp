/*
 * Measures how much CPU a process uses by reading its tick counters from /proc before and after a
 * sleep. A failed reading travels as a negative number from CpuSecondsOf through PercentOfCoreOver
 * to the caller. OneCore changes affinity, which child processes inherit, so it must be
 * constructed before the program to be measured is started.
 */
#include "RestCpu.h"
#include "TracedProcess.h"
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace mainwindowbench
{
double CpuSecondsOf(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces; the fields counted here follow its closing parenthesis.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1.0;
    // Skips the parenthesis and the space after it, so the first field read is number 3.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    // Fields 3 to 13 come before utime (14) and stime (15).
    for (int index = 3; index <= 15 && fields >> field; ++index)
    {
        if (index == 14)
            user = std::stoull(field);
        else if (index == 15)
            system = std::stoull(field);
    }
    // The counters are in clock ticks: 250 ticks at 100 per second give 2.5 s.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PercentOfCoreOver(pid_t pid, double seconds)
{
    const auto before = CpuSecondsOf(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const auto after = CpuSecondsOf(pid);
    const auto wall = MillisecondsSince(start) / 1000.0;
    if (before < 0.0 || after < 0.0 || wall <= 0.0)
        return -1.0;
    // Divides by the measured time because a sleep can overrun. 1.5 s of CPU over 2 s gives 75,
    // and several busy threads can exceed 100.
    return 100.0 * (after - before) / wall;
}

OneCore::OneCore()
{
    m_saved = sched_getaffinity(0, sizeof m_before, &m_before) == 0;
    if (!m_saved)
        return;
    // Later hits overwrite earlier ones, so the highest allowed CPU wins: from 0 to 3 it is 3.
    size_t last = 0;
    for (size_t cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &m_before))
            last = cpu;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(last, &one);
    sched_setaffinity(0, sizeof one, &one);
}

OneCore::~OneCore()
{
    if (m_saved)
        sched_setaffinity(0, sizeof m_before, &m_before);
}
}
