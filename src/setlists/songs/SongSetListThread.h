#pragma once
#include "device/worker/DeviceManagerThread.h"
#include "setlists/songs/SongStore.h"
#include <atomic>
#include <vector>

namespace setlists
{
// The worker behind every song and setlist operation that takes many requests: one job per start, each request
// awaited before the next. The starter sets the fields its job reads while the thread is stopped, and takes the
// results once it has ended.
class SongSetListThread : public device::DeviceManagerThread
{
public:
    enum JOB : juce::uint32
    {
        JOB_DELETE_SLOT = 1,
        JOB_CLEAR_SETLIST,
        JOB_EXPORT_SETLISTS,
        JOB_IMPORT_SETLISTS,
        JOB_CLEAR_SECTION,
        JOB_COPY_SECTION,
        JOB_SWAP_SECTIONS,
        JOB_SET_SECTION_PRESETS,
        JOB_CLEAR_SONG,
        JOB_READ_SONG,
        JOB_WRITE_SONG,
        JOB_CLEAR_ALL_SONGS,
        JOB_EXPORT_SONGS,
        JOB_IMPORT_SONGS
    };

    SongSetListThread(const device::WorkerLinks& links, const comm::FirmwareVersionInfo& facts);
    ~SongSetListThread() override;

    // Starts the job with the fields set below; does nothing while a job runs.
    void Start(JOB job);

    // --- the job's fields (only while stopped) ---
    juce::uint32 jobCode = 0;
    int setlist = 0; // jobs 3 and 4: negative means all four
    int slot = 0;
    int song = 0;
    int sectionA = 0;
    int sectionB = 0;
    juce::int32 presetValue = 0;
    SONG_DATA songRecord;
    std::vector<SONG_DATA> songs;
    std::vector<SETLIST_DATA> setlists;

    // Requests of the last job that failed or were refused (reads and writes alike).
    int GetFailedRequests() const { return m_failedRequests.load(); }
    // Imports: the records written whole before the job ended. An import stops at the first record the device did
    // not store whole, so a count below the records given names the record cut short.
    int GetRecordsWritten() const { return m_recordsWritten.load(); }
    // The last progress text, also after the job has ended.
    juce::String GetLastText() const;

    bool ShouldReadParam(juce::uint32, juce::uint32) const override { return false; }
    void ReadAllCabNames(bool, bool) override {}
    void ReadCabBankNames(juce::uint32) override {}

protected:
    void run() override;

private:
    void Publish(const juce::String& text);
    bool Set(juce::uint32 id, float value);
    bool Reset(juce::uint32 id);
    bool Read(juce::uint32 id, juce::uint32& value);
    bool ReadText(juce::uint32 id, juce::String& text);
    void SendName(juce::uint32 firstId, const juce::String& name);
    void ClearSection(int songIndex, int section);
    void ClearSong(int songIndex);
    void ReadSong(int songIndex, SONG_DATA& record);
    void WriteSong(int songIndex, const SONG_DATA& record);
    // Copies (or swaps) one value between two ids, writing only values whose reads succeeded.
    void CopyValue(juce::uint32 from, juce::uint32 to);
    void SwapValues(juce::uint32 a, juce::uint32 b);
    std::vector<int> SetlistTargets() const;

    void DeleteSlot();
    void ClearSetlist();
    void ExportSetlists();
    void ImportSetlists();
    void CopySection();
    void SwapSections();
    void SetSectionPresets();
    void ClearAllSongs();
    void ExportSongs();
    void ImportSongs();

    // Whether the requests since failedBefore all succeeded; counts one more record written whole when they did.
    bool RecordWritten(int failedBefore);

    std::atomic<int> m_failedRequests { 0 };
    std::atomic<int> m_recordsWritten { 0 };
    mutable juce::CriticalSection m_textLock;
    juce::String m_lastText;
};
}
