/*
 * Builds a preset backup in memory once, then times the classifier over the whole of it.
 * AppendMessage frames each body and adds it to one growing buffer, and MakeBackup calls it in the
 * order header, data, footer for each preset. A result other than a preset bank ends the benchmark
 * with an error.
 */
#include "comm/wire/SysExBodyWriter.h"
#include "comm/wire/SysExFileClassifier.h"
#include "comm/wire/SysExFunction.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace
{
void AppendMessage(std::vector<uint8_t>& file, const comm::SysExBodyWriter& body, uint8_t function)
{
    juce::MidiMessage message;
    body.Frame(message, function, comm::MODEL_KESTREL);
    file.insert(file.end(), message.getRawData(), message.getRawData() + message.getRawDataSize());
}

// A backup of presets of 3000 words each (header, three data messages, footer) up to about 10 MB.
std::vector<uint8_t> MakeBackup(size_t targetBytes)
{
    constexpr uint32_t kWords = 3000;
    std::vector<uint8_t> file;
    // The size is tested only before a preset starts, so the last one can overshoot the target by
    // nearly its full length, a little over 9,000 bytes; the slack takes that without
    // reallocating.
    file.reserve(targetBytes + 16384);
    for (uint32_t preset = 0; file.size() < targetBytes; ++preset)
    {
        comm::SysExBodyWriter header;
        header.Septets(preset >> 7, 1).Septets(preset, 1).Septets(kWords, 3);
        AppendMessage(file, header, comm::FN_PRESET_HEADER);
        uint32_t checksum = 0;
        for (uint32_t start = 0; start < kWords; start += 1024)
        {
            // The 3000 words split into 1024, 1024 and 952.
            const uint32_t count = std::min<uint32_t>(1024, kWords - start);
            comm::SysExBodyWriter data(2 + 3 * count);
            data.Septets(count, 2);
            for (uint32_t i = start; i < start + count; ++i)
            {
                const auto word = static_cast<uint16_t>(preset * 31 + i * 7);
                data.Word16(word);
                // The XOR runs across all three data messages and starts from zero for each
                // preset. The footer's three septets give 21 bits, enough for the 16-bit result.
                checksum ^= word;
            }
            AppendMessage(file, data, comm::FN_PRESET_DATA);
        }
        comm::SysExBodyWriter footer;
        footer.Septets(checksum, 3);
        AppendMessage(file, footer, comm::FN_PRESET_FOOTER);
    }
    return file;
}

void ClassifyTenMegabyteBackup(benchmark::State& state)
{
    const std::vector<uint8_t> file = MakeBackup(10 * 1024 * 1024);
    for (auto _ : state)
    {
        const comm::SysExFileKind kind = comm::ClassifySysExFile(file.data(), file.size());
        benchmark::DoNotOptimize(kind);
        if (kind != comm::SYX_PRESET_BANK)
            state.SkipWithError("backup not recognised as a preset bank");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
}

BENCHMARK(ClassifyTenMegabyteBackup)->Unit(benchmark::kMillisecond);
