#include "DeviceTestFixture.h"
#include "support/TempFolder.h"
#include "app/KvGlobalConfiguration.h"
#include "device/worker/DeviceManagerThread.h"
#include "effects/library/BlockLibraryManager.h"
#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using devicetest::DeviceModelFixture;

// The device model as the program builds it: with the settings store of a settings folder of its own.
class DeviceSession : public DeviceModelFixture
{
protected:
    DeviceSession() { OpenSettings(); }
    ~DeviceSession() override { manager.reset(); }

    app::SettingsLocations Locations() const
    {
        app::SettingsLocations locations;
        locations.applicationData = folder.child("config");
        locations.documents = folder.child("documents");
        return locations;
    }

    // A fresh settings store over the folder, loaded as at start-up.
    void OpenSettings()
    {
        settings = std::make_unique<app::KvGlobalConfiguration>(prompts, Locations());
        settings->Load();
    }

    device::KvDeviceManager& StartModel(effects::EffectManager& definitions,
                                        comm::DeviceLockHolder* deviceLock = nullptr)
    {
        manager.reset();
        auto links = Links();
        links.effects = &definitions;
        links.configuration = settings.get();
        links.deviceLock = deviceLock;
        manager = std::make_unique<device::KvDeviceManager>(links);
        manager->AddIdentificationCandidate(16);
        return *manager;
    }

    bool RunAll()
    {
        return PumpUntil([this] { return manager->Operations().ActiveCount() == 0; });
    }

    emulator::RequestTally& Tally() { return Device().Emulator().Tally(); }

    // An identified model that had its definitions cached: nothing is read from the device and nothing asked.
    void ExpectStartedFromTheCache()
    {
        EXPECT_FALSE(manager->Operations().IsRunning(device::OP_QUERY_ALL_PARAM_DEFINITIONS));
        ASSERT_TRUE(RunAll());
        EXPECT_GT(effects.GetDefinitionCount(), 0);
        EXPECT_TRUE(manager->AreCabNamesAvailable());
        EXPECT_EQ(Tally().CommandCount(28), 0);
        EXPECT_EQ(Tally().CommandCount(31), 0);
        EXPECT_TRUE(prompts.shown.empty());
    }

    testsupport::TempFolder folder;
    std::unique_ptr<app::KvGlobalConfiguration> settings;
    effects::KvEffectManager firstRun; // the effect model of a first program run
};

TEST_F(DeviceSession, TheSecondStartReadsTheDefinitionsFromTheCache)
{
    {
        StartModel(firstRun);
        ASSERT_TRUE(Identify());
        ASSERT_TRUE(manager->OnDeviceIdentified());
        EXPECT_TRUE(manager->Operations().IsRunning(device::OP_QUERY_ALL_PARAM_DEFINITIONS)); // nothing cached yet
        ASSERT_TRUE(RunAll());
        EXPECT_EQ(manager->Operations().Get(device::OP_QUERY_ALL_PARAM_DEFINITIONS).m_result,
                  app::kStateMachineCompleted);
        EXPECT_GT(Tally().CommandCount(28), 0);
        EXPECT_EQ(settings->m_editorVersion, app::kEditorVersionNumber);
        manager.reset();
        settings->Save(); // as the application's shut-down does
    }

    Tally().Reset();
    OpenSettings();
    StartModel(effects);
    ASSERT_TRUE(Identify());
    ASSERT_TRUE(manager->OnDeviceIdentified());
    ExpectStartedFromTheCache();
}

// Without a settings store the link's folder alone keeps the cache: the second model starts from it.
TEST_F(DeviceSession, AModelWithoutSettingsKeepsTheCacheInItsLinkedFolder)
{
    const auto cacheFolder = folder.child("cache").getFullPathName() + juce::File::getSeparatorString();
    const auto start = [this, &cacheFolder](effects::EffectManager& definitions) {
        manager.reset();
        auto links = Links();
        links.effects = &definitions;
        links.definitionsCacheFolder = cacheFolder;
        manager = std::make_unique<device::KvDeviceManager>(links);
        manager->AddIdentificationCandidate(16);
        ASSERT_TRUE(Identify());
        ASSERT_TRUE(manager->OnDeviceIdentified());
    };

    start(firstRun);
    EXPECT_TRUE(manager->Operations().IsRunning(device::OP_QUERY_ALL_PARAM_DEFINITIONS)); // nothing cached yet
    ASSERT_TRUE(RunAll());
    manager.reset();
    EXPECT_EQ(folder.child("cache").getNumberOfChildFiles(juce::File::findFiles), 1);

    Tally().Reset();
    start(effects);
    ExpectStartedFromTheCache();
}

struct FirmwareCase
{
    int major;
    int minor;
    bool accepted;
};

class FirmwareAcceptance : public DeviceSession, public ::testing::WithParamInterface<FirmwareCase>
{
};

