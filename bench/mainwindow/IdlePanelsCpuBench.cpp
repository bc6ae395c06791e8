#include "RestCpu.h"
#include "TracedProcess.h"
#include "support/BenchWorkload.h"
#include "support/driver/DriverClient.h"
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <thread>

namespace
{
using namespace mainwindowbench;

constexpr int kLimitMs = 60000;
// Factory preset 0 holds the Cabinet block in row 2, column 4.
constexpr const char* kCabinetCell = "grid.cell.r2c4";
constexpr const char* kIoMetersCommand = "2552";

// Asks until the editor takes the request (it refuses some while the device model runs an operation).
bool ActWhenReady(driver::DriverClient& driver, const juce::StringArray& words)
{
    return driver::DriverClient::Poll(
        [&] {
            const auto reply = driver.Ask(words);
            return reply.ok || !reply.problem.startsWith("not ready");
        },
        kLimitMs);
}

bool DeviceIdle(driver::DriverClient& driver)
{
    return driver::DriverClient::Poll([&] { return driver.Ask({ "device", "operations" }).Value() == "0"; }, kLimitMs);
}

// The editor against the emulated Kestrel, left alone with a block's page open (a click on the Cabinet block in
// the grid) and then with the I/O meters window open as well (Tools > I/O Meters), each measured as BM_IdleCpu
// measures the main window, with the editor kept to one core. The editor under test is driven through its test
// centre, so its main window is measured too, first: the yardstick the two panels add to. CI's single run
// measures a moment of each.
void BM_IdlePanelsCpu(benchmark::State& state)
{
    const auto home = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("idle", "");
    const auto folder = home.getChildFile("driver");
    if (!home.createDirectory() || !AllowSecondInstance(home) || !folder.createDirectory()
        || chmod(folder.getFullPathName().toRawUTF8(), 0700) != 0)
    {
        state.SkipWithError("no settings folder");
        return;
    }
    const double spanSeconds = benchworkload::Pick(60.0, 1.0);
    // The start-up's own work (the definitions read, the first polls, the bubbles fading) is over by then.
    const double settleSeconds = benchworkload::Pick(15.0, 1.0);
    // What opening a panel starts (its first reads, its paints) is over by then.
    const double panelSettleSeconds = benchworkload::Pick(3.0, 1.0);
    const OneCore oneCore;

    double mainWindow = -1.0, blockPage = -1.0, meters = -1.0;
    for (auto _ : state)
    {
        TracedProcess editor(CORVANE_UNDER_TEST_PATH, { "--virtual-kestrel" }, home,
                             { "CORVANE_DRIVER_FOLDER=" + folder.getFullPathName().toStdString() });
        driver::DriverClient driver;
        const char* missing = editor.WaitFor("connected") < 0.0                        ? "the editor never connected"
                              : !driver.Connect(folder, kLimitMs, [] { return true; }) ? "the driver never answered"
                              : !DeviceIdle(driver) ? "the device model never ended its start-up"
                                                    : nullptr;
        if (missing != nullptr)
        {
            state.SkipWithError(missing);
            break;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
        mainWindow = PercentOfCoreOver(editor.Pid(), spanSeconds);

        if (!ActWhenReady(driver, { "click", kCabinetCell })
            || !driver.WaitFor(
                "editor.tab.0", "text", [](const juce::String& text) { return text.isNotEmpty(); }, kLimitMs)
            || !DeviceIdle(driver))
        {
            state.SkipWithError("the Cabinet block's page never showed");
            break;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(panelSettleSeconds));
        blockPage = PercentOfCoreOver(editor.Pid(), spanSeconds);

        if (!ActWhenReady(driver, { "command", kIoMetersCommand })
            || !driver.WaitForValue("meters.window", "showing", "1", kLimitMs))
        {
            state.SkipWithError("the I/O meters window never showed");
            break;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(panelSettleSeconds));
        meters = PercentOfCoreOver(editor.Pid(), spanSeconds);
        state.SetIterationTime(spanSeconds);
    }
    home.deleteRecursively();

    state.counters["main_window_pct"] = mainWindow;
    state.counters["block_page_pct"] = blockPage;
    state.counters["meters_pct"] = meters;
}
BENCHMARK(BM_IdlePanelsCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}
