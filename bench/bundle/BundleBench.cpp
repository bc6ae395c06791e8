/*
 * Times packing, unpacking and import planning over one made-up bundle, which BenchBundle builds
 * from fixed seeds so that runs stay comparable. The read benchmark takes an archive that the
 * writer makes once before the timed loop, so it needs a working writer too. Import planning uses
 * the bundle itself, with lambdas answering for the device's slots.
 */
#include "bundle/BundleReader.h"
#include "bundle/ImportPlan.h"
#include "bundle/BundleWriter.h"
#include <benchmark/benchmark.h>

namespace
{
// SysEx-like bytes (7-bit data between F0 and F7) that compress about as badly as real dumps.
juce::MemoryBlock Dump(size_t size, juce::int64 seed)
{
    juce::Random random(seed);
    juce::MemoryBlock block(size);
    auto* bytes = static_cast<juce::uint8*>(block.getData());
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<juce::uint8>(random.nextInt(128));
    // The end markers replace the first and last random bytes, so the block keeps its size, which
    // must be at least 2 to hold both.
    bytes[0] = 0xF0;
    bytes[size - 1] = 0xF7;
    return block;
}

// One preset, 8 standard IRs and 4 NAM models, each at about the size the device sends.
bundle::BUNDLE_DATA BenchBundle()
{
    bundle::BUNDLE_DATA sample;
    sample.deviceId = 16;
    sample.name = "Bench";
    sample.file = "Bench.syx";
    sample.data = Dump(12 * 1024, 1);
    for (int i = 0; i < 8; ++i)
    {
        auto* cab = sample.cabs.add(new bundle::BUNDLE_CAB_DATA());
        // Four channels are filled before the next cab ID: i = 5 gives cabId 63, channel 1.
        cab->cabId = 62 + i / 4;
        cab->channel = i % 4;
        cab->bank = 2;
        cab->number = i;
        cab->name = "IR " + juce::String(i);
        cab->file = "cabs/IR " + juce::String(i) + ".syx";
        // Seeds 10 to 17 here, 20 to 23 for the models and 1 for the preset keep the payloads from
        // being copies of one another.
        cab->data = Dump(14 * 1024, 10 + i);
    }
    for (int i = 0; i < 4; ++i)
    {
        auto* nam = sample.nams.add(new bundle::BUNDLE_NAM_DATA());
        nam->namId = 206;
        nam->channel = i;
        nam->slot = i;
        nam->name = "Model " + juce::String(i);
        nam->file = "nam/Model " + juce::String(i) + ".syx";
        nam->data = Dump(300 * 1024, 20 + i);
    }
    return sample;
}

void BM_WriteBundle(benchmark::State& state)
{
    auto sample = BenchBundle();
    for (auto _ : state)
        benchmark::DoNotOptimize(bundle::BuildBundleArchive(sample));
}

void BM_ReadBundle(benchmark::State& state)
{
    auto sample = BenchBundle();
    const auto archive = bundle::BuildBundleArchive(sample);
    for (auto _ : state)
    {
        bundle::BUNDLE_DATA read;
        const auto failure = bundle::ReadBundleArchive(archive.getData(), archive.getSize(), read);
        // An empty string means success. SkipWithError does not leave the body, so the rest of it
        // still runs before the loop ends.
        if (failure.isNotEmpty())
            state.SkipWithError(failure.toRawUTF8());
        benchmark::DoNotOptimize(read);
    }
}

// SetBundle's preparation and Auto Pick against a full device: two user banks of 1,024 cab slots and 256 NAM
// slots, all taken but the last of each, so every search runs to the end.
void BM_PrepareAndAutoPick(benchmark::State& state)
{
    constexpr int kBankSlots = 1024;
    constexpr juce::uint32 kNamSlots = 256;
    const auto sample = BenchBundle();
    bundle::ImportDeviceFacts facts;
    facts.slotIndexLimit = 4;
    facts.userBanks = { 2, 3 };
    facts.isWritableBank = [](int bank) { return bank == 2 || bank == 3; };
    facts.namSupported = true;
    facts.namSlotCount = kNamSlots;
    // Bank 2 has no free slot, so its scan runs to the end and gives -1. Bank 3 searched from 0
    // gives 1016, the first of eight free slots, one for each cab.
    const auto firstEmpty = [](juce::uint32 bank, int from) {
        int found = -1;
        for (int slot = from; slot < kBankSlots && found < 0; ++slot)
            if (bank == 3 && slot >= kBankSlots - 8)
                found = slot;
        return found;
    };
    // Slots 252 to 255 are free, just enough for the four models.
    const auto isFree = [](int slot) { return slot >= static_cast<int>(kNamSlots) - 4; };
    for (auto _ : state)
    {
        // Each round plans from its own copy and new rows; the copying is part of the measured
        // time.
        auto copy = sample;
        auto rows = bundle::PrepareImport(copy, facts);
        bundle::AutoPickCabs(copy, rows, false, facts.userBanks, firstEmpty);
        bundle::AutoPickNams(copy, rows, kNamSlots, isFree);
        benchmark::DoNotOptimize(bundle::CountPicked(rows));
    }
}
}

BENCHMARK(BM_PrepareAndAutoPick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteBundle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBundle)->Unit(benchmark::kMillisecond);
