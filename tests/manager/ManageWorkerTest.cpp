#include "ManagerOverRig.h"
#include "comm/wire/CommandIds.h"
#include "emulator/DumpWriter.h"
#include "emulator/PresetImage.h"
#include "ir/CabImage.h"
#include "managerjobs/TulvarManageThread.h"
#include "nam/NamModel.h"
#include "nam/NamSysEx.h"

namespace managerworker
{
using managerjobs::TulvarManageThread;
constexpr juce::uint32 kUserBank1 = 2;

// The worker over the connected emulated Kestrel: the test thread steps the engine's paced sender, as the message
// thread does in the program.
class ManageWorker : public managerrig::ManagerOverRig
{
protected:
    // The worker runs only while its window shows, and the window holds the device's polls meanwhile: here too,
    // so that the emulator counts the worker's requests alone. A poll pass under way when the hold came is
    // answered before the worker starts: the emulator hears nothing for ten beats in a row (a busy machine may
    // take many beats to end the pass).
    void HoldPolls()
    {
        if (rig->device->PollHolds().IsManagerActive())
            return;
        rig->device->PollHolds().SetManagerActive(true);
        int quiet = 0;
        for (int beat = 0; beat < 3000 && quiet < 10; ++beat)
        {
            const auto heard = Emulator().Tally().Total();
            Beat();
            quiet = Emulator().Tally().Total() == heard ? quiet + 1 : 0;
        }
    }

    std::unique_ptr<TulvarManageThread> MakeWorker(int operation, const effects::EffectLayoutManager* layouts = nullptr)
    {
        HoldPolls();
        managerjobs::ManageLinks links;
        links.engine = rig->engine.get();
        links.device = rig->device.get();
        links.layouts = layouts;
        links.firmware = effects::FirmwareVersion::FromDevice(rig->device->Identity().firmware.major,
                                                              rig->device->Identity().firmware.minor);
        auto worker = std::make_unique<TulvarManageThread>(links, juce::uint8 { 16 });
        worker->SetOperation(operation);
        return worker;
    }

    bool Run(TulvarManageThread& worker)
    {
        Emulator().Tally().Reset();
        worker.startThread();
        return mwtest::EmulatedRig::RunUntil([&] { return !worker.isThreadRunning(); }, [this] { Beat(); });
    }

    void Beat()
    {
        rig->engine->GetMultiMsgSender().Step();
        rig->WaitForAnswers();
    }

    emulator::KestrelEmulator& Emulator() { return rig->backend->Device(1).Emulator(); }

    juce::String StoredPresetName(int preset)
    {
        juce::String name;
        Emulator().WithState([&](emulator::DeviceState& s) { name = s.presets[(size_t) preset].name; });
        return name.trim();
    }

    // A preset dump of the emulator's preset 3 under another name, addressed to preset 3.
    juce::MemoryBlock PresetDump(const juce::String& name, juce::uint8 model = 16)
    {
        emulator::PresetContent content;
        Emulator().WithState([&](emulator::DeviceState& s) { content = s.presets[3]; });
        content.name = name;
        const auto bytes =
            emulator::JoinFrames(emulator::BuildPresetDump(model, 0, 3, emulator::BuildPresetImage(content)));
        return { bytes.data(), bytes.size() };
    }

    static juce::MemoryBlock NamModelData(const juce::String& name)
    {
        auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
        LUM_NAM::ResetNamModel(*model);
        LUM_NAM::SetNamText(model->metadata.name, name);
        model->valid = 1;
        std::vector<juce::MidiMessage> messages;
        LUM_NAM::PackNamModelSysEx(*model, 0, 0, 16, messages);
        juce::MemoryBlock bytes;
        for (const auto& message : messages)
            bytes.append(message.getRawData(), (size_t) message.getRawDataSize());
        return bytes;
    }

