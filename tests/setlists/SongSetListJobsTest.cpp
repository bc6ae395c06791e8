/*
 * Runs the song and setlist worker against an emulated device and checks both what it reads and
 * what it leaves in the device's store. Run carries one job to its end and hands back the worker
 * with its results; Stored looks into the emulator's state directly, so a write is checked without
 * the worker's own reading. Several tests chain jobs on one device, where each job finds what the
 * one before it left.
 */
#include "emulator/EmulatorEngineFixture.h"
#include "setlists/songs/SongSetListThread.h"

using namespace setlists;

namespace
{
class SongSetListJobs : public emutest::EmulatorThroughEngine
{
protected:
    // The job runs on the worker's own thread. The worker is returned after the wait, so callers
    // can read its result fields and failure count.
    std::unique_ptr<SongSetListThread> Run(SongSetListThread::JOB job,
                                           const std::function<void(SongSetListThread&)>& prepare = {})
    {
        device::WorkerLinks links;
        links.engine = engine.get();
        links.clock = &clock;
        comm::FirmwareVersionInfo facts;
        facts.model = 16;
        auto worker = std::make_unique<SongSetListThread>(links, facts);
        // Inputs have to be in place before Start, because the thread may read them as soon as it
        // runs.
        if (prepare)
            prepare(*worker);
        worker->Start(job);
        EXPECT_TRUE(worker->waitForThreadToExit(60000));
        return worker;
    }

    // A parameter missing from the store counts as 0, so a value never written and one cleared to
    // 0 look alike.
    float Stored(int paramId)
    {
        float value = -1.0f;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            const auto& values = state.deviceBlocks[1].values[0];
            const auto found = values.find(paramId);
            value = found == values.end() ? 0.0f : found->second;
        });
        return value;
    }
};
}

// The export reads every song with its sections; what it read, written back after a clear, restores the store.
TEST_F(SongSetListJobs, ExportedSongsImportBackAfterAClear)
{
    auto exported = Run(SongSetListThread::JOB_EXPORT_SONGS);
    ASSERT_EQ(exported->songs.size(), 128u);
    EXPECT_EQ(exported->GetFailedRequests(), 0);
    EXPECT_EQ(exported->GetLastText(), "Export complete.");
    const auto& opener = exported->songs[0];
    EXPECT_EQ(opener.name, "Opener");
    EXPECT_EQ(opener.sections[1].name, "Verse 1");
    EXPECT_EQ(opener.sections[0].presetValue, 1);
    EXPECT_EQ(opener.sections[1].sceneValue, 2);
    EXPECT_EQ(exported->songs[2].name, "Encore");

    Run(SongSetListThread::JOB_CLEAR_ALL_SONGS);
    EXPECT_EQ(Stored(SongNameId(0)), 0.0f);
    EXPECT_EQ(Stored(SectionPresetId(0, 0)), 0.0f);

    // The songs come from the first export's worker, which is still alive; the device itself now
    // holds cleared values.
    Run(SongSetListThread::JOB_IMPORT_SONGS, [&](SongSetListThread& w) { w.songs = exported->songs; });
    auto again = Run(SongSetListThread::JOB_EXPORT_SONGS);
    ASSERT_EQ(again->songs.size(), 128u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(again->songs[i].name, exported->songs[i].name);
        for (size_t k = 0; k < 6; ++k)
        {
            EXPECT_EQ(again->songs[i].sections[k].name, exported->songs[i].sections[k].name);
            EXPECT_EQ(again->songs[i].sections[k].presetValue, exported->songs[i].sections[k].presetValue);
            EXPECT_EQ(again->songs[i].sections[k].sceneValue, exported->songs[i].sections[k].sceneValue);
        }
    }
}

// Refused requests are counted, so a caller can tell a complete export from one full of defaults.
TEST_F(SongSetListJobs, CountsRefusedRequests)
{
    Device().Faults().forcedStatus = 1;
    auto worker = Run(SongSetListThread::JOB_EXPORT_SETLISTS, [](SongSetListThread& w) { w.setlist = 0; });
    // The 32 slots account for all but one of these requests.
    EXPECT_EQ(worker->GetFailedRequests(), 33);
    ASSERT_EQ(worker->setlists.size(), 1u);
    // The device holds song 3 in this slot, so the 0 shows that a refused read leaves the default.
    EXPECT_EQ(worker->setlists[0].slots[0], 0u);

    // An imported song's writes go out together; each one refused is counted.
    SONG_DATA song;
    song.songNumber = 1;
    song.name = "Refused";
    auto import = Run(SongSetListThread::JOB_IMPORT_SONGS, [&](SongSetListThread& w) { w.songs = { song }; });
    // With five ids to a name and six sections this is 5 + 6 * (5 + 2) = 47; the 2 stands for a
    // section's preset and scene.
    EXPECT_EQ(import->GetFailedRequests(), kNameIds + kSectionCount * (kNameIds + 2));
}

