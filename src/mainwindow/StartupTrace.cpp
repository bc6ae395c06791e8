/*
 * Prints each start-up milestone at most once per object, and nothing unless tracing was enabled
 * when the object was built.
 */
#include "mainwindow/StartupTrace.h"
#include "app/TraceLine.h"
#include <cstdio>

namespace mainwindow
{
StartupTrace::StartupTrace() : m_enabled(app::IsTraceEnabled()) {}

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
    // Flushed at once, since output to a pipe may otherwise sit buffered.
    std::fflush(stdout);
}
}
