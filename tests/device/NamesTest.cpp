/*
 * Checks how many presets a name job should ask for, then runs the name jobs on a worker and
 * compares the lists left in the worker and in the store with the emulator's own data. Tally
 * counts the commands that reach the device, and Faults makes it withhold a reply. A test that
 * withholds one uses RunJobThroughSilence instead of RunJob, because the request times out when
 * the clock is moved.
 */
#include "WorkerFixture.h"
#include "device/worker/PresetCount.h"
#include <algorithm>
#include <vector>

namespace
{
struct CountCase
{
    juce::uint8 model;
    juce::uint32 major;
    juce::uint32 minor;
    juce::uint32 memorySize;
    juce::uint32 expected;
};

class NamesPresetCount : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(NamesPresetCount, FollowsTheModelAndFirmware)
{
    comm::FirmwareVersionInfo facts;
    facts.model = GetParam().model;
    facts.major = GetParam().major;
    facts.minor = GetParam().minor;
    EXPECT_EQ(device::NameJobPresetCount(facts, GetParam().memorySize), GetParam().expected);
}

// The rows pin the edges. Model 6 has 512 presets at 15.3 and 768 at 16.0. A major of 0x40 | 15,
// which is 79, counts the same as 15, so that extra bit must be ignored. Model 16 falls back to
// 512 when the memory size is 0, while sizes of 1024 and 300 are taken as the count itself.
INSTANTIATE_TEST_SUITE_P(Names, NamesPresetCount,
                         ::testing::Values(CountCase { 3, 0, 0, 0, 384 }, CountCase { 5, 0, 0, 0, 128 },
                                           CountCase { 10, 0, 0, 0, 128 }, CountCase { 6, 15, 3, 0, 512 },
                                           CountCase { 7, 15, 4, 0, 768 }, CountCase { 6, 16, 0, 0, 768 },
                                           CountCase { 6, 0x40 | 15, 3, 0, 512 }, CountCase { 8, 0, 0, 0, 512 },
                                           CountCase { 17, 0, 0, 0, 512 }, CountCase { 16, 33, 0, 0, 512 },
                                           CountCase { 16, 33, 0, 1024, 1024 }, CountCase { 20, 0, 0, 300, 300 }));

class Names : public devicetest::WorkerFixture
{
protected:
    juce::StringArray DevicePresetNames()
    {
        // Names come from the stored presets in index order, so position n in the list is preset
        // n.
        juce::StringArray names;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            for (const auto& preset : state.presets)
                names.add(preset.name);
        });
        return names;
    }

    // Runs a job whose one dropped reply must time out. The worker sends one request at a time, so once
    // the emulator has dropped its reply that request is the only one waiting: the clock then moves past
    // its time-out once, and nothing else can be hurried by it.
    bool RunJobThroughSilence(device::DeviceManagerThread& worker, juce::uint32 code, juce::uint32 argument = 0)
    {
        worker.StartJob(code, argument);
        const auto end = juce::Time::getMillisecondCounter() + kJobLimitMs;
        bool timedOut = false;
        // The wait doubles as the polling delay: it returns at once when the thread ends and
        // otherwise after 5 ms.
        while (!worker.waitForThreadToExit(5) && juce::Time::getMillisecondCounter() < end)
        {
            // The counter falls below zero once the reply has been dropped. A test has to set it
            // before calling, since a value that is already negative would move the clock on the
            // first pass.
            if (!timedOut && Faults().dropOneAfter.load() < 0)
            {
                clock.Advance(3001);
                engine->notify();
                timedOut = true;
            }
        }
        return !worker.IsRunning();
    }
};

TEST_F(Names, AllPresetNamesArriveInOrder)
{
    auto worker = MakeWorker();
    ASSERT_TRUE(RunJob(*worker, device::JOB_READ_PRESET_NAMES));
    const auto expected = DevicePresetNames();
    // Fixing the size first keeps the comparisons below from passing on two empty lists.
    ASSERT_EQ(expected.size(), 512);
    EXPECT_EQ(worker->Lists().m_presetNames, expected);
    const auto stored = store.FindParamDef(1, 65535);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetValueTexts(), expected);
}

TEST_F(Names, ADroppedReplyLeavesAPlaceholderInItsPlace)
{
    auto worker = MakeWorker();
    // An older entry is planted so that the test also shows the job replacing the stored list.
    // Were it kept, the list would be one longer and each name one place too far along.
    store.AppendValueText(1, 65535, "from before");
    // The count starts at zero: ten replies get through and the eleventh, for preset 10, is
    // dropped.
    Faults().dropOneAfter = 10;
    ASSERT_TRUE(RunJobThroughSilence(*worker, device::JOB_READ_PRESET_NAMES));
    auto expected = DevicePresetNames();
    // The placeholder holds the slot, so the names after it keep their own preset numbers.
    expected.set(10, "<UNKNOWN>");
    EXPECT_EQ(worker->Lists().m_presetNames, expected);
    EXPECT_EQ(store.FindParamDef(1, 65535)->GetValueTexts(), expected);
}

