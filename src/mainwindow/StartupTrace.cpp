#include "mainwindow/StartupTrace.h"
#include <cstdio>
#include <cstdlib>

namespace mainwindow
{
StartupTrace::StartupTrace() : m_enabled(std::getenv("CORVANE_STARTUP_TRACE") != nullptr) {}

void StartupTrace::Painted()
{
    Announce(m_painted, "painted");
}

void StartupTrace::Connected()
{
    Announce(m_connected, "connected");
}

void StartupTrace::Announce(bool& announced, const char* line) const
{
    if (!m_enabled || announced)
        return;
    announced = true;
    std::printf("%s\n", line);
    std::fflush(stdout);
}
}
