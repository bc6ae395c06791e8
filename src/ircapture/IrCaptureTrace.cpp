/*
 * Passes a wizard message to the editor's trace, its line breaks turned into spaces.
 */
#include "ircapture/IrCaptureTrace.h"
#include "app/TraceLine.h"

namespace ircapture
{
void TraceCapture(const juce::String& line)
{
    app::AnnounceTrace("IR Capture", line.replace("\n", " "));
}
}
