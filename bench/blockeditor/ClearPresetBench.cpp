#include "EditorOverKestrel.h"
#include "device/DeviceOperation.h"
#include <benchmark/benchmark.h>

namespace clearpresetbench
{
namespace
{
constexpr juce::uint16 kOpenedAmp = 58; // in the emulated preset

// The device model of an identified emulated Kestrel and, when asked, the block editor showing the amp, driven
// as the program's heartbeat drives them: a visit every 33 ms of real time, the clock that every time-out reads
// following the wall clock.
class ClearPresetRig
{
public:
    bool Start(bool withBlockOpen)
    {
        if (!emulated.Start())
            return false;
        m_wallStartMs = juce::Time::getMillisecondCounterHiRes();
        m_clockStartMs = emulated.clock.NowMs();
        if (!withBlockOpen)
            return true;
        m_shown.Build(emulated);
        return true;
    }

    // Opens the amp's page and waits, as a player looks at it before the next command, until the heartbeat has
    // visited it twice since, its values have arrived and nothing the editor asked is outstanding.
    bool OpenAmp()
    {
        if (m_shown.editor == nullptr)
            return true;
        m_shown.editor->SelectBlock(kOpenedAmp, true);
        const auto visitsBefore = m_visits;
        return RunUntil([this, visitsBefore] {
            if (m_shown.editor->GetPage() == nullptr || m_shown.editor->GetEffectId() != kOpenedAmp
                || m_visits < visitsBefore + 2)
                return false;
            for (const auto& transaction : m_shown.editor->GetPending())
                if (transaction->GetState() == comm::SysExTransaction::Pending)
                    return false;
            return true;
        });
    }

    // Clear Preset as the command starts it, run until the device model has ended it and holds the empty grid.
    bool Clear()
    {
        auto& operations = emulated.manager->Operations();
        operations.Start(&operations.Get(device::OP_CLEAR_PRESET));
        return RunUntil(
            [this] { return !emulated.manager->Operations().IsRunning(device::OP_CLEAR_PRESET) && IsGridEmpty(); });
    }

    // Revert Preset, which brings the stored preset back, run until the device model holds the amp again.
    bool Restore()
    {
        emulated.manager->RevertPreset();
        return RunUntil([this] { return emulated.manager->Operations().ActiveCount() == 0 && !IsGridEmpty(); })
               && OpenAmp();
    }

private:
    bool IsGridEmpty() const
    {
        juce::Array<device::GridCell> cells;
        if (!emulated.manager->CurrentPreset().GetGridCells(cells))
            return false;
        for (const auto& cell : cells)
            if (cell.effectId != 0)
                return false;
        return true;
    }

    bool RunUntil(const std::function<bool()>& done)
    {
        return emulated.PumpUntil([&] {
            FollowWallClock();
            return done();
        });
    }

    // Moves the clock to the wall clock and gives the block editor its visit when a heartbeat is due.
    void FollowWallClock()
    {
        const auto elapsed = static_cast<juce::int64>(juce::Time::getMillisecondCounterHiRes() - m_wallStartMs);
        emulated.clock.Set(m_clockStartMs + elapsed);
        const auto now = emulated.clock.NowMs();
        if (now - m_lastVisitMs < 33)
            return;
        m_lastVisitMs = now;
        if (m_shown.visit == nullptr)
            return;
        m_shown.Visit(emulated, static_cast<juce::uint32>(now), emulated.manager->Operations().ActiveCount() != 0);
        ++m_visits;
    }

    benchsupport::IdentifiedKestrel emulated; // declared first, so the editor goes before it
    double m_wallStartMs = 0;
    juce::int64 m_clockStartMs = 0;
    juce::int64 m_lastVisitMs = 0;
    int m_visits = 0;
    benchsupport::EditorOverKestrel m_shown;
};

// From Clear Preset's start to the device model holding the cleared grid, in real time, with the amp's page
// open or no block open. The player's figure: under a second, and no slower with a block open.
void ClearPresetUntilGridEmpty(benchmark::State& state, bool withBlockOpen)
{
    static auto* juceRuntime = new juce::ScopedJuceInitialiser_GUI();
    benchmark::DoNotOptimize(juceRuntime); // used, so the leak check finds the runtime reachable
    ClearPresetRig rig;
    if (!rig.Start(withBlockOpen) || !rig.OpenAmp())
    {
        state.SkipWithError("the editor did not start against the emulated Kestrel");
        return;
    }
    for (auto _ : state)
    {
        if (!rig.Clear())
        {
            state.SkipWithError("the cleared grid never arrived");
            return;
        }
        state.PauseTiming();
        const bool restored = rig.Restore();
        state.ResumeTiming();
        if (!restored)
        {
            state.SkipWithError("the preset did not come back after the clear");
            return;
        }
    }
}

void ClearPresetWithBlockOpen(benchmark::State& state)
{
    ClearPresetUntilGridEmpty(state, true);
}
BENCHMARK(ClearPresetWithBlockOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void ClearPresetWithNoBlockOpen(benchmark::State& state)
{
    ClearPresetUntilGridEmpty(state, false);
}
BENCHMARK(ClearPresetWithNoBlockOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
}
}
