/*
 * Follows effect definitions from the device through a worker into the store, and from there into
 * a cache file and back. A full read gathers its definitions in the worker, and PublishResults
 * swaps them into the store as one set. CheckDefinitions fills a store from the cache folder
 * instead when a cache for the connected model and firmware is there. The tests tell the two paths
 * apart by counting requests: command 28 goes out once per definition and command 31 once per
 * value text.
 */
#include "WorkerFixture.h"
#include "device/worker/ValueStringRange.h"
#include "effects/DefinitionsCacheFile.h"
#include "effects/DefinitionsCheck.h"
#include "effects/EffectTypes.h"
#include "emulator/EffectCatalogue.h"
#include "support/TempFolder.h"

namespace
{
struct FilterCase
{
    juce::uint32 blockType;
    juce::uint32 index;
    bool read;
};

class DefinitionsFilter : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(DefinitionsFilter, ReadsOnlyTheParametersThatExist)
{
    // The filter needs no device: a worker with empty links that never runs a job can answer.
    const device::KvDeviceManagerThread worker(device::WorkerLinks {}, comm::FirmwareVersionInfo {});
    EXPECT_EQ(worker.ShouldReadParam(GetParam().blockType, GetParam().index), GetParam().read);
}

// Many rows sit on either side of a limit, so moving that limit by one breaks a row: type 1 reads
// 64 but not 65, and 97 but not 98, while type 57 reads 1332 but not 1333. The rows for types 2
// and 37 show that such limits are not general, as type 37 reads even index 9999.
INSTANTIATE_TEST_SUITE_P(
    Definitions, DefinitionsFilter,
    ::testing::Values(FilterCase { 1, 0, false }, FilterCase { 1, 1, true }, FilterCase { 1, 64, true },
                      FilterCase { 1, 65, false }, FilterCase { 1, 97, true }, FilterCase { 1, 98, false },
                      FilterCase { 1, 6980, false }, FilterCase { 1, 14656, true }, FilterCase { 1, 14657, false },
                      FilterCase { 56, 0, true }, FilterCase { 56, 1, false }, FilterCase { 56, 2240, true },
                      FilterCase { 56, 5652, false }, FilterCase { 57, 0, true }, FilterCase { 57, 215, false },
                      FilterCase { 57, 1332, true }, FilterCase { 57, 1333, false }, FilterCase { 2, 0, true },
                      FilterCase { 37, 9999, true }));

// A corrupt definition reply must not make the worker ask for strings without end.
TEST(DefinitionsValueStringRange, ReadsOnlyFiniteRangesWithinTheDeviceValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The width of a range counts as well as its ends. 0..65535 holds 65536 values and passes,
    // while -65535..65535 holds 131071 and is refused although both ends are finite. 1e20..1e20
    // spans a single value but is refused too, since that value does not fit an int and converting
    // it would be undefined. Comparisons with NaN are false, so a plain minimum > maximum test
    // would let the NaN rows through.
    const struct
    {
        float minimum, maximum;
        bool read;
        int first, last;
    } cases[] = {
        { 0, 3, true, 0, 3 },
        { 2, 2, true, 2, 2 },
        { 0, 65535, true, 0, 65535 },
        { -12, 12, true, -12, 12 },
        { 3, 0, false, -1, -1 },
        { nan, 3, false, -1, -1 },
        { 0, nan, false, -1, -1 },
        { 0, inf, false, -1, -1 },
        { -inf, 0, false, -1, -1 },
        { 0, 1e9f, false, -1, -1 },
        { 1e20f, 1e20f, false, -1, -1 },
        { -65535, 65535, false, -1, -1 },
    };
    for (const auto& c : cases)
    {
        effects::ParamInfo info;
        info.minimum = c.minimum;
        info.maximum = c.maximum;
        // Refused ranges must leave both outputs untouched, which the -1 set here makes visible.
        int first = -1, last = -1;
        EXPECT_EQ(device::ValueStringRange(info, first, last), c.read) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(first, c.first) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(last, c.last) << c.minimum << ".." << c.maximum;
    }
}

// The hooks of a definitions check on a device whose definitions did not change.
class UnchangedDevice : public effects::DefinitionsCheckHooks
{
public:
    // None of these answers gives a reason to read the device again, so the outcome of a check
    // depends only on the cache folder and the connected device.
    void ClearNamModelList() override {}
    bool AreCabNamesAvailable() override { return true; }
    bool IsEditorVersionCurrent() override { return true; }
    bool HaveDefinitionsChangedOnDevice() override { return false; }
    bool TakeNameRefreshRequest() override { return false; }
};

class Definitions : public devicetest::WorkerFixture
{
protected:
    // Model and firmware version identify a cache. Saving and checking both take them from here,
    // so a saved cache matches on the next check.
    effects::ConnectedDevice Connected() const
    {
        effects::ConnectedDevice device;
        device.model = manager->GetModelId();
        device.firmwareMajor = manager->Identity().firmware.major;
        device.firmwareMinor = manager->Identity().firmware.minor;
        return device;
    }

