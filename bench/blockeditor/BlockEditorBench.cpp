#include "EditorOverKestrel.h"
#include "comm/wire/BlockTypeIds.h"
#include "effects/EffectTypes.h"
#include "emulator/DeviceState.h"
#include "paramctrl/widgets/KvRotaryKnob.h"
#include <benchmark/benchmark.h>
#include "support/JuceRuntime.h"

namespace blockeditorbench
{
namespace
{
// The block editor over the device model of an identified, initialised emulated Kestrel, as the program
// runs it.
class EditorOverEmulator
{
public:
    bool Start(int extraEffectId, int extraCell)
    {
        if (extraEffectId > 0)
            emulated.backend->Device(1).Emulator().WithState([&](emulator::DeviceState& state) {
                state.working.grid[static_cast<size_t>(extraCell)].effectId = static_cast<juce::uint16>(extraEffectId);
                state.working.blocks[extraEffectId] = emulator::BlockState {};
            });
        if (!emulated.Start())
            return false;
        shown.Build(emulated);
        return true;
    }

    // Selects the block and visits it as the heartbeat does until every knob of its page shows a value.
    bool Open(juce::uint16 effectId)
    {
        shown.editor->SelectBlock(effectId, true);
        return emulated.PumpUntil([this] {
            emulated.engine->notify();
            Heartbeat();
            int knobs = 0;
            for (auto* control : shown.editor->GetParamControls())
                if (dynamic_cast<LUMRotaryKnob*>(control) != nullptr)
                {
                    if (control->valueText.isEmpty())
                        return false;
                    ++knobs;
                }
            return knobs > 0 && shown.editor->GetPage() != nullptr;
        });
    }

    // Selects the block and visits it until every control bound to one of the block's parameters has asked for
    // its value and the device has answered everything the editor asked (a page without knobs: its drop-downs
    // and readouts, some of which show no text).
    bool OpenUntilEveryValueAsked(juce::uint16 effectId)
    {
        shown.editor->SelectBlock(effectId, true);
        return emulated.PumpUntil([this] {
            emulated.engine->notify();
            Heartbeat();
            int bound = 0;
            for (auto* control : shown.editor->GetParamControls())
                if (control->paramId < kFirstEditorOwnParam)
                {
                    if (control->valueRequest.stampMs == 0)
                        return false;
                    ++bound;
                }
            for (const auto& transaction : shown.editor->Conversation().GetPending())
                if (transaction->GetState() == comm::SysExTransaction::Pending)
                    return false;
            return bound > 0 && shown.editor->GetPage() != nullptr;
        });
    }

    int ControlCount() const { return shown.editor->GetParamControls().size(); }

    // One heartbeat's visit of the editor on the message thread (the intervals at refresh factor 1), with the
    // clock a heartbeat further on.
    void Heartbeat()
    {
        emulated.clock.Advance(33);
        shown.Visit(emulated, static_cast<juce::uint32>(emulated.clock.NowMs()));
    }

    // Lets the engine and the emulated device answer everything the editor has asked.
    bool LetTheDeviceAnswer()
    {
        return emulated.PumpUntil([this] {
            for (const auto& transaction : shown.editor->Conversation().GetPending())
                if (transaction->GetState() == comm::SysExTransaction::Pending)
                    return false;
            return true;
        });
    }

private:
    // The editor's own pseudo parameters (labels, buttons, pickers) start here; the device sends them no value.
    static constexpr juce::uint16 kFirstEditorOwnParam = 0xFF00;

