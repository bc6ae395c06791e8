/*
 * Gets a list of capture replies from an emulator before timing starts, then measures two ways of
 * going through it: decoding the replies into samples, and merely appending their raw bytes to a
 * block. The emulator and the decoding step share one key.
 */
#include "comm/wire/DumpRequests.h"
#include "comm/wire/SysExFunction.h"
#include "emulator/KestrelEmulator.h"
#include "ir/CaptureCipher.h"
#include "ircapturejobs/CaptureReplyWalk.h"
#include "ircapturejobs/CaptureRequests.h"
#include <benchmark/benchmark.h>

// Handling a completed full-resolution fetch on the heartbeat: 258 reply messages (0x67, 256 x 0x68, 0x69) are
// walked, checked against their XOR checksum, deciphered and widened to 65536 samples. A plain copy of the same
// bytes is measured beside it.
namespace
{
const ir::CaptureKey kBenchKey = ir::CipherKey { 0x0BADCAFEu, 0x12345678u, 0x9ABCDEF0u, 0x0F1E2D3Cu };

std::vector<juce::MidiMessage> FullResolutionFetch()
{
    emulator::KestrelEmulator device;
    device.SetCaptureKey(kBenchKey);
    const auto request = [&](ircapturejobs::CaptureSubCommand sub) {
        const auto message = comm::RequestIrCapture(comm::MODEL_KESTREL, sub, 0).request;
        return device.Respond(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
    };
    // The capture runs first on the same emulator, and its own replies are dropped so the list
    // holds the fetch's frames alone.
    request(ircapturejobs::kRunCapture);
    std::vector<juce::MidiMessage> replies;
    // MidiMessage copies the bytes, so the list outlives the emulator and its frames.
    for (const auto& frame : request(ircapturejobs::kFetchLumenCaptureData))
        replies.emplace_back(frame.data(), static_cast<int>(frame.size()));
    return replies;
}
}

static void BM_HandleFullResolutionFetch(benchmark::State& state)
{
    const auto replies = FullResolutionFetch();
    // An error set before the loop makes it run no passes, so no return is needed here.
    if (replies.size() != 258)
        state.SkipWithError("the emulated Kestrel sent no full-resolution capture data");
    size_t samples = 0;
    for (auto _ : state)
    {
        auto walked = ircapturejobs::WalkCaptureReplies(replies);
        // The walked words are moved into the next step, so each pass walks the untouched replies
        // afresh.
        const auto widened =
            ircapturejobs::CaptureSamplesOf(std::move(walked.words), ircapturejobs::kLumenCaptureWords, kBenchKey);
        samples = widened.size();
        benchmark::DoNotOptimize(widened.data());
    }
    if (samples != ircapturejobs::kLumenCaptureWords)
        state.SkipWithError("the fetch gave no samples");
}
BENCHMARK(BM_HandleFullResolutionFetch)->Unit(benchmark::kMillisecond);

static void BM_CopyFullResolutionFetchBytes(benchmark::State& state)
{
    const auto replies = FullResolutionFetch();
    for (auto _ : state)
    {
        // The block starts empty in each pass, so its growth is part of the measured time.
        juce::MemoryBlock copy;
        for (const auto& reply : replies)
            copy.append(reply.getRawData(), static_cast<size_t>(reply.getRawDataSize()));
        benchmark::DoNotOptimize(copy.getData());
    }
}
BENCHMARK(BM_CopyFullResolutionFetchBytes)->Unit(benchmark::kMillisecond);
