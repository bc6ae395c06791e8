/*
 * Installs an Xlib error handler that drops each reported error.
 */
#include "QuietXErrors.h"
#include <X11/Xlib.h>

namespace panelsbench
{
void InstallQuietXErrorHandler()
{
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}
}