TEST_P(FirmwareAcceptance, FirmwareOlderThan302IsRefused)
{
    const auto c = GetParam();
    Device().Emulator().SetFirmware(c.major, c.minor);
    StartModel(effects);
    ASSERT_TRUE(Identify());
    EXPECT_EQ(manager->OnDeviceIdentified(), c.accepted);
    EXPECT_EQ(manager->Operations().IsRunning(device::OP_INITIALIZATION), c.accepted);
    if (c.accepted)
    {
        EXPECT_TRUE(prompts.shown.empty());
        return;
    }
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Incompatible Firmware Version");
    EXPECT_EQ(prompts.shown[0].message, "Corvane version 1.15.03 requires Kestrel firmware version 3.02 or later.\n"
                                        "Please update the connected device.");
}

INSTANTIATE_TEST_SUITE_P(Versions, FirmwareAcceptance,
                         ::testing::Values(FirmwareCase { 3, 1, false }, FirmwareCase { 2, 99, false },
                                           FirmwareCase { 3, 2, true }, FirmwareCase { 4, 0, true }),
                         [](const ::testing::TestParamInfo<FirmwareCase>& caseInfo) {
                             return "Fw" + std::to_string(caseInfo.param.major) + "_"
                                    + std::to_string(caseInfo.param.minor);
                         });

// A second process that holds the lock of the emulated device's ports until this object goes.
class LockHeldElsewhere
{
public:
    LockHeldElsewhere()
    {
        int held[2] = {}, release[2] = {};
        if (pipe(held) != 0 || pipe(release) != 0)
            return;
        m_child = fork();
        if (m_child == 0)
        {
            close(held[0]);
            close(release[1]);
            comm::DeviceLockHolder other;
            const char taken =
                comm::CheckDeviceInUse(other, 16, "Kestrel Virtual 1", "Kestrel Virtual 1", {}, nullptr) ? 1 : 0;
            char ignored = 0;
            if (write(held[1], &taken, 1) == 1)
                (void) !read(release[0], &ignored, 1); // returns when the parent closes its end
            _exit(0);
        }
        close(held[1]);
        close(release[0]);
        m_release = release[1];
        char taken = 0;
        m_taken = m_child > 0 && read(held[0], &taken, 1) == 1 && taken == 1;
        close(held[0]);
    }

    ~LockHeldElsewhere()
    {
        if (m_release >= 0)
            close(m_release);
        if (m_child > 0)
            waitpid(m_child, nullptr, 0);
    }

    bool Taken() const { return m_taken; }

private:
    pid_t m_child = -1;
    int m_release = -1;
    bool m_taken = false;
};

// Another process holds the device's lock. The child is forked before this suite starts any thread: a
// child forked beside running threads can deadlock on a lock one of them held (the sanitizer's allocator).
class DeviceLockedElsewhere : public DeviceSession
{
protected:
    static void SetUpTestSuite() { otherApplication = std::make_unique<LockHeldElsewhere>(); }
    static void TearDownTestSuite() { otherApplication.reset(); }

    static std::unique_ptr<LockHeldElsewhere> otherApplication;
};

std::unique_ptr<LockHeldElsewhere> DeviceLockedElsewhere::otherApplication;

// Identification tells the user and publishes "device in use".
TEST_F(DeviceLockedElsewhere, RaisesTheAlert)
{
    ASSERT_TRUE(otherApplication->Taken());

    comm::DeviceLockHolder lock;
    StartModel(effects, &lock);
    manager->SetOnline(true);
    ASSERT_TRUE(PumpUntil([this] { return Status() == app::kStatusDeviceInUse; }));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, comm::kDeviceInUseMessage);
    EXPECT_EQ(lock, nullptr);
}

TEST_F(DeviceSession, SettingsReachTheModelAndItsWorkers)
{
    effects::KvBlockLibraryManager library;
    settings->m_presetDisplayOffset = 1;
    settings->m_globalRefreshRate = 2;
    settings->ApplyRefreshPeriods();
    auto links = Links();
    links.configuration = settings.get();
    links.library = &library;
    manager = std::make_unique<device::KvDeviceManager>(links);
    manager->AddIdentificationCandidate(16);

    auto worker = manager->CreateDeviceThread("PollingThread");
    const auto* deviceWorker = dynamic_cast<device::DeviceManagerThread*>(worker.get());
    ASSERT_NE(deviceWorker, nullptr);
    const auto& workerLinks = deviceWorker->Links();
    EXPECT_EQ(workerLinks.presetDisplayOffset, 1);
    EXPECT_EQ(workerLinks.library, &library);
    ASSERT_NE(workerLinks.polling, nullptr);
    EXPECT_EQ(workerLinks.polling->StateMs(), 750u);
    EXPECT_EQ(workerLinks.polling->BlockMs(), 500u);

    // The main window holds refreshes back by zeroing the periods; the running worker follows.
    settings->ZeroRefreshPeriods();
    manager->Pump();
    EXPECT_EQ(workerLinks.polling->StateMs(), 0u);
    EXPECT_EQ(workerLinks.polling->BlockMs(), 0u);

    // A running operation is counted in the settings' refresh hold count until it ends.
    manager->SetOnline(true);
    EXPECT_EQ(settings->m_refreshSuspendCount, 1);
    ASSERT_TRUE(RunToEnd(device::OP_QUERY_DEVICE_VERSION));
    EXPECT_EQ(settings->m_refreshSuspendCount, 0);
    worker.reset();
    manager.reset(); // before the library goes
}

