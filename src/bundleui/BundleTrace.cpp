/*
 * Passes each line to the application's shared trace, tagged "Bundle".
 */
#include "bundleui/BundleTrace.h"
#include "app/TraceLine.h"

namespace bundleui
{
void AnnounceBundle(const juce::String& line)
{
    app::AnnounceTrace("Bundle", line);
}
}