    // Succeeds only if the job ran to its end, reported success and had its results accepted into
    // the store. The worker is gone on return, while the store keeps the definitions.
    bool ReadAll()
    {
        auto worker = MakeWorker();
        if (!RunJob(*worker, device::JOB_READ_DEFINITIONS))
            return false;
        return worker->Succeeded() && worker->PublishResults();
    }

    // Every parameter the device describes, and the value texts of its choices, are in the store.
    void ExpectWholeCatalogue(const effects::EffectManager& definitions)
    {
        // The check skips the same parameters as the reading worker does; without the filter it
        // would demand definitions that are never requested.
        const device::KvDeviceManagerThread filter(device::WorkerLinks {}, comm::FirmwareVersionInfo {});
        int checked = 0;
        describedTexts = 0;
        for (int type = 1; type <= 60; ++type)
        {
            const auto* block = emulator::EffectCatalogue::BuiltIn().FindBlockType(type);
            // The first effect of a block type stands for the whole type. Numbers in 1..60 with no
            // catalogue entry or no effect are passed over.
            const int effectId = effects::FirstEffectIdOfBlockType(type);
            if (block == nullptr || effectId < 0)
                continue;
            for (const auto& [paramId, param] : block->params)
            {
                if (!filter.ShouldReadParam((juce::uint32) type, (juce::uint32) paramId))
                    continue;
                const auto definition = definitions.FindParamDef((juce::uint32) effectId, (juce::uint32) paramId);
                ASSERT_NE(definition, nullptr) << effectId << "/" << paramId;
                if (param.HasChoices() && type != kestrel::kBlockTypeShunt)
                {
                    // A numbered list (the cab numbers) names no values: the editor reads no string for it.
                    EXPECT_EQ(definition->GetValueTexts(), param.describesValues ? param.values : juce::StringArray())
                        << effectId << "/" << paramId;
                    // Counts the texts a full read has to request one at a time, which the test
                    // compares with the tally of command 31. Shunts are left out of the count as
                    // well as the comparison.
                    if (param.describesValues)
                        describedTexts += param.values.size();
                }
                ++checked;
            }
        }
        // Guards against an empty pass: if the catalogue lookup or the filter turned everything
        // away, the loop would check nothing and still succeed.
        EXPECT_GT(checked, 100);
    }