TEST_F(Names, ALargerDeviceHasAThousandAndTwentyFourNames)
{
    Device().Emulator().SetMarkII(true);
    // The manager still holds what it learned from the smaller device, so it goes offline and
    // identifies the device again before a worker is made.
    manager->SetOnline(false);
    ASSERT_TRUE(Identify());
    ASSERT_EQ(manager->Identity().deviceInfo.MemorySize(), 1024);
    auto worker = MakeWorker();
    ASSERT_TRUE(RunJob(*worker, device::JOB_READ_PRESET_NAMES));
    EXPECT_EQ(worker->Lists().m_presetNames.size(), 1024);
    EXPECT_EQ(worker->Lists().m_presetNames, DevicePresetNames());
}

TEST_F(Names, CabJobsReadTheChosenBanks)
{
    {
        auto worker = MakeWorker();
        ASSERT_TRUE(RunJob(*worker, device::JOB_READ_CAB_NAMES, device::CAB_BANK_LEGACY));
        EXPECT_EQ(worker->Lists().m_cabList.size(), manager->Features().SupportsFw1701() ? 199 : 189);
        EXPECT_EQ(store.FindParamDef(device::kCabNamesEffectId, 65522), nullptr); // no pseudo-parameter changes
    }
    {
        auto worker = MakeWorker();
        store.AppendValueText(device::kCabNamesEffectId, 65524, "stale");
        // Reset just before the job, so the count below covers this job's commands alone.
        Tally().Reset();
        ASSERT_TRUE(RunJob(*worker, device::JOB_READ_CAB_NAMES, device::kCabJobUserAndScratchpad));
        const int user3 = manager->Features().SupportsFw17LargeMemory() ? 64 : 0;
        // 1024 slots and the 16 of the scratchpad make 1040 queries, or 1104 on a device where the
        // further 64 apply.
        EXPECT_EQ(Tally().CommandCount(75), 1024 + user3 + 16);
        EXPECT_EQ(worker->Lists().m_cabList.size(), 16); // the scratchpad stays in the list
        EXPECT_EQ(store.FindParamDef(device::kCabNamesEffectId, 65523)->GetValueTextCount(), 1024);
        // The planted text must be gone, even though this list ends up with no names of its own.
        EXPECT_EQ(store.FindParamDef(device::kCabNamesEffectId, 65524)->GetValueTextCount(), 0);
    }
    {
        auto worker = MakeWorker();
        Tally().Reset();
        ASSERT_TRUE(RunJob(*worker, device::JOB_READ_CAB_NAMES, device::kCabJobScratchpadOnly));
        EXPECT_EQ(Tally().CommandCount(75), 16);
        EXPECT_EQ(worker->Lists().m_cabList.size(), 16);
    }
}

// Manage Cabs and the cab drop-downs read a bank's names on the message thread while a cab-name job refreshes them.
// After every change the job makes to the store, the bank's list is whole: each slot's name with its type value, all
// as before the job or all as the job read them, never emptied, part-filled or a mix of both.
TEST_F(Names, ARefreshedCabBankIsSeenWholeAfterEveryChange)
{
    struct CabList
    {
        juce::StringArray names;
        std::vector<std::uint32_t> types;
        // Names and types are compared together, so new names beside old type values equal neither
        // the old list nor the new one.
        bool operator==(const CabList& other) const { return names == other.names && types == other.types; }
        bool operator!=(const CabList& other) const { return !(*this == other); }
    };
    const auto list = device::CabNameListOf(device::CAB_BANK_USER_1);
    const auto listed = [&] {
        const auto param = store.FindParamDef(device::kCabNamesEffectId, list);
        // An absent parameter reads as an empty list, which the final count treats as a bank seen
        // part-way.
        return param != nullptr ? CabList { param->GetValueTexts(), param->GetValueNumbers() } : CabList {};
    };
    constexpr int kSlots = 1024;
    CabList before;
    for (int slot = 0; slot < kSlots; ++slot)
    {
        before.names.add("Old Cab " + juce::String(slot + 1));
        before.types.push_back(7);
    }
    store.ReplaceValueLists(device::kCabNamesEffectId, list, before.names, before.types);
    ASSERT_EQ(listed(), before);

    std::vector<CabList> seen;
    // The list is read back inside the callback, so each entry in seen is the bank as that one
    // change left it. Changes to other lists are ignored.
    store.ObserveValueLists([&](std::uint32_t effectId, std::uint32_t paramId) {
        if (effectId == device::kCabNamesEffectId && paramId == list)
            seen.push_back(listed());
    });
    auto worker = MakeWorker();
    const bool ended = RunJob(*worker, device::JOB_READ_CAB_NAMES, device::kCabJobUserAndScratchpad);
    // The observer refers to locals of this test, so it is removed before the first assertion that
    // could return early and leave the store calling into variables that no longer exist.
    store.ObserveValueLists({});
    ASSERT_TRUE(ended);

    const auto after = listed();
    ASSERT_EQ(after.names.size(), kSlots);
    ASSERT_EQ(after.types.size(), static_cast<size_t>(kSlots));
    // If the job had changed nothing, each snapshot would equal the old list and the check would
    // pass without proving anything. The same goes for an empty seen.
    ASSERT_NE(after.names, before.names) << "the job read the bank's names from the device";
    ASSERT_FALSE(seen.empty());
    const auto partWay =
        std::count_if(seen.begin(), seen.end(), [&](const CabList& l) { return l != before && l != after; });
    EXPECT_EQ(partWay, 0) << "of " << seen.size() << " changes, the first left " << seen.front().names.size()
                          << " names and " << seen.front().types.size() << " type values";
}