// A song's reads go out together; each answer still lands in its own field, a refused one leaving it empty.
TEST_F(SongSetListJobs, ReadSongPutsEachAnswerInItsField)
{
    // Presets and scenes are refused while names still get through, which would expose answers
    // assigned by order of arrival.
    Device().Faults().refusedCommand = 27;
    auto worker = Run(SongSetListThread::JOB_READ_SONG, [](SongSetListThread& w) { w.song = 0; });
    EXPECT_EQ(worker->GetFailedRequests(), 12) << "six presets and six scenes";
    EXPECT_EQ(worker->songRecord.name, "Opener");
    EXPECT_EQ(worker->songRecord.sections[1].name, "Verse 1");
    EXPECT_EQ(worker->songRecord.sections[0].presetValue, 0);
    EXPECT_EQ(worker->songRecord.sections[1].sceneValue, 0);

    Device().Faults().refusedCommand = -1;
    auto again = Run(SongSetListThread::JOB_READ_SONG, [](SongSetListThread& w) { w.song = 0; });
    EXPECT_EQ(again->GetFailedRequests(), 0);
    EXPECT_EQ(again->songRecord.sections[0].presetValue, 1);
    EXPECT_EQ(again->songRecord.sections[1].sceneValue, 2);
    EXPECT_EQ(again->songRecord.sections[1].name, "Verse 1");
}

// A swap whose reads were refused writes nothing: neither section takes a value that was never read.
TEST_F(SongSetListJobs, SwapSkipsPairsWhoseReadsFailed)
{
    Device().Faults().forcedStatus = 1;
    Run(SongSetListThread::JOB_SWAP_SECTIONS, [](SongSetListThread& w) {
        w.song = 0;
        w.sectionA = 0;
        w.sectionB = 1;
    });
    // The fault stays in force until it is taken back, and the second swap needs working reads.
    Device().Faults().forcedStatus = 0;
    EXPECT_EQ(Stored(SectionPresetId(0, 0)), 1.0f);
    EXPECT_EQ(Stored(SectionSceneId(0, 1)), 2.0f);

    Run(SongSetListThread::JOB_SWAP_SECTIONS, [](SongSetListThread& w) {
        w.song = 0;
        w.sectionA = 0;
        w.sectionB = 1;
    });
    // Preset 1 has moved from section 0 to 1, and scene 2 from section 1 to 0.
    EXPECT_EQ(Stored(SectionPresetId(0, 1)), 1.0f);
    EXPECT_EQ(Stored(SectionSceneId(0, 0)), 2.0f);
}

TEST_F(SongSetListJobs, DeletingASlotClosesTheGap)
{
    // Setlist 1 holds songs 3, 2, 1 in slots 1 to 3.
    Run(SongSetListThread::JOB_DELETE_SLOT, [](SongSetListThread& w) {
        w.setlist = 0;
        w.slot = 0;
    });
    EXPECT_EQ(Stored(static_cast<int>(SlotId(0, 0))), 2.0f);
    EXPECT_EQ(Stored(static_cast<int>(SlotId(0, 1))), 1.0f);
    EXPECT_EQ(Stored(static_cast<int>(SlotId(0, 2))), 0.0f);
    // The last slot has no successor to take a song from, so it has to end up empty.
    EXPECT_EQ(Stored(static_cast<int>(SlotId(0, 31))), 0.0f);
}

// Records for songs outside the device are skipped; the job still names its position in the list.
TEST_F(SongSetListJobs, ImportSkipsRecordsOutsideTheDevice)
{
    SONG_DATA kept;
    kept.songNumber = 3;
    kept.name = "Kept";
    SONG_DATA outside;
    // Song numbers count from 0 here, so 127 is the device's last.
    outside.songNumber = 200;
    outside.name = "Outside";
    auto worker = Run(SongSetListThread::JOB_IMPORT_SONGS, [&](SongSetListThread& w) { w.songs = { kept, outside }; });
    EXPECT_EQ(worker->GetFailedRequests(), 0);
    // The first pair of letters is enough to recognise the name: 75 + 256 * 101 = 25931.
    EXPECT_EQ(Stored(static_cast<int>(SongNameId(3))), static_cast<float>('K' + 256 * 'e'));
    EXPECT_EQ(worker->GetLastText(), "Import complete.");
}
