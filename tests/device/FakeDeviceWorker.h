/*
 * Stands in for the device model's background workers with ones that do no work, so tests decide
 * what a job returns and when it ends. The model asks FakeWorkerModel for a worker, which gets a
 * reference to the test's script; starting, stopping and pausing write to that script, and results
 * are read from it at the moment of the call. All workers of a model share the one script, so its
 * records mix their calls, and it must outlive the model.
 */
#pragma once
#include "device/ConnectionListInput.h"
#include "device/DeviceJobResults.h"
#include "device/DeviceJobWorker.h"
#include "device/KvDeviceManager.h"
#include "device/PolledStateSource.h"
#include <memory>
#include <optional>

namespace devicetest
{
// What the fake workers of one model publish and how they behave; the test changes it at any time.
struct FakeWorkerScript
{
    bool running = false; // a started job stays running while set
    // Read when the model asks for the outcome, so a test can change it after the job has started.
    bool succeeds = true;
    bool publishing = false; // the polling lock is busy
    bool blockValid = false;
    device::PresetStateBlock block;
    juce::Array<device::BlockStateRecord> records;
    juce::Array<device::NamModelInfo> namModels;
    juce::Array<device::CabNameEntry> cabNames;
    std::vector<effects::BlockRecord> blocks;
    device::FcLayoutList layouts;
    device::FcSwitchList switches;
    juce::String resultText;
    // What the executor handed the last worker.
    std::optional<effects::BlockRecord> givenPasteRecord;
    // Empty until a worker is given a list, which tells "never given" from "given an empty list".
    // The plain array of update presets can't make that difference.
    std::optional<device::FcLayoutList> givenLayouts;
    std::optional<device::FcSwitchList> givenSwitches;
    std::optional<juce::Array<juce::uint64>> givenConnections;
    juce::Array<juce::uint32> givenUpdatePresets;
    juce::int32 givenUpdateChannel = 0;
    // Grows across all workers and is never cleared by them, so a test compares sizes before and
    // after or clears it itself.
    juce::Array<std::pair<juce::uint32, juce::uint32>> startedJobs; // job code, argument
    juce::StringArray createdNames;
    // The polling pauses last given to a worker.
    bool statePollingPaused = false;
    bool blockPollingPaused = false;
    // Counts each Stop call, also on a worker that has no started job.
    int stops = 0;
};

// One object plays all the roles, so the input, result and polling accessors return the worker
// itself. Those pointers are valid only while the worker lives.
class FakeDeviceWorker : public device::DeviceJobWorker,
                         public device::PolledStateSource,
                         public device::DeviceJobResults,
                         public device::DeviceJobInputs,
                         public device::ConnectionListInput
{
public:
    explicit FakeDeviceWorker(FakeWorkerScript& script) : m_script(script) {}

    void StartJob(juce::uint32 jobCode, juce::uint32 argument) override
    {
        m_script.startedJobs.add({ jobCode, argument });
        m_started = true;
    }
    // With the script's running flag at its default of false, a job counts as ended right after
    // StartJob. With the flag set, it runs until the test clears it or Stop is called.
    bool IsRunning() const override { return m_started && m_script.running; }
    // Ignores the time limit and reports success at once.
    bool Stop(int) override
    {
        ++m_script.stops;
        m_started = false;
        return true;
    }
    juce::String GetProgressText() const override { return "Working"; }
    bool Succeeded() const override { return m_script.succeeds; }
    device::DeviceJobInputs* Inputs() override { return this; }
    const device::DeviceJobResults* Results() const override { return this; }
    device::PolledStateSource* PolledState() override { return this; }

    // False means the lock is busy, and both outputs are left untouched. A free lock with no
    // usable block returns true with valid set to false, so callers must check both.
    bool TryReadPublishedBlock(bool& valid, device::PresetStateBlock& block) override
    {
        if (m_script.publishing)
            return false;
        valid = m_script.blockValid;
        block = m_script.block;
        return true;
    }
    bool TryReadPublishedRecords(juce::Array<device::BlockStateRecord>& records) override
    {
        if (m_script.publishing)
            return false;
        records = m_script.records;
        return true;
    }
    // Only records the request; published state can still be read while paused.
    void SetPollingPaused(bool statePaused, bool blockPaused) override
    {
        m_script.statePollingPaused = statePaused;
        m_script.blockPollingPaused = blockPaused;
    }

    juce::Array<device::NamModelInfo> GetNamModels() const override { return m_script.namModels; }
    juce::Array<device::CabNameEntry> GetCabNameEntries() const override { return m_script.cabNames; }
    std::vector<effects::BlockRecord> GetBlockRecords() const override { return m_script.blocks; }
    device::FcLayoutList GetLayouts() const override { return m_script.layouts; }
    // No script field feeds this one: the outcome is a default-constructed value.
    device::FcPasteOutcome GetPasteOutcome() const override { return {}; }
    device::FcSwitchList GetSwitches() const override { return m_script.switches; }
    juce::String GetResultText() const override { return m_script.resultText; }

    void SetPasteRecord(const effects::BlockRecord& record) override { m_script.givenPasteRecord = record; }
    void SetLayouts(const device::FcLayoutList& layouts) override { m_script.givenLayouts = layouts; }
    void SetSwitches(const device::FcSwitchList& switches) override { m_script.givenSwitches = switches; }
    void SetConnectionList(const juce::Array<juce::uint64>& entries) override { m_script.givenConnections = entries; }
    // Keeps the presets and the channel only. The request is dropped and the shared outcome is
    // never filled in.
    void SetPresetUpdateList(const juce::Array<juce::uint32>& presets, juce::int32 channel,
                             const comm::ParamSetRequest&, std::shared_ptr<device::BatchSetOutcome>) override
    {
        m_script.givenUpdatePresets = presets;
        m_script.givenUpdateChannel = channel;
    }

private:
    // A reference, so a change the test makes shows in workers that already exist.
    FakeWorkerScript& m_script;
    bool m_started = false;
};

// A Kestrel model whose workers are fakes driven by a script.
class FakeWorkerModel : public device::KvDeviceManager
{
public:
    FakeWorkerModel(const device::DeviceManagerLinks& links, FakeWorkerScript& script)
        : device::KvDeviceManager(links), m_script(script)
    {
    }

    // Serves the polling worker and the one-shot jobs alike; the name is recorded but doesn't
    // change what is made. The script reference is bound only after the base constructor has run,
    // so this override can't be used from there.
    std::unique_ptr<device::DeviceJobWorker> CreateDeviceThread(const juce::String& name) override
    {
        m_script.createdNames.add(name);
        return std::make_unique<FakeDeviceWorker>(m_script);
    }

private:
    FakeWorkerScript& m_script;
};

// Word 0 holds the effect id and word 16 the channel; the other words keep their defaults.
// MakeBlockState(58, 2) gives a record for block 58 whose Channel() is 2.
inline device::BlockStateRecord MakeBlockState(juce::uint32 effectId, juce::uint32 channel)
{
    device::BlockStateRecord record;
    record.SetWord(0, effectId);
    record.SetWord(16, channel);
    return record;
}

inline device::NamModelInfo MakeNamModel(const juce::String& name)
{
    device::NamModelInfo info;
    // The limit of 33 bytes includes the terminating zero, so at most 32 bytes of UTF-8 text are
    // kept and a longer name is cut.
    name.copyToUTF8((char*) info.metadata.data(), 33);
    info.values.fill(1.0f);
    return info;
}
}
