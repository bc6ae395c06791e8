/*
 * Runs a writer thread against a reader on one store and checks that no read catches a half-built
 * state. The writer goes through 150 generations, each a replacement of the whole set followed by
 * smaller edits on the published store, and stamps the generation number into both the texts and
 * the numbers it writes. The reader meanwhile compares those stamps with each other, so a mix of
 * two generations shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include "effects/DefinitionsCacheFormat.h"
#include "effects/KvEffectManager.h"

#include <atomic>
#include <cstring>
#include <thread>

using namespace effects;

namespace
{
constexpr int kParamsPerRebuild = 40;
constexpr int kRebuilds = 150;
constexpr int kRefreshedCabs = 64;

std::vector<std::uint8_t> PayloadWithMaximum(float maximum)
{
    std::vector<std::uint8_t> bytes(32, 0);
    // The reader gets this float back as GetInfo().maximum; the other 28 bytes stay zero.
    std::memcpy(bytes.data() + 12, &maximum, 4);
    return bytes;
}

// One device read as the worker does it: everything is built aside, then published at once.
void RebuildStore(KvEffectManager& store, int generation)
{
    EffectDefinitionSet fresh;
    const auto payload = PayloadWithMaximum(static_cast<float>(generation));
    for (int p = 0; p < kParamsPerRebuild; ++p)
    {
        fresh.StoreDefinitionReply(58, static_cast<std::uint16_t>(p), payload.data(), payload.size());
        // The text repeats the generation held in the maximum, e.g. "7" beside 7.0, so a reader
        // can check one against the other without knowing which generation it caught.
        fresh.AppendValueText(58, static_cast<std::uint32_t>(p), juce::String(generation));
    }
    fresh.ReplaceValueLists(62, 65520, juce::StringArray("Cab " + juce::String(generation)),
                            { static_cast<std::uint32_t>(generation) });
    store.ReplaceDefinitions(std::move(fresh));
}

// A cab-name refresh of one bank on the published store: every slot named and numbered after the generation.
void RefreshCabBank(KvEffectManager& store, int generation)
{
    juce::StringArray names;
    for (int slot = 0; slot < kRefreshedCabs; ++slot)
        names.add("Cab " + juce::String(generation));
    store.ReplaceValueLists(62, 65521, names,
                            std::vector<std::uint32_t>(kRefreshedCabs, static_cast<std::uint32_t>(generation)));
}

// Both lists of the refreshed bank as one generation left them.
bool IsWholeBank(const ValueLists& lists)
{
    // Sizes come first because front() and the indexing below need 64 entries in both lists.
    if (lists.texts.size() != kRefreshedCabs || lists.numbers.size() != static_cast<size_t>(kRefreshedCabs))
        return false;
    for (int slot = 0; slot < kRefreshedCabs; ++slot)
        if (lists.numbers[static_cast<size_t>(slot)] != lists.numbers.front()
            || lists.texts[slot] != "Cab " + juce::String(lists.numbers.front()))
            return false;
    return true;
}
}

TEST(EffectStoreConcurrency, ReadersNeverSeeAHalfBuiltStore)
{
    KvEffectManager store;
    std::atomic<bool> done { false };

    std::thread worker([&] {
        for (int generation = 1; generation <= kRebuilds; ++generation)
        {
            RebuildStore(store, generation);
            // Name-list jobs and single-parameter reads work on the published store.
            store.AppendValueText(1, 65535, "Preset " + juce::String(generation));
            RefreshCabBank(store, generation);
            const auto payload = PayloadWithMaximum(static_cast<float>(generation));
            store.ParseDefinitionReply(58, 0, payload.data(), payload.size());
        }
        done.store(true);
    });

    int reads = 0;
    // The second condition forces one pass even when the worker finishes before the first check.
    while (!done.load() || reads == 0)
    {
        ++reads;
        const EffectDefinitionSet snapshot = store.SnapshotDefinitions();
        // Ids 58 and 59 both belong to block type 10, so what the worker writes through 58 is
        // found under 10 here and through 59 below.
        if (const EffectDefinition* amp = snapshot.FindDefinition(10))
        {
            ASSERT_EQ(amp->params.size(), static_cast<size_t>(kParamsPerRebuild));
            const juce::StringArray texts = amp->params.back()->GetValueTexts();
            ASSERT_EQ(texts.size(), 1);
            EXPECT_FLOAT_EQ(amp->params.back()->GetInfo().maximum, texts[0].getFloatValue());
        }
        if (auto param = store.FindParamDef(59, kParamsPerRebuild - 1))
        {
            juce::String text;
            EXPECT_TRUE(param->GetValueText(0, text));
        }
        // A rebuilt set lacks this bank until RefreshCabBank adds it again, so null is a normal
        // answer here.
        if (auto bank = store.FindParamDef(62, 65521))
        {
            ASSERT_TRUE(IsWholeBank(bank->GetValueLists())) << "a refreshed cab bank is seen whole";
        }
        store.StoreChannelValue(0, ChannelParamValue {});
        ChannelParamValue value;
        store.GetChannelValue(58, 0, 0, value);
        const juce::MemoryBlock bytes = SerializeDefinitionsCache(store.GetFirmware(), snapshot);
        EXPECT_TRUE(ParseDefinitionsCache(bytes.getData(), bytes.getSize()).has_value());
    }
    worker.join();

    EXPECT_EQ(store.FindParamDef(62, 65520)->GetValueTexts(), juce::StringArray("Cab " + juce::String(kRebuilds)));
    // Each rebuild starts from an empty set and drops the name appended in the round before, which
    // leaves one name and not 150.
    EXPECT_EQ(store.FindParamDef(1, 65535)->GetValueTextCount(), 1);
}
