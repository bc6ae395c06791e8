#pragma once

namespace testsupport
{
// Windows of an application ignore X errors (a property atom unknown without a window manager); JUCE installs
// this handler only for applications, not for a test program.
void InstallQuietXErrorHandler();
}
