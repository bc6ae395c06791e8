#include "ircapture/IrCaptureTrace.h"
#include <cstdio>
#include <cstdlib>

namespace ircapture
{
void TraceCapture(const juce::String& line)
{
    static const bool enabled = std::getenv("CORVANE_STARTUP_TRACE") != nullptr;
    if (!enabled)
        return;
    std::printf("IR Capture: %s\n", line.replace("\n", " ").toRawUTF8());
    std::fflush(stdout);
}
}
