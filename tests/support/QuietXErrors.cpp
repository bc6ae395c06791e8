/*
 * Replaces Xlib's process-wide error handler with one that discards protocol errors.
 */
#include "support/QuietXErrors.h"
#include <X11/Xlib.h>

namespace testsupport
{
void InstallQuietXErrorHandler()
{
    // Xlib's default handler would exit the process; the returned 0 is ignored.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}
}
