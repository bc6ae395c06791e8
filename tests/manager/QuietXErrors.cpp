/*
 * Makes Xlib ignore protocol errors, whose default handler ends the process.
 */
#include <X11/Xlib.h>

namespace managerrig
{
void InstallQuietXErrorHandler()
{
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}
}
