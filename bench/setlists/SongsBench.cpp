/*
 * Times the export of all songs from an emulated device, and the writing and reading of a songs
 * file. The export is judged against the device link itself: the rig first measures the mean round
 * trip of a single request, and the budget is worked out from that, so it scales with the speed of
 * the machine. The two file benchmarks need no device and share one generated set of songs.
 */
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/SysExFunction.h"
#include "emulator/VirtualKestrelBackend.h"
#include "setlists/songs/SongFiles.h"
#include "setlists/songs/SongSetListThread.h"
#include <benchmark/benchmark.h>

namespace songsbench
{
namespace
{
comm::FirmwareVersionInfo KestrelFacts()
{
    comm::FirmwareVersionInfo facts;
    facts.model = 16;
    return facts;
}

// The engine over one emulated Kestrel that answers every request at once.
struct Rig
{
    Rig()
    {
        engine->SetSysExModel(comm::MODEL_KESTREL);
        engine->Start(true, true);
        opened = engine->OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true);
    }
    // The engine goes before the backend and the clock it was built with.
    ~Rig() { engine.reset(); }

    // The mean time of one command-27 request (a song name value of effect 1) and its reply, in milliseconds.
    double MeanCommand27Ms(int count)
    {
        comm::SysExCodec codec;
        comm::CommandRecord record;
        record.commandId = comm::CommandIds::kGetInteger;
        record.arg1 = setlists::kStoreEffectId;
        record.arg2 = setlists::SongNameId(0);
        juce::MidiMessage request;
        // The request is encoded once and copied into each transaction, so encoding is not part of
        // the mean. If it fails, the 0.0 returned makes the caller's budget 0 as well, and the
        // export is then reported as over budget.
        if (!comm::EncodeCommandMessage(codec, request, record))
            return 0.0;
        const auto start = juce::Time::getMillisecondCounterHiRes();
        for (int i = 0; i < count; ++i)
        {
            auto transaction = std::make_shared<comm::SysExTransaction>(3000);
            transaction->request = request;
            engine->SubmitTransaction(transaction);
            // Requests go strictly one at a time: the next is submitted only when this one has
            // left Pending. The 100 ms limits a single wait, not the request, as the loop checks
            // the state again.
            while (transaction->GetState() == comm::SysExTransaction::Pending)
                transaction->WaitForChange(100);
        }
        return (juce::Time::getMillisecondCounterHiRes() - start) / count;
    }

    // Neither the rig nor the benchmarks move this clock on; the durations come from JUCE's
    // high-resolution counter. It is declared first because the backend and the engine are both
    // given it.
    app::ManualClock clock;
    std::shared_ptr<emulator::VirtualKestrelBackend> backend =
        std::make_shared<emulator::VirtualKestrelBackend>(1, clock);
    std::unique_ptr<comm::MidiProcessing> engine = std::make_unique<comm::MidiProcessing>(backend, clock);
    bool opened = false;
};

// Fills every section of every song, so that the file benchmarks handle a full set. The names
// contain <, > and &, characters that a markup format has to escape.
std::vector<setlists::SONG_DATA> FullSongs()
{
    std::vector<setlists::SONG_DATA> songs(setlists::kSongCount);
    for (size_t i = 0; i < songs.size(); ++i)
    {
        auto& song = songs[i];
        song.songNumber = static_cast<juce::uint32>(i);
        song.name = "Song <" + juce::String(i) + ">";
        for (size_t k = 0; k < song.sections.size(); ++k)
        {
            song.sections[k].name = "Verse & " + juce::String(k);
            // Neighbouring songs and sections get different values: song 3, section 2 gives 3 * 7
            // + 2 = 23. The remainder would keep values within 0 to 1024, but 128 songs of six
            // sections reach only 127 * 7 + 5 = 894.
            song.sections[k].presetValue = static_cast<juce::int32>((i * 7 + k) % 1025);
            song.sections[k].sceneValue = static_cast<juce::int32>(k % 9);
        }
    }
    return songs;
}
}

