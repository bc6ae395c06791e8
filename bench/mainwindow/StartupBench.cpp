#include "TracedProcess.h"
#include "support/BenchWorkload.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <string>
#include <vector>
#include <X11/Xlib.h>

namespace
{
using namespace mainwindowbench;

// Stands for the other programs of a desktop session. An X server whose last client leaves resets itself,
// which would land on the start that follows.
class DisplaySession
{
public:
    DisplaySession() : m_display(XOpenDisplay(nullptr)) {}
    ~DisplaySession()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    bool IsOpen() const { return m_display != nullptr; }

private:
    Display* m_display;
};

// Alternates hello-world starts with an editor start, so all see the same machine load: the 400 x 300 window,
// and one of the editor's natural size, which separates what the window's size costs the framework from
// what the editor builds. One editor start before the timed ones fills the definitions cache, as a player's
// earlier sessions have. CI's single run makes one round without that start: it only sees that every program
// still starts, paints and connects.
void BM_StartupAgainstHelloWorld(benchmark::State& state)
{
    const DisplaySession session;
    if (!session.IsOpen())
    {
        state.SkipWithError("no X display");
        return;
    }
    const auto home = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("startup", "");
    if (!home.createDirectory() || !AllowSecondInstance(home))
    {
        state.SkipWithError("no settings folder");
        return;
    }
    if (!benchworkload::IsSmall())
    {
        TracedProcess warmUp(CORVANE_EDITOR_PATH, { "--virtual-kestrel" }, home);
        if (warmUp.WaitFor("connected") < 0.0)
        {
            state.SkipWithError("the editor did not connect to the emulated Kestrel");
            home.deleteRecursively();
            return;
        }
    }

    std::vector<double> hello, helloNaturalSize, painted, connected;
    for (auto _ : state)
    {
        {
            TracedProcess process(CORVANE_HELLO_WINDOW_PATH, {}, home);
            hello.push_back(process.WaitFor("painted"));
        }
        {
            TracedProcess process(CORVANE_HELLO_WINDOW_PATH, { kEditorContentWidth, kEditorContentHeight }, home);
            helloNaturalSize.push_back(process.WaitFor("painted"));
        }
        TracedProcess editor(CORVANE_EDITOR_PATH, { "--virtual-kestrel" }, home);
        painted.push_back(editor.WaitFor("painted"));
        connected.push_back(editor.WaitFor("connected"));
        const char* missing = std::min(hello.back(), helloNaturalSize.back()) < 0.0
                                  ? "the hello-world window never painted"
                              : painted.back() < 0.0   ? "the editor never painted"
                              : connected.back() < 0.0 ? "the editor never connected"
                                                       : nullptr;
        if (missing != nullptr)
        {
            state.SkipWithError(missing);
            break;
        }
        state.SetIterationTime(painted.back() / 1000.0);
    }
    home.deleteRecursively();

    const auto helloMs = Median(hello);
    const auto paintedMs = Median(painted);
    state.counters["hello_ms"] = helloMs;
    state.counters["hello_natural_size_ms"] = Median(helloNaturalSize);
    state.counters["painted_ms"] = paintedMs;
    state.counters["connected_ms"] = Median(connected);
    state.counters["painted_vs_hello"] = helloMs > 0.0 ? paintedMs / helloMs : 0.0;
    state.counters["connected_after_paint_ms"] = Median(connected) - paintedMs;
}
BENCHMARK(BM_StartupAgainstHelloWorld)
    ->Iterations(benchworkload::Pick(5, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
}
