/*
 * Passes browser lines to the application's trace under the name "Browser".
 */
#include "filebrowser/BrowserTrace.h"
#include "app/TraceLine.h"

namespace filebrowser
{
void AnnounceBrowser(const juce::String& line)
{
    app::AnnounceTrace("Browser", line);
}
}