    testsupport::TempFolder cacheFolder;
    int describedTexts = 0; // value texts of the parameters the last whole-catalogue check saw
};

TEST_F(Definitions, AFullReadFillsTheStoreAndASecondConnectionReadsTheCache)
{
    UnchangedDevice hooks;
    const auto folder = cacheFolder.get().getFullPathName();
    EXPECT_FALSE(effects::CheckDefinitions(store, folder, Connected(), hooks)); // nothing cached yet
    ASSERT_TRUE(ReadAll());
    ExpectWholeCatalogue(store);
    EXPECT_EQ(Tally().CommandCount(31), describedTexts) << "one request per value text, none per cab number";
    // The cab names are held as one parameter whose 1024 texts are matched by 1024 value numbers,
    // so both lists must have the same length.
    const auto cabs = store.FindParamDef(device::kCabNamesEffectId, 65520);
    ASSERT_NE(cabs, nullptr);
    EXPECT_EQ(cabs->GetValueTextCount(), 1024);
    EXPECT_EQ(cabs->GetValueNumbers().size(), 1024u);
    // A complete read marks the store as changed; a stopped read does not, as a later test shows.
    EXPECT_TRUE(store.HasChangedDefinitions());
    ASSERT_TRUE(effects::SaveDefinitionsCache(store, folder, Connected().model, Connected().firmwareMajor,
                                              Connected().firmwareMinor)
                    .saved);

    // From here on the tally belongs to the second run alone. Its store starts empty, so with no
    // request 28 or 31 counted, all it holds came from the cache file.
    Tally().Reset();
    effects::KvEffectManager secondRun;
    EXPECT_TRUE(effects::CheckDefinitions(secondRun, folder, Connected(), hooks));
    ExpectWholeCatalogue(secondRun);
    EXPECT_EQ(Tally().CommandCount(28), 0);
    EXPECT_EQ(Tally().CommandCount(31), 0);
}

TEST_F(Definitions, TheOldSetStaysUntilTheNewOneIsSwappedIn)
{
    ASSERT_TRUE(ReadAll());
    // Holding this record keeps its memory in use, so the replacement cannot land at the same
    // address. The pointer comparisons below therefore tell the old set from the new one, though
    // both reads give equal contents.
    const auto held = store.FindParamDef(device::kCabNamesEffectId, 65520);
    ASSERT_NE(held, nullptr);
    auto worker = MakeWorker();
    ASSERT_TRUE(RunJob(*worker, device::JOB_READ_DEFINITIONS));
    EXPECT_EQ(store.FindParamDef(device::kCabNamesEffectId, 65520), held);
    ASSERT_TRUE(worker->PublishResults());
    EXPECT_NE(store.FindParamDef(device::kCabNamesEffectId, 65520), held);
    EXPECT_EQ(held->GetValueTextCount(), 1024); // a record the interface still holds stays whole
}

TEST_F(Definitions, AStoppedReadKeepsWhatItReadWithoutChanges)
{
    auto worker = MakeWorker();
    // Started directly and not through RunJob, which would wait for the end, because the job has
    // to be interrupted midway.
    worker->StartJob(device::JOB_READ_DEFINITIONS, 0);
    const auto end = juce::Time::getMillisecondCounter() + 20000;
    // Fifty requests prove that the read is under way, yet it is far from done, as a whole read
    // covers more than 100 parameters. The deadline of 20 seconds keeps a stalled worker from
    // hanging the test.
    while (Tally().CommandCount(28) < 50 && juce::Time::getMillisecondCounter() < end)
        juce::Thread::sleep(1);
    ASSERT_TRUE(worker->Stop(4000));
    ASSERT_TRUE(worker->PublishResults());
    EXPECT_GT(store.GetDefinitionCount(), 0);
    EXPECT_FALSE(store.HasChangedDefinitions()); // so no cache is written from a partial read
}

TEST_F(Definitions, OneParameterIsReadAgainWithItsStrings)
{
    ASSERT_TRUE(ReadAll());
    const emulator::CatalogueParam* list = nullptr;
    const emulator::CatalogueParam* toggle = nullptr;
    int listEffect = 0, toggleEffect = 0;
    // Looks for the first list with at least two values and the first switch, and stops once it
    // has both. Type 1 is passed over; the filter accepts its parameters only in part.
    for (int type = 2; type <= 60 && (list == nullptr || toggle == nullptr); ++type)
    {
        const auto* block = emulator::EffectCatalogue::BuiltIn().FindBlockType(type);
        const int effectId = effects::FirstEffectIdOfBlockType(type);
        if (block == nullptr || effectId < 0 || type == kestrel::kBlockTypeShunt)
            continue;
        for (const auto& [id, param] : block->params)
        {
            if (list == nullptr && param.kind == emulator::ParamKind::List && param.values.size() > 1)
                list = &param, listEffect = effectId;
            if (toggle == nullptr && param.kind == emulator::ParamKind::Switch)
                toggle = &param, toggleEffect = effectId;
        }
    }
    ASSERT_NE(list, nullptr);
    ASSERT_NE(toggle, nullptr);

    const auto again = [&](int effectId, int paramId) {
        auto worker = MakeWorker();
        Tally().Reset();
        // The job argument packs the effect id into the low 16 bits and the parameter id above it:
        // effect 58 with parameter 3 gives (3 << 16) | 58 = 196666.
        ASSERT_TRUE(
            RunJob(*worker, device::JOB_READ_ONE_DEFINITION, (juce::uint32) effectId | ((juce::uint32) paramId << 16)));
        EXPECT_EQ(Tally().CommandCount(28), 1);
    };
    again(listEffect, list->id);
    EXPECT_EQ(Tally().CommandCount(31), list->values.size());
    // The new definition is in the store without a PublishResults call here, unlike after a full
    // read.
    EXPECT_EQ(store.FindParamDef((juce::uint32) listEffect, (juce::uint32) list->id)->GetValueTexts(), list->values);

    // A switch gets its strings in the full read only.
    again(toggleEffect, toggle->id);
    EXPECT_EQ(Tally().CommandCount(31), 0);
    // The record from the full read has been replaced, so the strings it brought for the switch
    // are gone as well.
    EXPECT_EQ(store.FindParamDef((juce::uint32) toggleEffect, (juce::uint32) toggle->id)->GetValueTextCount(), 0);
}
}
