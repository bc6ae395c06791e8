#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/CommandIds.h"
#include "device/KvDeviceManager.h"
#include "device/worker/WorkerRequests.h"
#include "effects/KvEffectManager.h"
#include "emulator/DumpWriter.h"
#include "emulator/PresetImage.h"
#include "emulator/VirtualKestrelBackend.h"
#include "managerjobs/TulvarManageThread.h"
#include "support/BenchWorkload.h"
#include <benchmark/benchmark.h>
#include <functional>
#include "support/JuceRuntime.h"

// What SAVE costs the manager's worker against a device that answers at once: 64 presets written (change, dump,
// store, name read back, as the worker does per preset) by the worker, and the same requests sent through the
// engine alone by a bare thread in the same run. Goal: the worker within 1.2x of the bare requests. CI's single
// run writes 16.
namespace
{
const int kPresets = benchworkload::Pick(64, 16);
constexpr juce::uint16 kEditBuffer = 0x7F;

// The engine and an identified device model over one emulated Kestrel; built once per run.
struct WriteRig
{
    WriteRig()
    {
        engine = std::make_unique<comm::MidiProcessing>(backend, clock);
        engine->SetSysExModel(comm::MODEL_KESTREL);
        engine->Start(true, true);
        engine->OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true);
        device::DeviceManagerLinks links;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        links.effects = &effects;
        device = std::make_unique<device::KvDeviceManager>(links);
        device->AddIdentificationCandidate(comm::MODEL_KESTREL);
        device->SetOnline(true);
        PumpWhile([this] { return device->Operations().IsRunning(device::OP_QUERY_DEVICE_VERSION); }, true);
    }

    ~WriteRig()
    {
        device.reset();
        engine.reset();
    }

    // Runs the message loop (the paced sender's steps) and the device model's pump while busy() holds.
    void PumpWhile(const std::function<bool()>& busy, bool pumpModel = false)
    {
        while (busy())
        {
            if (pumpModel)
                device->Pump();
            engine->notify();
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
        }
    }

    // Preset 3 of the emulated Kestrel under a name of its own, addressed to the edit buffer.
    juce::MemoryBlock Dump(int i)
    {
        emulator::PresetContent content;
        backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) { content = s.presets[3]; });
        content.name = "Bench " + juce::String(i);
        const auto bytes =
            emulator::JoinFrames(emulator::BuildPresetDump(16, 0, 3, emulator::BuildPresetImage(content)));
        juce::MemoryBlock dump(bytes.data(), bytes.size());
        device->SetPresetDestination(kEditBuffer, kEditBuffer, dump);
        return dump;
    }

    app::ManualClock clock;
    app::ScriptedUiPrompts prompts;
    effects::KvEffectManager effects;
    std::shared_ptr<emulator::VirtualKestrelBackend> backend =
        std::make_shared<emulator::VirtualKestrelBackend>(1, clock);
    std::unique_ptr<comm::MidiProcessing> engine;
    std::unique_ptr<device::KvDeviceManager> device;
};

WriteRig& Rig()
{
    benchsupport::EnsureJuce();
    static WriteRig rig;
    return rig;
}

const std::vector<juce::MemoryBlock>& Dumps()
{
    static const auto dumps = [] {
        std::vector<juce::MemoryBlock> out;
        for (int i = 0; i < kPresets; ++i)
            out.push_back(Rig().Dump(i));
        return out;
    }();
    return dumps;
}

// The worker's requests for each preset, sent by a bare thread through the shared request helper.
class BareWrites : public juce::Thread
{
public:
    explicit BareWrites(comm::MidiProcessing& engine) : juce::Thread("Bare writes"), m_requests(*this, &engine, m_codec)
    {
        m_codec.model = 16;
    }

    ~BareWrites() override { stopThread(-1); }

    void run() override
    {
        for (int i = 0; i < kPresets && !threadShouldExit(); ++i)
        {
            const auto location = static_cast<juce::uint32>(i);
            juce::MidiMessage reply;
            done += m_requests.ChangePreset(location) && m_requests.SendMultiMessageAndWait(Dumps()[(size_t) i])
                    && m_requests.SavePreset(location)
                    && m_requests.RequestReply(
                        comm::CommandIds::kPresetName,
                        [location](comm::CommandRecord& r) {
                            r.arg1 = 0;
                            r.arg2 = 0;
                            r.arg3 = location;
                        },
                        reply);
        }
    }

    int done = 0;

private:
    comm::SysExCodec m_codec;
    device::WorkerRequests m_requests;
};

// One write of the 64 presets by bare requests; returns how many were written.
int WriteThroughTheEngine(WriteRig& rig)
{
    BareWrites writes(*rig.engine);
    writes.startThread();
    rig.PumpWhile([&writes] { return writes.isThreadRunning(); });
    return writes.done;
}

// One write of the 64 presets by the manager's worker (SAVE's operation 1); returns how many it marked done.
int WriteByTheWorker(WriteRig& rig)
{
    managerjobs::ManageLinks links;
    links.engine = rig.engine.get();
    links.device = rig.device.get();
    managerjobs::TulvarManageThread worker(links, 16);
    worker.SetOperation(managerjobs::MANAGE_WRITE_PRESETS);
    for (int i = 0; i < kPresets; ++i)
        worker.AddJob(static_cast<juce::uint32>(i), static_cast<juce::uint32>(i), Dumps()[(size_t) i], false, {});
    worker.startThread();
    rig.PumpWhile([&worker] { return worker.isThreadRunning(); });
    int done = 0;
    for (int i = 0; i < kPresets; ++i)
        done += worker.IsListIndexDone(static_cast<juce::uint32>(i)) ? 1 : 0;
    return done;
}

void BM_Write64PresetsThroughTheEngine(benchmark::State& state)
{
    auto& rig = Rig();
    Dumps();
    int done = 0;
    for (auto _ : state)
        done = WriteThroughTheEngine(rig);
    state.counters["written"] = done;
}
BENCHMARK(BM_Write64PresetsThroughTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Write64PresetsByTheWorker(benchmark::State& state)
{
    auto& rig = Rig();
    Dumps();
    int done = 0;
    for (auto _ : state)
        done = WriteByTheWorker(rig);
    state.counters["written"] = done;
}
BENCHMARK(BM_Write64PresetsByTheWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both writes in turn within each iteration, so that a machine whose load changes during the run weighs on both
// alike: "ratio" is the worker's total time over the bare requests' (goal: at most 1.2). Five turns; one in CI's
// single run.
void BM_Write64PresetsWorkerOverEngineInTurn(benchmark::State& state)
{
    auto& rig = Rig();
    Dumps();
    double engineMs = 0.0, workerMs = 0.0;
    int written = 0;
    for (auto _ : state)
    {
        const double start = juce::Time::getMillisecondCounterHiRes();
        written = WriteThroughTheEngine(rig);
        const double between = juce::Time::getMillisecondCounterHiRes();
        written = juce::jmin(written, WriteByTheWorker(rig));
        workerMs += juce::Time::getMillisecondCounterHiRes() - between;
        engineMs += between - start;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineMs / iterations;
    state.counters["worker_ms"] = workerMs / iterations;
    state.counters["ratio"] = engineMs > 0.0 ? workerMs / engineMs : 0.0;
    state.counters["written"] = written;
}
BENCHMARK(BM_Write64PresetsWorkerOverEngineInTurn)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(benchworkload::Pick(5, 1));
}