// The songs export: 2,432 requests (per song its name and six section names by command 26, six presets and six
// scenes by command 27). Budget: 1.3 x 2,432 x the mean command-27 round trip measured in the same run.
void SongsExportJob(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    Rig rig;
    if (!rig.opened)
    {
        state.SkipWithError("the emulated Kestrel's ports did not open");
        return;
    }
    // Measured before the loop, so the thousand requests are not part of the export's time.
    const double roundTripMs = rig.MeanCommand27Ms(1000);
    double totalMs = 0.0;
    int failed = 0;
    for (auto _ : state)
    {
        device::WorkerLinks links;
        links.engine = rig.engine.get();
        links.clock = &rig.clock;
        // A new worker for each iteration, so songs and failures start afresh.
        setlists::SongSetListThread worker(links, KestrelFacts());
        const auto start = juce::Time::getMillisecondCounterHiRes();
        worker.Start(setlists::SongSetListThread::JOB_EXPORT_SONGS);
        // Waits without a time limit. The failure count and the songs are read only after the
        // thread has ended, so nothing else is writing them.
        worker.waitForThreadToExit(-1);
        totalMs += juce::Time::getMillisecondCounterHiRes() - start;
        failed += worker.GetFailedRequests();
        benchmark::DoNotOptimize(worker.songs.size());
    }
    const double exportMs = totalMs / static_cast<double>(state.iterations());
    // 2,432 is 128 songs times 19 requests. A round trip of 0.1 ms would give a budget of 1.3 *
    // 2432 * 0.1, about 316 ms.
    const double budgetMs = 1.3 * 2432.0 * roundTripMs;
    state.counters["round_trip_ms"] = roundTripMs;
    state.counters["export_ms"] = exportMs;
    state.counters["budget_ms"] = budgetMs;
    state.counters["failed_requests"] = failed;
    // Going over budget or having failed requests shows only in the counters; neither makes the
    // benchmark fail.
    state.counters["within_budget"] = exportMs <= budgetMs ? 1.0 : 0.0;
}
BENCHMARK(SongsExportJob)->Unit(benchmark::kMillisecond)->Iterations(5);

// Writing a file of 128 songs with six sections each (budget 20 ms).
void SongsFileWrite(benchmark::State& state)
{
    const auto songs = FullSongs();
    // Picks a name not yet in use, so no existing file is overwritten. The iterations share this
    // path, so from the second on the file is already there.
    const auto file = juce::File::getSpecialLocation(juce::File::tempDirectory)
                          .getNonexistentChildFile("songs-bench", setlists::kSongsExtension);
    for (auto _ : state)
        benchmark::DoNotOptimize(setlists::WriteSongsFile(file, songs, KestrelFacts()));
    file.deleteFile();
}
BENCHMARK(SongsFileWrite)->Unit(benchmark::kMillisecond);

// Reading that file back (budget 20 ms).
void SongsFileRead(benchmark::State& state)
{
    const auto file = juce::File::getSpecialLocation(juce::File::tempDirectory)
                          .getNonexistentChildFile("songs-bench", setlists::kSongsExtension);
    // Written once, outside the timing; without the file there is nothing to read.
    if (!setlists::WriteSongsFile(file, FullSongs(), KestrelFacts()))
    {
        state.SkipWithError("the songs file could not be written");
        return;
    }
    for (auto _ : state)
    {
        const auto read = setlists::ReadSongsFile(file);
        // Compares the number of records only, not their contents.
        if (read.records.size() != static_cast<size_t>(setlists::kSongCount))
            state.SkipWithError("the songs file did not read back");
        benchmark::DoNotOptimize(read.records.data());
    }
    file.deleteFile();
}
BENCHMARK(SongsFileRead)->Unit(benchmark::kMillisecond);
}
