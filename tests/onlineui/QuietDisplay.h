#pragma once
#include "support/Display.h"
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>
// After JUCE's GUI headers and GoogleTest's (which names a type None), whose names the X11 macros would break;
// KeyPress also names a JUCE class that later headers use.
#include <X11/Xlib.h>
#undef KeyPress

namespace onlineuitest
{
// Whether windows can be shown. An application's windows ignore X errors (a property atom unknown without a
// window manager); JUCE installs that handler only for applications, so a test program installs it here.
inline bool PrepareDisplay()
{
    if (!testsupport::HasDisplay())
        return false;
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return true;
}
}
