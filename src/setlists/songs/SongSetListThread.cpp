/*
 * Carries out the longer jobs on the song store in a thread of their own, from copying a section
 * to exporting every song. The caller fills the job fields and calls Start; run picks the job by
 * jobCode, and results are left in songRecord, songs or setlists, to be read once the thread has
 * ended. Single values go through Set, Reset and Read, whole songs as one batch through
 * ExchangeCommands. Failed requests are counted in m_failedRequests: imports stop at the record
 * that failed, while the other jobs carry on.
 */
#include "setlists/songs/SongSetListThread.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/FloatWord.h"
#include "device/jobs/JobRequests.h"

namespace setlists
{
namespace
{
constexpr int kAllSetlists = -1;
}

SongSetListThread::SongSetListThread(const device::WorkerLinks& links, const comm::FirmwareVersionInfo& facts)
    : device::DeviceManagerThread(links, facts, {})
{
}

SongSetListThread::~SongSetListThread()
{
    // run uses members of this class, so the thread must end here, before they are destroyed; the
    // base destructor would be too late.
    StopAndWait();
}

void SongSetListThread::Start(JOB job)
{
    // A call during a running job is ignored, which keeps that job's code and counters intact.
    if (isThreadRunning())
        return;
    jobCode = job;
    // Reset before the thread starts, so the counts belong to this job alone and no early failure
    // is wiped out.
    m_failedRequests.store(0);
    m_recordsWritten.store(0);
    startThread();
}

juce::String SongSetListThread::GetLastText() const
{
    // The worker replaces the text while another thread may be copying it, so both sides take this
    // lock.
    const juce::ScopedLock lock(m_textLock);
    return m_lastText;
}

void SongSetListThread::Publish(const juce::String& text)
{
    // Done before the lock is taken, so m_textLock covers just the assignment of the text.
    SetProgressText(text);
    const juce::ScopedLock lock(m_textLock);
    m_lastText = text;
}

// Counts a record as written if no request has failed since the caller noted failedBefore. With 2
// noted, a count still at 2 returns true, and 3 returns false.
bool SongSetListThread::RecordWritten(int failedBefore)
{
    if (m_failedRequests.load() != failedBefore)
        return false;
    ++m_recordsWritten;
    return true;
}

bool SongSetListThread::Set(juce::uint32 id, float value)
{
    const bool done = RequestCommand(comm::CommandIds::kSetValue, [id, value](comm::CommandRecord& r) {
        r.arg1 = kStoreEffectId;
        r.arg2 = id;
        // Numbers are sent as the bit pattern of a float, whole numbers too: preset 12 goes out as
        // the word of 12.0f.
        r.arg3 = comm::FloatToWord(value);
    });
    if (!done)
        ++m_failedRequests;
    return done;
}

bool SongSetListThread::Reset(juce::uint32 id)
{
    const bool done = RequestCommand(comm::CommandIds::kResetValue, [id](comm::CommandRecord& r) {
        r.arg1 = kStoreEffectId;
        r.arg2 = id;
        r.arg3 = comm::FloatToWord(0.0f);
    });
    if (!done)
        ++m_failedRequests;
    return done;
}

// The value comes back as an integer, not as the float word that Set sends. Callers use it only
// after a true result.
bool SongSetListThread::Read(juce::uint32 id, juce::uint32& value)
{
    const bool done = GetLayoutValue(kStoreEffectId, id, value);
    if (!done)
        ++m_failedRequests;
    return done;
}

bool SongSetListThread::ReadText(juce::uint32 id, juce::String& text)
{
    // GetParamValue delivers a number along with the text; it is not used here.
    float value = 0.0f;
    const bool done = GetParamValue(kStoreEffectId, id, value, text);
    if (!done)
        ++m_failedRequests;
    return done;
}

// A name fills consecutive ids, one packed value each, beginning at firstId. A failed part does
// not stop the rest, so a caller that cares compares m_failedRequests before and after.
void SongSetListThread::SendName(juce::uint32 firstId, const juce::String& name)
{
    const auto values = PackName(name);
    for (size_t i = 0; i < values.size(); ++i)
        Set(firstId + static_cast<juce::uint32>(i), static_cast<float>(values[i]));
}

void SongSetListThread::ClearSection(int songIndex, int section)
{
    jassert(juce::isPositiveAndBelow(songIndex, kSongCount) && juce::isPositiveAndBelow(section, kSectionCount));
    // The name occupies kNameIds consecutive ids, so each must be reset, not just the first.
    for (int i = 0; i < kNameIds; ++i)
        Reset(SectionNameId(songIndex, section) + static_cast<juce::uint32>(i));
    Set(SectionPresetId(songIndex, section), 0.0f);
    Set(SectionSceneId(songIndex, section), 0.0f);
}

void SongSetListThread::ClearSong(int songIndex)
{
    jassert(juce::isPositiveAndBelow(songIndex, kSongCount));
    for (int section = kSectionCount - 1; section >= 0; --section)
        ClearSection(songIndex, section);
    for (int i = 0; i < kNameIds; ++i)
        Reset(SongNameId(songIndex) + static_cast<juce::uint32>(i));
}

void SongSetListThread::ReadSong(int songIndex, SONG_DATA& record)
{
    jassert(juce::isPositiveAndBelow(songIndex, kSongCount));
    // Emptied first, so that a failed read leaves a default in its field and not a value from an
    // earlier song.
    record = {};
    record.songNumber = static_cast<juce::uint32>(songIndex);
    // The song's nineteen reads go to the engine together, which sends each the moment the last is answered.
    std::vector<comm::CommandRecord> reads;
    // The order of these calls fixes where each reply is found below: the song name first, then
    // name, preset and scene for each section.
    const auto read = [&reads](juce::uint32 commandId, juce::uint32 id) {
        comm::CommandRecord request;
        request.commandId = commandId;
        request.arg1 = kStoreEffectId;
        request.arg2 = id;
        reads.push_back(request);
    };
    read(comm::CommandIds::kGetValue, SongNameId(songIndex));
    for (int section = 0; section < kSectionCount; ++section)
    {
        read(comm::CommandIds::kGetValue, SectionNameId(songIndex, section));
        read(comm::CommandIds::kGetInteger, SectionPresetId(songIndex, section));
        read(comm::CommandIds::kGetInteger, SectionSceneId(songIndex, section));
    }
    const auto replies = ExchangeCommands(reads);
    for (const auto& reply : replies)
        if (!reply.Ok())
            ++m_failedRequests;
    if (replies[0].Ok())
        record.name = device::jobs::ReplyText(replies[0]);
    for (int section = 0; section < kSectionCount; ++section)
    {
        auto& entry = record.sections[static_cast<size_t>(section)];
        // Index 0 is the song name and each section takes three replies. Section 2 starts at 1 + 3
        // * 2 = 7: name at 7, preset at 8, scene at 9.
        const auto* sectionReplies = &replies[1 + 3 * static_cast<size_t>(section)];
        if (sectionReplies[0].Ok())
            entry.name = device::jobs::ReplyText(sectionReplies[0]);
        if (sectionReplies[1].Ok())
            entry.presetValue = static_cast<juce::int32>(sectionReplies[1].arg3);
        if (sectionReplies[2].Ok())
            entry.sceneValue = static_cast<juce::int32>(sectionReplies[2].arg3);
    }
}

// The whole song is sent even if one of its writes fails. Callers learn of it from the failure
// count.
void SongSetListThread::WriteSong(int songIndex, const SONG_DATA& record)
{
    jassert(juce::isPositiveAndBelow(songIndex, kSongCount));
    // The song's writes go to the engine together, in the order of single writes, as its reads do.
    std::vector<comm::CommandRecord> writes;
    const auto write = [&writes](juce::uint32 id, float value) {
        comm::CommandRecord request;
        request.commandId = comm::CommandIds::kSetValue;
        request.arg1 = kStoreEffectId;
        request.arg2 = id;
        request.arg3 = comm::FloatToWord(value);
        writes.push_back(request);
    };
    const auto writeName = [&write](juce::uint32 firstId, const juce::String& name) {
        const auto values = PackName(name);
        for (size_t i = 0; i < values.size(); ++i)
            write(firstId + static_cast<juce::uint32>(i), static_cast<float>(values[i]));
    };
    writeName(SongNameId(songIndex), record.name);
    for (int section = 0; section < kSectionCount; ++section)
    {
        const auto& entry = record.sections[static_cast<size_t>(section)];
        writeName(SectionNameId(songIndex, section), entry.name);
        write(SectionPresetId(songIndex, section), static_cast<float>(entry.presetValue));
        write(SectionSceneId(songIndex, section), static_cast<float>(entry.sceneValue));
    }
    // ImportSongs compares this count to decide whether to go on, and the dialog uses it to report
    // a paste that was not stored whole.
    for (const auto& reply : ExchangeCommands(writes))
        if (!reply.Ok())
            ++m_failedRequests;
}

// A failed read leaves the target as it is. The value is read as an integer and sent as a float.
void SongSetListThread::CopyValue(juce::uint32 from, juce::uint32 to)
{
    juce::uint32 value = 0;
    if (Read(from, value))
        Set(to, static_cast<float>(value));
}

void SongSetListThread::SwapValues(juce::uint32 a, juce::uint32 b)
{
    juce::uint32 valueA = 0;
    juce::uint32 valueB = 0;
    // Both values must be read before either is written; otherwise the first write would destroy
    // the value the second one needs.
    const bool readA = Read(a, valueA);
    const bool readB = Read(b, valueB);
    // A pair with a failed read is left as it is: writing it would spread a value that was never read.
    if (!readA || !readB)
        return;
    Set(b, static_cast<float>(valueA));
    Set(a, static_cast<float>(valueB));
}

// Turns the setlist field into indices: -1 gives all four, 2 gives just { 2 }, and an index past
// the last gives none, so the job has nothing to do.
std::vector<int> SongSetListThread::SetlistTargets() const
{
    if (setlist < 0)
        return { 0, 1, 2, 3 };
    if (setlist >= kSetlistCount)
        return {};
    return { setlist };
}

void SongSetListThread::run()
{
    // Requests need the engine; without one the job ends before any result field is touched.
    if (Links().engine == nullptr)
        return;
    switch (jobCode)
    {
        case JOB_DELETE_SLOT: DeleteSlot(); break;
        case JOB_CLEAR_SETLIST: ClearSetlist(); break;
        case JOB_EXPORT_SETLISTS: ExportSetlists(); break;
        case JOB_IMPORT_SETLISTS: ImportSetlists(); break;
        case JOB_CLEAR_SECTION: ClearSection(song, sectionA); break;
        case JOB_COPY_SECTION: CopySection(); break;
        case JOB_SWAP_SECTIONS: SwapSections(); break;
        case JOB_SET_SECTION_PRESETS: SetSectionPresets(); break;
        case JOB_CLEAR_SONG: ClearSong(song); break;
        case JOB_READ_SONG: ReadSong(song, songRecord); break;
        case JOB_WRITE_SONG: WriteSong(song, songRecord); break;
        case JOB_CLEAR_ALL_SONGS: ClearAllSongs(); break;
        case JOB_EXPORT_SONGS: ExportSongs(); break;
        case JOB_IMPORT_SONGS: ImportSongs(); break;
        default: break;
    }
}

// setlist must be a real index here: a negative one does not stand for all setlists, as it does
// for export and import.
void SongSetListThread::DeleteSlot()
{
    Publish("SetList: deleting song from setlist");
    if (slot > kSlotCount - 1 || slot < 0)
        return;
    // Each later slot moves down by one, in ascending order, so a slot is read before it is
    // overwritten. Deleting slot 3 copies 4 to 3, 5 to 4 and so on up to 31 to 30. Going downwards
    // would spread the last slot's value over the others.
    for (int k = slot; k < kSlotCount - 1; ++k)
    {
        CopyValue(SlotId(setlist, k + 1), SlotId(setlist, k));
        if (threadShouldExit())
            return;
    }
    // The last slot's value now also stands in the slot before it, so it is cleared here to avoid
    // a duplicate.
    Set(SlotId(setlist, kSlotCount - 1), 0.0f);
}

// Uses the setlist index directly, so it must name one setlist. The names are not touched.
void SongSetListThread::ClearSetlist()
{
    for (int k = 0; k < kSlotCount; ++k)
    {
        Publish(juce::String::formatted("Clearing SetList Song: %d of %d", k + 1, kSlotCount));
        Set(SlotId(setlist, k), 0.0f);
        if (threadShouldExit())
            return;
    }
}

void SongSetListThread::ExportSetlists()
{
    setlists.clear();
    for (const int target : SetlistTargets())
    {
        SETLIST_DATA record;
        record.setlistNumber = static_cast<juce::uint32>(target);
        juce::String name;
        // A failed read leaves the default in that field. The record is added all the same, so the
        // records stay in the order of the targets.
        if (ReadText(SetlistNameId(target), name))
            record.name = name;
        for (int k = 0; k < kSlotCount; ++k)
        {
            Publish(juce::String::formatted("Exporting Setlist %d: Song %d of %d", target + 1, k + 1, kSlotCount));
            juce::uint32 value = 0;
            if (Read(SlotId(target, k), value))
                record.slots[static_cast<size_t>(k)] = value;
        }
        setlists.push_back(record);
    }
    Publish("Export complete.");
}

void SongSetListThread::ImportSetlists()
{
    auto targets = SetlistTargets();
    // All setlists means those the records fill: setlists without a record keep what they hold.
    if (setlist < 0 && targets.size() > setlists.size())
        targets.resize(setlists.size());
    for (size_t i = 0; i < targets.size(); ++i)
    {
        const int target = targets[i];
        // Records are matched by position, and setlistNumber is not consulted: a setlist exported
        // as number 2 can be imported into setlist 0. A single target without a record gets an
        // empty one.
        const SETLIST_DATA record = i < setlists.size() ? setlists[i] : SETLIST_DATA {};
        const int failedBefore = m_failedRequests.load();
        SendName(SetlistNameId(target), record.name);
        // Ends at the first failure, including one in the name sent just before, so no slots
        // follow a name that was not stored.
        for (int k = 0; k < kSlotCount && m_failedRequests.load() == failedBefore; ++k)
        {
            Publish(juce::String::formatted("Importing Setlist to %d: Song %d of %d", target + 1, k + 1, kSlotCount));
            Set(SlotId(target, k), static_cast<float>(record.slots[static_cast<size_t>(k)]));
        }
        // A setlist the device did not store whole ends the import: the setlists after it keep what they hold.
        if (!RecordWritten(failedBefore) || threadShouldExit())
            return;
    }
    Publish("Import complete.");
}

// Copies what the device holds, not what the dialog shows. The name moves as its packed values, id
// by id, without being turned into text.
void SongSetListThread::CopySection()
{
    for (int i = 0; i < kNameIds; ++i)
        CopyValue(SectionNameId(song, sectionA) + static_cast<juce::uint32>(i),
                  SectionNameId(song, sectionB) + static_cast<juce::uint32>(i));
    CopyValue(SectionPresetId(song, sectionA), SectionPresetId(song, sectionB));
    CopyValue(SectionSceneId(song, sectionA), SectionSceneId(song, sectionB));
}

void SongSetListThread::SwapSections()
{
    Publish("Swapping song sections...");
    // Each id is swapped by itself, so a pair that fails to read keeps its values while the other
    // pairs still change places.
    for (int i = 0; i < kNameIds; ++i)
        SwapValues(SectionNameId(song, sectionA) + static_cast<juce::uint32>(i),
                   SectionNameId(song, sectionB) + static_cast<juce::uint32>(i));
    SwapValues(SectionPresetId(song, sectionA), SectionPresetId(song, sectionB));
    SwapValues(SectionSceneId(song, sectionA), SectionSceneId(song, sectionB));
}

void SongSetListThread::SetSectionPresets()
{
    Publish("Setting song sections to preset...");
    // presetValue is written as it was taken from the section, in the store's 1-based numbering,
    // so no offset is applied.
    for (int section = 0; section < kSectionCount; ++section)
        Set(SectionPresetId(song, section), static_cast<float>(presetValue));
}

void SongSetListThread::ClearAllSongs()
{
    for (int i = 0; i < kSongCount; ++i)
    {
        Publish(juce::String::formatted("Clearing Song: %d of %d", i + 1, kSongCount));
        ClearSong(i);
        // Checked between songs, so a song once begun is gone through to its end before the job
        // stops.
        if (threadShouldExit())
            return;
    }
    Publish("Clear complete.");
}

void SongSetListThread::ExportSongs()
{
    songs.clear();
    for (int i = 0; i < kSongCount; ++i)
    {
        Publish(juce::String::formatted("Exporting Song: %d of %d", i + 1, kSongCount));
        SONG_DATA record;
        ReadSong(i, record);
        // Added even when some of its reads failed, so songs[i] is song i. m_failedRequests tells
        // whether the export is whole.
        songs.push_back(record);
        if (threadShouldExit())
            return;
    }
    Publish("Export complete.");
}

// Each record goes to the song its songNumber names, whatever its place in the list: a first
// record with number 12 is written to song index 12.
void SongSetListThread::ImportSongs()
{
    const int count = static_cast<int>(songs.size());
    for (int i = 0; i < count; ++i)
    {
        Publish(juce::String::formatted("Importing Song: %d of %d", i + 1, count));
        const auto& record = songs[static_cast<size_t>(i)];
        const int failedBefore = m_failedRequests.load();
        // A number outside the store is passed over, since WriteSong requires a valid index. The
        // unsigned comparison also turns away a negative number that was converted.
        if (record.songNumber < static_cast<juce::uint32>(kSongCount))
            WriteSong(static_cast<int>(record.songNumber), record);
        // A song the device did not store whole ends the import: the songs after it keep what they hold.
        if (!RecordWritten(failedBefore) || threadShouldExit())
            return;
    }
    Publish("Import complete.");
}
}
