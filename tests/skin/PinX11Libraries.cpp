// JUCE opens the X11 libraries at run time and closes them at shutdown, which leaves the leak checker
// unable to name the one-time allocations they keep (and so to apply the suppressions for them).
// Keeping the libraries mapped until exit lets those reports be attributed and suppressed.
#include <dlfcn.h>
#include <initializer_list>

namespace
{
struct PinX11Libraries
{
    PinX11Libraries()
    {
        for (const char* library : { "libX11.so.6", "libXcursor.so.1", "libXext.so.6", "libXrender.so.1" })
            dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
} pinX11Libraries;
}
