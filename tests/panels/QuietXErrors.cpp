/*
 * Replaces Xlib's default error handler, which ends the process, with one ignoring errors.
 */
#include "QuietXErrors.h"
#include <X11/Xlib.h>

namespace panelstest
{
void InstallQuietXErrorHandler()
{
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}
}