    // A standard cab image: the 32-byte header with name and marker, then 2048 sample words.
    static juce::MemoryBlock CabImage(const juce::String& name)
    {
        juce::MemoryBlock image(ir::kCabHeaderBytes + 2048 * 4, true);
        auto* bytes = static_cast<uint8_t*>(image.getData());
        bytes[ir::kCabMarkerByte] = ir::MARKER_STANDARD;
        ir::SetCabIrName(bytes, name);
        for (size_t i = 0; i < 2048; ++i)
            bytes[ir::kCabHeaderBytes + i * 4 + 3] = static_cast<uint8_t>(i == 0 ? 0x40 : 0);
        return image;
    }
};
}

using managerworker::ManageWorker;
using managerworker::TulvarManageThread;

TEST_F(ManageWorker, OperationsOutsideTheWritesEndAtOnceWithoutRequests)
{
    Connect();
    for (const int operation : { 0, 10 })
    {
        auto worker = MakeWorker(operation);
        worker->AddJob(0, 7, {}, true, "Never");
        ASSERT_TRUE(Run(*worker));
        // A poll pass still under way when the hold came may add its last state or block request; nothing else
        // may reach the device.
        const auto& tally = Emulator().Tally();
        const auto polls =
            tally.CommandCount(comm::CommandIds::kCurrentState) + tally.CommandCount(comm::CommandIds::kBlockState);
        EXPECT_EQ(tally.Total() - polls, 0) << operation;
        EXPECT_FALSE(worker->IsListIndexDone(0));
    }
}

TEST_F(ManageWorker, WritesPresetsRenamesInPlaceAndUpdatesTheNameList)
{
    Connect();
    ShowFilled(0);
    auto worker = MakeWorker(managerjobs::MANAGE_WRITE_PRESETS);
    worker->AddJob(4, 9, PresetDump("Copied Three"), false, {});
    worker->AddJob(5, 7, {}, true, "Renamed Seven");
    // A dump of another model fails before anything is sent for it.
    worker->AddJob(6, 11, PresetDump("Foreign", 99), false, {});
    ASSERT_TRUE(Run(*worker));

    EXPECT_TRUE(worker->IsListIndexDone(4));
    EXPECT_TRUE(worker->IsListIndexDone(5));
    EXPECT_FALSE(worker->IsListIndexDone(6));
    EXPECT_EQ(StoredPresetName(9), "Copied Three");
    EXPECT_EQ(StoredPresetName(7), "Renamed Seven");
    EXPECT_EQ(Emulator().Tally().CommandCount(39), 2) << "the foreign dump sent no change request";
    juce::StringArray names;
    rig->device->GetPresetNames(names, false);
    EXPECT_EQ(names[7], "Renamed Seven");
    double progress = 0.0;
    juce::String status;
    worker->GetProgress(progress, status);
    EXPECT_DOUBLE_EQ(progress, 2.0 / 3.0) << "the failed last job published only its first step";
}

// A refused step fails its job, sends nothing more for it, and the next job still runs.
TEST_F(ManageWorker, ARefusedRequestLeavesItsJobUndoneAndTheNextRuns)
{
    struct Case
    {
        int refused;
        int changes, names, stores;
    };
    for (const auto& c : { Case { 39, 2, 0, 0 }, Case { 40, 2, 2, 0 }, Case { 38, 2, 2, 2 } })
    {
        SetUp();
        Connect();
        const auto before = StoredPresetName(7);
        Emulator().Faults().refusedCommand = c.refused;
        auto worker = MakeWorker(managerjobs::MANAGE_WRITE_PRESETS);
        worker->AddJob(0, 7, {}, true, "First");
        worker->AddJob(1, 8, {}, true, "Second");
        ASSERT_TRUE(Run(*worker));
        Emulator().Faults().Clear();
        EXPECT_FALSE(worker->IsListIndexDone(0)) << c.refused;
        EXPECT_FALSE(worker->IsListIndexDone(1)) << c.refused;
        EXPECT_EQ(Emulator().Tally().CommandCount(39), c.changes) << c.refused;
        EXPECT_EQ(Emulator().Tally().CommandCount(40), c.names) << c.refused;
        EXPECT_EQ(Emulator().Tally().CommandCount(38), c.stores) << c.refused;
        EXPECT_EQ(StoredPresetName(7), before) << c.refused;
        TearDown();
    }
}