    benchsupport::IdentifiedKestrel emulated; // declared first, so the editor goes before it

public:
    benchsupport::EditorOverKestrel shown;
};

constexpr juce::uint16 kAmp = 58; // in the emulated preset, like the reverb
constexpr juce::uint16 kReverb = 66;
constexpr juce::uint16 kCompressor = 46; // its page holds the gain-reduction meter and the curve

// Opens the first page of `effectId`, switching away to `otherId` between openings so that every iteration
// builds the page again. A block the emulated preset lacks goes into its empty first cell.
void OpenPage(benchmark::State& state, juce::uint16 effectId, juce::uint16 otherId, bool place)
{
    benchsupport::EnsureJuce();
    EditorOverEmulator rig;
    if (!rig.Start(place ? effectId : 0, 0) || !rig.Open(otherId))
    {
        state.SkipWithError("the editor did not start against the emulated Kestrel");
        return;
    }
    int controls = 0;
    for (auto _ : state)
    {
        if (!rig.Open(effectId))
        {
            state.SkipWithError("the page's values did not arrive");
            return;
        }
        state.PauseTiming();
        controls = rig.ControlCount();
        rig.Open(otherId);
        state.ResumeTiming();
    }
    state.counters["controls"] = controls;
}

// The amp's first page is the largest of the compiled-in layouts; the graphic EQ's is the largest of the
// other blocks, the reverb's an ordinary one.
void OpenAmpPage(benchmark::State& state)
{
    OpenPage(state, kAmp, kReverb, false);
}
BENCHMARK(OpenAmpPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenGraphicEqPage(benchmark::State& state)
{
    OpenPage(state, static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(8)), kReverb, true);
}
BENCHMARK(OpenGraphicEqPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenReverbPage(benchmark::State& state)
{
    OpenPage(state, kReverb, kAmp, false);
}
BENCHMARK(OpenReverbPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// A page with a meter and a graph among its controls: selecting that block must feel immediate (under 30 ms).
void OpenCompressorPage(benchmark::State& state)
{
    OpenPage(state, kCompressor, kReverb, true);
}
BENCHMARK(OpenCompressorPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Scene MIDI block, whose settings page is the fullest of the compiled-in layouts.
juce::uint16 SceneMidiBlock()
{
    return static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(kestrel::kBlockTypeSceneMidi));
}

// Starts the editor against the emulated Kestrel with the Scene MIDI block in the preset and the reverb's page
// open; false, the benchmark told, when it did not start.
bool StartBesideTheFullestPage(benchmark::State& state, EditorOverEmulator& rig)
{
    benchsupport::EnsureJuce();
    if (rig.Start(SceneMidiBlock(), 0) && rig.Open(kReverb))
        return true;
    state.SkipWithError("the editor did not start against the emulated Kestrel");
    return false;
}

// The fullest page of the compiled-in layouts: the Scene MIDI block's settings, 54 controls (sixteen drop-downs
// and sixteen readouts of MIDI messages, their labels and buttons), opened until every value was asked for and
// answered (under 8 ms).
void OpenFullestPage(benchmark::State& state)
{
    const auto sceneMidi = SceneMidiBlock();
    EditorOverEmulator rig;
    if (!StartBesideTheFullestPage(state, rig))
        return;
    int controls = 0;
    for (auto _ : state)
    {
        if (!rig.OpenUntilEveryValueAsked(sceneMidi))
        {
            state.SkipWithError("the page's values did not arrive");
            return;
        }
        state.PauseTiming();
        controls = rig.ControlCount();
        rig.Open(kReverb);
        state.ResumeTiming();
    }
    state.counters["controls"] = controls;
}
BENCHMARK(OpenFullestPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The message thread's share of opening the fullest page: the click that selects the block builds the page and
// sends its reads before the player's next event is handled. The answers arrive later, outside the
// measured time, and each opening starts with nothing left to answer, as a click long after the last one does.
void BuildFullestPage(benchmark::State& state)
{
    const auto sceneMidi = SceneMidiBlock();
    EditorOverEmulator rig;
    if (!StartBesideTheFullestPage(state, rig))
        return;
    int controls = 0;
    for (auto _ : state)
    {
        rig.shown.editor->SelectBlock(sceneMidi, true);
        state.PauseTiming();
        controls = rig.ControlCount();
        const bool answered = rig.LetTheDeviceAnswer() && rig.Open(kReverb) && rig.LetTheDeviceAnswer();
        state.ResumeTiming();
        if (!answered)
        {
            state.SkipWithError("the device did not answer the page's reads");
            return;
        }
    }
    state.counters["controls"] = controls;
}
BENCHMARK(BuildFullestPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The message thread's share of one heartbeat with the compressor's page open and its meter running: taking
// the previous heartbeat's answers and sending what is due (under 1 ms). The device answers between beats,
// outside the measured time.
void HeartbeatPollsWithMeters(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    EditorOverEmulator rig;
    if (!rig.Start(kCompressor, 0) || !rig.Open(kCompressor))
    {
        state.SkipWithError("the editor did not start against the emulated Kestrel");
        return;
    }
    for (auto _ : state)
    {
        rig.Heartbeat();
        state.PauseTiming();
        const bool answered = rig.LetTheDeviceAnswer();
        state.ResumeTiming();
        if (!answered)
        {
            state.SkipWithError("the device did not answer the editor's polls");
            return;
        }
    }
    state.counters["controls"] = rig.ControlCount();
}
BENCHMARK(HeartbeatPollsWithMeters)->Unit(benchmark::kMicrosecond)->UseRealTime();
}
}
