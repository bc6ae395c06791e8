#include "bundleui/BundleTrace.h"
#include <cstdio>
#include <cstdlib>

namespace bundleui
{
void AnnounceBundle(const juce::String& line)
{
    static const bool enabled = std::getenv("CORVANE_STARTUP_TRACE") != nullptr;
    if (!enabled)
        return;
    std::printf("Bundle: %s\n", line.toRawUTF8());
    std::fflush(stdout);
}
}
