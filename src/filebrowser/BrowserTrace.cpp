#include "filebrowser/BrowserTrace.h"
#include <cstdio>
#include <cstdlib>

namespace filebrowser
{
void AnnounceBrowser(const juce::String& line)
{
    static const bool enabled = std::getenv("CORVANE_STARTUP_TRACE") != nullptr;
    if (!enabled)
        return;
    std::printf("Browser: %s\n", line.toRawUTF8());
    std::fflush(stdout);
}
}
