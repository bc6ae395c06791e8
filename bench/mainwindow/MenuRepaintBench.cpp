#include "TracedProcess.h"
#include "support/BenchWorkload.h"
#include "support/driver/DriverClient.h"
#include "support/driver/MenuAreas.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <sys/stat.h>
#include <vector>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
using namespace mainwindowbench;

constexpr int kLimitMs = 60000;

// The items of the Preset menu that talk to the device, by the benchmark's argument.
struct PresetItem
{
    const char* text;
    const char* command;
};
constexpr PresetItem kItems[] = { { "Save Preset", "1118" },
                                  { "Save Snapshot", "1000" },
                                  { "Save All Blocks to Library", "1102" } };

using driver::ScreenArea;

// The screen's pixels of an area, as the player sees them.
std::vector<unsigned long> ScreenPixels(Display* display, const ScreenArea& area)
{
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return pixels;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

// From the choice of a Preset menu item that talks to the emulated Kestrel to the screen no longer showing the
// menu's picture where the menu stood: the time a player sees the closed menu's picture left on the window. One frame (16.7 ms) is the
// goal. The editor under test is driven through its test centre; its screen is read from the X server, so run it
// on a display of its own (with a window manager, as a player's desktop has one).
void BM_MenuChoiceToRepaint(benchmark::State& state)
{
    const auto& item = kItems[state.range(0)];
    state.SetLabel(item.text);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        state.SkipWithError("no X display");
        return;
    }
    const auto home = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("menus", "");
    const auto folder = home.getChildFile("driver");
    if (!home.createDirectory() || !AllowSecondInstance(home) || !folder.createDirectory()
        || chmod(folder.getFullPathName().toRawUTF8(), 0700) != 0)
    {
        state.SkipWithError("no settings folder");
        XCloseDisplay(display);
        return;
    }
    std::vector<double> times;
    {
        TracedProcess editor(CORVANE_UNDER_TEST_PATH, { "--virtual-kestrel" }, home,
                             { "CORVANE_DRIVER_FOLDER=" + folder.getFullPathName().toStdString() });
        driver::DriverClient driver;
        const char* missing = editor.WaitFor("connected") < 0.0                        ? "the editor never connected"
                              : !driver.Connect(folder, kLimitMs, [] { return true; }) ? "the driver never answered"
                                                                                       : nullptr;
        driver.Ask({ "front", "Corvane" });
        const auto area = driver::UnderThePresetMenu(driver.Ask({ "titles" }).values);
        if (missing == nullptr && area.width == 0)
            missing = "the menu bar has no Preset menu";
        if (missing != nullptr)
            state.SkipWithError(missing);
        for (auto _ : state)
        {
            // Each choice starts from a window at rest, as the first does: the device model has ended what the
            // item before started and the window has taken that end (the grid, closed to clicks while the device
            // stores a preset, takes them again), so the end's repaint of the whole grid is not timed as this
            // item's.
            const bool ready = driver::DriverClient::Poll(
                [&] {
                    return driver.Ask({ "device", "operations" }).Value() == "0"
                           && driver.Ask({ "enabled", item.command }).Value() == "1"
                           && driver.Get("grid.cell.r0c0", "enabled") == "1";
                },
                kLimitMs);
            const auto under = ScreenPixels(display, area);
            driver.Ask({ "menubar", "Preset" });
            const bool shown = ready
                               && driver::DriverClient::Poll(
                                   [&] {
                                       return ScreenPixels(display, area) != under
                                              && driver.Ask({ "menu" }).values.contains(item.text);
                                   },
                                   kLimitMs);
            if (!shown)
            {
                state.SkipWithError("the Preset menu never showed the item");
                break;
            }
            const auto menu = ScreenPixels(display, area);
            const auto chosen = Clock::now();
            driver.Ask({ "choose", item.text });
            while (!driver::MenuPictureGone(ScreenPixels(display, area), under, menu)
                   && MillisecondsSince(chosen) < kLimitMs)
            {
            }
            times.push_back(MillisecondsSince(chosen));
            state.SetIterationTime(times.back() / 1000.0);
        }
    }
    home.deleteRecursively();
    XCloseDisplay(display);
    if (times.empty())
        return;
    state.counters["repainted_ms"] = Median(times);
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["frames"] = Median(times) / (1000.0 / 60.0);
}
BENCHMARK(BM_MenuChoiceToRepaint)
    ->DenseRange(0, 2)
    ->Iterations(benchworkload::Pick(12, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
}