TEST_F(DeviceSession, LibraryLoadScansTheLibraryFolder)
{
    const auto blocks = folder.child("blocks");
    ASSERT_TRUE(blocks.createDirectory());
    ASSERT_TRUE(blocks.getChildFile("broken.blk").replaceWithText("not a block"));
    effects::KvBlockLibraryManager library;
    library.SetLibraryFolder(blocks);
    auto links = Links();
    links.configuration = settings.get();
    links.library = &library;
    manager = std::make_unique<device::KvDeviceManager>(links);
    manager->AddIdentificationCandidate(16);
    ASSERT_TRUE(Identify());

    manager->Operations().Start(&manager->Operations().Get(device::OP_LIBRARY_LOAD));
    ASSERT_TRUE(RunToEnd(device::OP_LIBRARY_LOAD));
    EXPECT_EQ(manager->Operations().Get(device::OP_LIBRARY_LOAD).m_result, app::kStateMachineCompleted);
    EXPECT_TRUE(library.ErrorsLogged()); // the broken file was read and refused
    manager.reset(); // before the library goes
}

TEST_F(DeviceSession, AnEditedPresetIsLeftOnlyAfterAskingWhenTheSettingSaysSo)
{
    StartModel(effects);
    device::PresetStateBlock edited;
    edited.presetNumber = 3;
    edited.edited = 1;
    manager->TakePresetState(edited);

    settings->m_promptEdited = false;
    manager->RequestPresetChange(5, true);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(manager->Operations().IsRunning(device::OP_CHANGE_PRESET));
    ASSERT_TRUE(Identify()); // runs the change as well

    settings->m_promptEdited = true;
    manager->TakePresetState(edited);
    manager->RequestPresetChange(6, true); // the scripted user cancels
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "The current preset is edited.\nDo you want to change preset?");
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_CHANGE_PRESET));
}

// Listeners hear the model once per status change: new preset data repeats no old status, and the same end
// code published by two runs of one operation is heard twice.
TEST_F(DeviceSession, EachStatusChangeIsHeardOnceAndPresetDataRepeatsNone)
{
    struct Heard : juce::ChangeListener
    {
        explicit Heard(device::KvDeviceManager& model) : device(model) { device.addChangeListener(this); }
        ~Heard() override { device.removeChangeListener(this); }
        void changeListenerCallback(juce::ChangeBroadcaster*) override
        {
            statuses.push_back(device.Operations().CurrentStatus(nullptr, nullptr));
        }
        long Count(juce::uint32 status) const { return std::count(statuses.begin(), statuses.end(), status); }
        device::KvDeviceManager& device;
        std::vector<juce::uint32> statuses;
    };
    StartModel(effects);
    Heard heard(*manager);
    ASSERT_TRUE(Identify());
    manager->Pump(); // the tick after the last step announces the end
    ASSERT_EQ(heard.Count(app::kStatusQueryDeviceVersionEnd), 1);

    heard.statuses.clear();
    device::PresetStateBlock block;
    block.presetNumber = 4;
    manager->TakePresetState(block);
    manager->dispatchPendingMessages();
    manager->Pump();
    EXPECT_TRUE(heard.statuses.empty()) << heard.statuses.front();

    manager->Operations().Start(&manager->Operations().Get(device::OP_QUERY_DEVICE_VERSION));
    ASSERT_TRUE(RunToEnd(device::OP_QUERY_DEVICE_VERSION));
    manager->Pump();
    EXPECT_EQ(heard.Count(app::kStatusQueryDeviceVersionEnd), 1) << "the second run's end is heard again";
}

TEST_F(DeviceSession, RecentPresetsComeFromTheSettingAndGoBackToIt)
{
    StartModel(effects);
    settings->m_presetMru = "12,5,7,";
    manager->RecentPresets().Restore();
    EXPECT_EQ(manager->RecentPresets().List().entries, juce::Array<juce::uint32>({ 12u, 5u, 7u }));
    manager->RecentPresets().List().Add(5);
    manager->RecentPresets().Store();
    EXPECT_EQ(settings->m_presetMru, "5,12,7,");

    settings->m_presetMru = {};
    manager->RecentPresets().Restore();
    EXPECT_TRUE(manager->RecentPresets().List().entries.isEmpty());
    manager->RecentPresets().Store();
    EXPECT_EQ(settings->m_presetMru, "");
}

// At shut-down the workers are stopped while the engine still runs, then the engine is disconnected.
TEST_F(DeviceSession, WorkersStopBeforeTheEngineIsDisconnected)
{
    StartModel(effects);
    ASSERT_TRUE(Identify());
    ASSERT_TRUE(manager->OnDeviceIdentified()); // initialization, the polling worker and the definitions read
    ASSERT_TRUE(PumpUntil([this] { return Tally().CommandCount(28) > 20; }));

    manager->StopThreads(); // returns once the polling and the definitions-read workers have stopped
    manager->StopThreads(); // a second call finds nothing left to stop
    engine->Disconnect();
    manager.reset();
}
}
