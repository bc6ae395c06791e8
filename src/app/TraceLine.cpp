#include "app/TraceLine.h"
#include <cstdio>
#include <cstdlib>

namespace app
{
bool IsTraceEnabled()
{
    static const bool enabled = std::getenv("CORVANE_STARTUP_TRACE") != nullptr;
    return enabled;
}

void AnnounceTrace(const char* prefix, const juce::String& line)
{
    if (!IsTraceEnabled())
        return;
    std::printf("%s: %s\n", prefix, line.toRawUTF8());
    std::fflush(stdout);
}
}
