#pragma once

namespace panelsbench
{
// Ignores X errors as a JUCE application does, instead of Xlib's default of ending the program.
void InstallQuietXErrorHandler();
}
