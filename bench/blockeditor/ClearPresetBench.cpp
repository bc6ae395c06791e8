#include "EditorOverKestrel.h"
#include "device/DeviceOperation.h"
#include "support/GridOverKestrel.h"
#include "support/WallClockHeartbeat.h"
#include <benchmark/benchmark.h>
#include <optional>
#include "support/JuceRuntime.h"

namespace clearpresetbench
{
namespace
{
constexpr juce::uint16 kOpenedAmp = 58; // in the emulated preset

// The grid over an identified emulated Kestrel and, when asked, the block editor showing the amp, driven as the
// program's heartbeat drives them in real time.
class ClearPresetRig
{
public:
    bool Start(bool withBlockOpen)
    {
        if (!emulated.Start())
            return false;
        m_grid.Build(emulated);
        if (withBlockOpen)
            m_shown.Build(emulated);
        m_heartbeat.emplace(emulated, [this](juce::uint32 nowMs) {
            m_grid.Refresh();
            if (m_shown.visit != nullptr)
                m_shown.Visit(emulated, nowMs, emulated.manager->Operations().ActiveCount() != 0);
        });
        return true;
    }

    // Opens the amp's page and waits, as a player looks at it before the next command, until the heartbeat has
    // visited it twice since, its values have arrived and nothing the editor asked is outstanding.
    bool OpenAmp()
    {
        if (m_shown.editor == nullptr)
            return true;
        m_shown.editor->SelectBlock(kOpenedAmp, true);
        const auto visitsBefore = m_heartbeat->Visits();
        return m_heartbeat->RunUntil([this, visitsBefore] {
            if (m_shown.editor->GetPage() == nullptr || m_shown.editor->GetEffectId() != kOpenedAmp
                || m_heartbeat->Visits() < visitsBefore + 2)
                return false;
            for (const auto& transaction : m_shown.editor->Conversation().GetPending())
                if (transaction->GetState() == comm::SysExTransaction::Pending)
                    return false;
            return true;
        });
    }

    // Clear Preset as the command starts it once the player has confirmed it, run until the device model has
    // ended it and the grid shows the empty preset.
    bool Clear()
    {
        auto& operations = emulated.manager->Operations();
        operations.Start(&operations.Get(device::OP_CLEAR_PRESET));
        return m_heartbeat->RunUntil([this] {
            return !emulated.manager->Operations().IsRunning(device::OP_CLEAR_PRESET) && IsGridEmpty()
                   && m_grid.ShowsHeld();
        });
    }

    // Revert Preset, which brings the stored preset back, run until the grid shows the amp again.
    bool Restore()
    {
        emulated.manager->RevertPreset();
        return m_heartbeat->RunUntil([this] {
            return emulated.manager->Operations().ActiveCount() == 0 && !IsGridEmpty() && m_grid.ShowsHeld();
        }) && OpenAmp();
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

    benchsupport::IdentifiedKestrel emulated; // declared first, so the grid and the editor go before it
    benchsupport::GridOverKestrel m_grid;
    benchsupport::EditorOverKestrel m_shown;
    std::optional<benchsupport::WallClockHeartbeat> m_heartbeat;
};

// From Clear Preset's start (the player's OK) to the grid showing the cleared preset, in real time, with the
// amp's page open or no block open. The player's figure: under a second, and no slower with a block open.
void ClearPresetUntilGridEmpty(benchmark::State& state, bool withBlockOpen)
{
    benchsupport::EnsureJuce();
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
