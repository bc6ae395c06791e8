#include "RestCpu.h"
#include "TracedProcess.h"
#include "support/BenchWorkload.h"
#include <benchmark/benchmark.h>
#include <string>
#include <thread>
#include <vector>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace
{
using namespace mainwindowbench;

// The top-level window the process shows, found by the process id its framework stores on it.
Window WindowOf(Display* display, pid_t pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return 0;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return 0;
    for (unsigned int i = 0; i < count && found == 0; ++i)
    {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data)
                == Success
            && data != nullptr)
        {
            if (items == 1 && format == 32 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid)
            {
                XWindowAttributes attributes {};
                if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable)
                    found = children[i];
            }
            XFree(data);
        }
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// A player's Ctrl+key on the window.
void PressControlKey(Display* display, Window window, KeySym key)
{
    XKeyEvent event {};
    event.display = display;
    event.window = window;
    event.root = DefaultRootWindow(display);
    event.subwindow = None;
    event.time = CurrentTime;
    event.same_screen = True;
    event.state = ControlMask;
    event.keycode = XKeysymToKeycode(display, key);
    event.type = KeyPress;
    XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&event));
    event.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
    XFlush(display);
}

// The editor against the emulated Kestrel, left alone: on the main window once it has connected and settled, then
// with the tuner open (Ctrl+T), each measured over the same span from /proc's user and system time of every
// thread, with the editor kept to one core. A bare JUCE window of the editor's size is measured first in the same
// way: what the framework itself costs at rest on this display; then the same window repainting what the editor's
// main window repaints at rest (a tempo lamp's blink and a polled readout, from a 33 ms timer): the framework's
// share of the main window's figure. CI's single run measures a moment of each.
void BM_IdleCpu(benchmark::State& state)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        state.SkipWithError("no X display");
        return;
    }
    const auto home = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("idle", "");
    if (!home.createDirectory() || !AllowSecondInstance(home))
    {
        state.SkipWithError("no settings folder");
        XCloseDisplay(display);
        return;
    }
    const double spanSeconds = benchworkload::Pick(60.0, 1.0);
    // The start-up's own work (the definitions read, the first polls, the bubbles fading) is over by then.
    const double settleSeconds = benchworkload::Pick(15.0, 1.0);
    const OneCore oneCore;

    // The hello-world window at rest, with the given arguments after its size; negative when it never painted.
    const auto helloAtRest = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), { kEditorContentWidth, kEditorContentHeight });
        TracedProcess hello(CORVANE_HELLO_WINDOW_PATH, arguments, home);
        if (hello.WaitFor("painted") < 0.0)
            return -1.0;
        std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
        return PercentOfCoreOver(hello.Pid(), spanSeconds);
    };

    double bare = -1.0, blinking = -1.0, mainWindow = -1.0, tuner = -1.0;
    for (auto _ : state)
    {
        bare = helloAtRest({});
        blinking = bare < 0.0 ? -1.0 : helloAtRest({ "blink" });
        if (blinking < 0.0)
        {
            state.SkipWithError("the hello-world window never painted");
            break;
        }
        TracedProcess editor(CORVANE_EDITOR_PATH, { "--virtual-kestrel" }, home);
        if (editor.WaitFor("connected") < 0.0)
        {
            state.SkipWithError("the editor did not connect to the emulated Kestrel");
            break;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
        mainWindow = PercentOfCoreOver(editor.Pid(), spanSeconds);

        const Window window = WindowOf(display, editor.Pid());
        if (window == 0)
        {
            state.SkipWithError("the editor's window was not found");
            break;
        }
        PressControlKey(display, window, XK_t);
        std::this_thread::sleep_for(std::chrono::duration<double>(benchworkload::Pick(3.0, 1.0)));
        tuner = PercentOfCoreOver(editor.Pid(), spanSeconds);
        state.SetIterationTime(spanSeconds);
    }
    home.deleteRecursively();
    XCloseDisplay(display);

    state.counters["bare_window_pct"] = bare;
    state.counters["bare_window_blinking_pct"] = blinking;
    state.counters["main_window_pct"] = mainWindow;
    state.counters["tuner_pct"] = tuner;
    state.counters["main_window_over_bare"] = bare > 0.0 ? mainWindow / bare : 0.0;
}
BENCHMARK(BM_IdleCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}