TEST_F(ManageWorker, NamRenameWritesAtMost31CharactersAndDataThatIsNoModelFails)
{
    Connect();
    ASSERT_TRUE(rig->device->Features().IsNamSupported());
    // The device model's NAM list, which the worker updates with the metadata it reads back.
    const auto namListed = [this] {
        juce::Array<device::NamModelInfo> models;
        rig->device->Nam().GetNamModelList(models);
        return models.size() > 2;
    };
    if (!namListed())
        rig->device->Nam().RefreshNamModels();
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil(namListed, [this] { mwtest::BeatWindow(*rig, *window); }));
    auto worker = MakeWorker(managerjobs::MANAGE_WRITE_NAM_MODELS);
    const juce::String longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    worker->AddJob(0, 2, NamModelData("Original"), true, longName);
    worker->AddJob(1, 3, juce::MemoryBlock(100, true), false, {});
    ASSERT_TRUE(Run(*worker));
    EXPECT_TRUE(worker->IsListIndexDone(0));
    EXPECT_FALSE(worker->IsListIndexDone(1));
    juce::String stored;
    Emulator().WithState([&](emulator::DeviceState& s) {
        const auto found = s.namRecords.find(2);
        if (found != s.namRecords.end())
            stored = emulator::NameFromField(found->second.data(), 32);
    });
    EXPECT_EQ(stored, longName.substring(0, 31));
    device::NamModelInfo info;
    ASSERT_TRUE(rig->device->Nam().GetNamModelInfo(2, info));
    EXPECT_EQ(info.Name(), longName.substring(0, 31)) << "the metadata was read back";
}

// A cleared cab ("<EMPTY>") is erased with the clear-cab request from firmware 17 on, uploaded before it; a job
// whose upload holds no message fails at once instead of waiting for the sender.
TEST_F(ManageWorker, ClearedCabsAreErasedOrUploadedByFirmware)
{
    for (const int major : { 17, 16 })
    {
        SetUp();
        rig->backend->Device(1).Emulator().SetFirmware(major, 0);
        Connect();
        const int cab = static_cast<int>(managerworker::kUserBank1) * 1024 + 5;
        Emulator().WithState([&](emulator::DeviceState& s) { s.cabNames[cab] = "Mine"; });
        auto worker = MakeWorker(managerjobs::MANAGE_WRITE_CABS);
        worker->AddJob(0, (juce::uint32) cab, CabImage("<EMPTY>"), false, {});
        worker->AddJob(1, (juce::uint32) cab + 1, {}, false, {});
        ASSERT_TRUE(Run(*worker));
        EXPECT_TRUE(worker->IsListIndexDone(0)) << major;
        EXPECT_FALSE(worker->IsListIndexDone(1)) << major;
        bool named = false, uploaded = false;
        Emulator().WithState([&](emulator::DeviceState& s) {
            named = s.cabNames.count(cab) != 0 && s.cabNames[cab] == "Mine";
            uploaded = s.cabDumps.count(cab) != 0;
        });
        if (major >= 17)
        {
            EXPECT_FALSE(named);
        }
        EXPECT_EQ(uploaded, major < 17) << major;
        TearDown();
    }
}