TEST_F(Names, AnUnansweredCabSlotIsListedAsUnknown)
{
    auto worker = MakeWorker();
    // Two replies get through, so the third query, for slot 2, goes unanswered.
    Faults().dropOneAfter = 2;
    ASSERT_TRUE(RunJobThroughSilence(*worker, device::JOB_READ_CAB_NAMES, device::kCabJobScratchpadOnly));
    ASSERT_EQ(worker->Lists().m_cabList.size(), 16);
    EXPECT_EQ(worker->Lists().m_cabList[2].name, "<UNKNOWN>");
    // An unanswered slot gets 255 as its type value, and the job carries on: slot 3 has a real
    // name again.
    EXPECT_EQ(worker->Lists().m_cabList[2].value, 255u);
    EXPECT_NE(worker->Lists().m_cabList[3].name, "<UNKNOWN>");
}

TEST_F(Names, PresetSceneNamesListEveryNamedPresetAndSwitchBack)
{
    Device().Emulator().WithState([](emulator::DeviceState& state) {
        state.presets[0].name = "Clean";
        state.presets[0].sceneNames = {};
        state.presets[0].sceneNames[0] = "Intro";
        state.presets[0].sceneNames[7] = "Outro";
        // A preset with this name is left out together with its scenes, so "Hidden" must not turn
        // up in the text.
        state.presets[1].name = "<EMPTY>";
        state.presets[1].sceneNames[2] = "Hidden";
        state.presets[2].name = "Lead";
        state.presets[2].sceneNames = {};
    });
    device::PresetStateBlock current;
    // The manager is told that preset 4 is current. The job loads other presets to read their
    // scenes, and this is the one it has to go back to.
    current.presetNumber = 4;
    manager->TakePresetState(current);
    auto worker = MakeWorker();
    ASSERT_TRUE(RunJob(*worker, device::JOB_READ_PRESET_SCENE_NAMES));
    // Presets are numbered from 000 but scenes from 1, so scene index 0 prints as 1 and index 7 as
    // 8. Unnamed scenes get no line, which is why preset 003 follows 002 directly.
    EXPECT_TRUE(worker->Lists().m_presetSceneText.startsWith("000: Clean\n\t1: Intro\n\t8: Outro\n002: Lead\n003: "));
    EXPECT_FALSE(worker->Lists().m_presetSceneText.contains("Hidden"));
    int preset = -1;
    Device().Emulator().WithState([&](emulator::DeviceState& state) { preset = state.currentPreset; });
    EXPECT_EQ(preset, 4);
}

TEST_F(Names, PresetSceneNamesNeedAKnownCurrentPreset)
{
    auto worker = MakeWorker();
    ASSERT_TRUE(RunJob(*worker, device::JOB_READ_PRESET_SCENE_NAMES));
    EXPECT_TRUE(worker->Lists().m_presetSceneText.isEmpty());
    // Without a known preset there would be nothing to switch back to, so the job ends normally
    // but loads no preset at all.
    EXPECT_EQ(Tally().CommandCount(39), 0);
}

TEST_F(Names, NamModelNamesCoverEverySlotAndTheScratchpad)
{
    ASSERT_TRUE(manager->Features().IsNamSupported());
    const auto slots = (int) manager->Features().GetNamSlotCount();
    auto worker = MakeWorker();
    Tally().Reset();
    ASSERT_TRUE(RunJob(*worker, device::JOB_READ_NAM_NAMES));
    // One query per slot and one more for the scratchpad. The worker's list and the stored list
    // must both have that same length.
    EXPECT_EQ(Tally().CommandCount(136), slots + 1);
    EXPECT_EQ(worker->Lists().m_namList.size(), slots + 1);
    EXPECT_EQ(store.FindParamDef(206, 0)->GetValueTextCount(), slots + 1);
}
}
