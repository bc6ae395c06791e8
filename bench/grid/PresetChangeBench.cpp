#include "device/DeviceOperation.h"
#include "support/GridOverKestrel.h"
#include "support/WallClockHeartbeat.h"
#include <benchmark/benchmark.h>
#include <optional>
#include "support/JuceRuntime.h"

namespace presetchangebench
{
namespace
{
// Two factory presets of the emulated Kestrel whose grids differ (the second plays a NAM model after its chain).
constexpr juce::uint32 kPresets[] = { 0, 1 };

// The grid over an identified emulated Kestrel, refreshed on every heartbeat in real time, counting the
// heartbeats on which what it shows changed.
class PresetChangeRig
{
public:
    bool Start()
    {
        if (!emulated.Start())
            return false;
        m_shown.Build(emulated);
        m_heartbeat.emplace(emulated, [this](juce::uint32) { m_steps += m_shown.Refresh() ? 1 : 0; });
        return m_heartbeat->RunUntil([this] { return m_shown.ShowsHeld(); });
    }

    // Asks for the preset as a click in the preset list does, and runs until the change has ended and the grid
    // shows the preset's blocks; steps is how many heartbeats changed what the grid shows on the way.
    bool Change(juce::uint32 preset, int& steps)
    {
        m_steps = 0;
        emulated.manager->RequestPresetChange(preset);
        const bool shown = m_heartbeat->RunUntil([this, preset] {
            return !emulated.manager->Operations().IsRunning(device::OP_CHANGE_PRESET)
                   && emulated.manager->CurrentPreset().PresetNumber() == preset && m_shown.ShowsHeld();
        });
        steps = m_steps;
        return shown;
    }

private:
    benchsupport::IdentifiedKestrel emulated; // declared first, so the grid goes before it
    benchsupport::GridOverKestrel m_shown;
    std::optional<benchsupport::WallClockHeartbeat> m_heartbeat;
    int m_steps = 0;
};

// From the preset's request to the grid showing its blocks, in real time, over the heartbeat's 33 ms visits,
// alternating between two presets whose grids differ. The player's figure: within 100 ms, shown in one step
// (steps_max 1: no heartbeat drew a state between the old preset and the new one).
void PresetChangeUntilGridShown(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    PresetChangeRig rig;
    if (!rig.Start())
    {
        state.SkipWithError("the grid did not start against the emulated Kestrel");
        return;
    }
    int changes = 0, maxSteps = 0;
    for (auto _ : state)
    {
        int steps = 0;
        if (!rig.Change(kPresets[(changes + 1) % 2], steps))
        {
            state.SkipWithError("the grid never showed the asked preset");
            return;
        }
        ++changes;
        maxSteps = std::max(maxSteps, steps);
    }
    state.counters["steps_max"] = maxSteps;
}
BENCHMARK(PresetChangeUntilGridShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
}
}