// Paused, the worker holds before its first job; an exit request, or deleting it, ends it there.
TEST_F(ManageWorker, PauseHoldsAtTheJobBoundaryAndExitEndsTheWait)
{
    Connect();
    auto worker = MakeWorker(managerjobs::MANAGE_WRITE_PRESETS);
    worker->AddJob(0, 7, {}, true, "Held");
    worker->SetPaused(true);
    Emulator().Tally().Reset();
    worker->startThread();
    for (int beat = 0; beat < 20; ++beat)
        Beat();
    EXPECT_TRUE(worker->isThreadRunning());
    EXPECT_EQ(Emulator().Tally().CommandCount(39), 0);
    worker->SetPaused(false);
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return !worker->isThreadRunning(); }, [this] { Beat(); }));
    EXPECT_TRUE(worker->IsListIndexDone(0));

    auto stopped = MakeWorker(managerjobs::MANAGE_WRITE_PRESETS);
    stopped->AddJob(0, 8, {}, true, "Never");
    stopped->SetPaused(true);
    Emulator().Tally().Reset();
    stopped->startThread();
    stopped.reset();
    // The device model's own start-up readings may still be under way, so only the job's requests are counted.
    for (const auto command : { 38u, 39u, 40u })
        EXPECT_EQ(Emulator().Tally().CommandCount(command), 0) << command;
    EXPECT_NE(StoredPresetName(8), "Never");
}

// Before the device's own soft reset, each channel of the amp a preset holds keeps the settings its editor shows
// through the reset, loses the others and is stored; a refused read, reset or write-back stores nothing and
// leaves the job undone.
TEST_F(ManageWorker, AmpUpdateKeepsTheShownSettingsThroughEachChannelsResetOrStoresNothing)
{
    constexpr int kAmp1 = 58;
    struct Row
    {
        int refused;
        bool updated;
    } const rows[] = { { -1, true }, { 26, false }, { 52, false }, { 9, false } };
    for (const auto& row : rows)
    {
        SetUp();
        Emulator().SetFirmware(28, 5);
        Connect();
        const auto& layouts = managerrig::CompiledLayouts(rig->prompts);
        int hidden = -1;
        std::vector<int> shown;
        ASSERT_TRUE(managerrig::FindAmpSettings(layouts, effects::FirmwareVersion::FromDevice(28, 5), hidden, shown));
        int preset = -1;
        Emulator().WithState([&](emulator::DeviceState& s) {
            for (size_t n = 4; n < s.presets.size() && preset < 0; ++n)
                if (emulator::GridHolds(s.presets[n], kAmp1))
                    preset = static_cast<int>(n);
            if (preset < 0)
                return;
            auto& amp = s.presets[(size_t) preset].blocks[kAmp1];
            for (size_t channel = 0; channel < 2; ++channel)
            {
                amp.values[channel][0] = 0.0f; // the amp type the settings were chosen for
                amp.values[channel][shown[0]] = 0.25f + 0.5f * (float) channel;
                amp.values[channel][shown[1]] = 0.625f;
                amp.values[channel][hidden] = 0.375f;
            }
        });
        ASSERT_GE(preset, 0);
        Emulator().Faults().refusedCommand = row.refused;
        auto worker = MakeWorker(managerjobs::MANAGE_UPDATE_AMP_CHANNELS, &layouts);
        worker->AddEmptyJob(0, (juce::uint32) preset);
        ASSERT_TRUE(Run(*worker));
        EXPECT_EQ(worker->IsListIndexDone(0), row.updated) << row.refused;
        Emulator().WithState([&](emulator::DeviceState& s) {
            const auto& amp = s.presets[(size_t) preset].blocks[kAmp1];
            for (size_t channel = 0; channel < 2; ++channel)
            {
                const auto value = [&](int id) {
                    const auto at = amp.values[channel].find(id);
                    return at != amp.values[channel].end() ? at->second : -1.0f;
                };
                EXPECT_EQ(value(shown[0]), 0.25f + 0.5f * (float) channel) << row.refused << " channel " << channel;
                EXPECT_EQ(value(shown[1]), 0.625f) << row.refused << " channel " << channel;
                EXPECT_EQ(value(hidden), row.updated ? -1.0f : 0.375f) << row.refused << " channel " << channel;
            }
        });
        TearDown();
    }
}
