#include "emulator/EmulatorEngineFixture.h"
#include "app/UiPrompts.h"
#include "commands/MenuTables.h"
#include "setlists/songs/SongFiles.h"
#include "setlists/songs/SongSetListDlg.h"
#include "support/EngineIdle.h"
#include "support/FaultSwitches.h"
#include "support/TempFolder.h"

using namespace setlists;

namespace
{
// The first and last effect-1 ids of the song store: song names to the active setlist.
constexpr int kFirstStoreId = 8470;
constexpr int kLastStoreId = 14637;

// Two emulated Kestrels, each with its own engine, and a dialog for each; prompts answer from their scripts.
class SongSetListDialog : public emutest::EmulatorThroughEngine
{
protected:
    SongSetListDialog()
    {
        second = std::make_unique<comm::MidiProcessing>(backend, clock);
        second->SetSysExModel(comm::MODEL_KESTREL);
        second->Start(true, true);
        EXPECT_TRUE(second->OpenPorts("Kestrel Virtual 2", "Kestrel Virtual 2", true));
    }
    ~SongSetListDialog() override { second.reset(); }

    std::unique_ptr<SongSetListDlg> MakeDialog(comm::MidiProcessing& engineOfDialog)
    {
        SongDialogLinks links;
        links.engine = &engineOfDialog;
        links.prompts = &prompts;
        links.clock = &clock;
        links.setlistsMenu = commands::SetlistMenuTable;
        links.songsMenu = commands::SongsMenuTable;
        links.songMenu = commands::SongMenuTable;
        links.sectionMenu = commands::SectionMenuTable;
        auto dialog = std::make_unique<SongSetListDlg>(links);
        dialog->Conversation().GetCodec().model = 16;
        return dialog;
    }

    // Heartbeats until the dialog's job has ended and been picked up (bounded, real time).
    static bool FinishJob(SongSetListDlg& dialog)
    {
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while (dialog.IsJobRunning() && juce::Time::getMillisecondCounter() < end)
        {
            dialog.UpdateFromDevice(0, 0, false);
            juce::Thread::sleep(1);
        }
        return !dialog.IsJobRunning();
    }

    std::map<int, float> Store(int device)
    {
        std::map<int, float> store;
        backend->Device(device).Emulator().WithState([&](emulator::DeviceState& state) {
            for (const auto& [id, value] : state.deviceBlocks[1].values[0])
                if (id >= kFirstStoreId && id <= kLastStoreId && value != 0.0f)
                    store[id] = value;
        });
        return store;
    }

    void SetStored(int device, int id, float value)
    {
        backend->Device(device).Emulator().WithState(
            [&](emulator::DeviceState& state) { state.deviceBlocks[1].values[0][id] = value; });
    }

    void EmptyStore(int device)
    {
        backend->Device(device).Emulator().WithState([&](emulator::DeviceState& state) {
            auto& values = state.deviceBlocks[1].values[0];
            for (int id = kFirstStoreId; id < kLastStoreId; ++id)
                values.erase(id);
        });
    }

    bool WasShown(const juce::String& part) const
    {
        return std::any_of(prompts.shown.begin(), prompts.shown.end(),
                           [&](const app::ScriptedUiPrompts::Shown& s) { return s.message.contains(part); });
    }

    testsupport::TempFolder temp;
    app::ScriptedUiPrompts prompts;
    std::unique_ptr<comm::MidiProcessing> second;
};
}

// Songs exported from one device through the songs menu and imported into another leave equal stores.
TEST_F(SongSetListDialog, SongsExportedFromOneDeviceImportIntoAnother)
{
    SetStored(1, static_cast<int>(SongNameId(10)), 'Z' + 256 * 'e');
    SetStored(1, static_cast<int>(SectionPresetId(10, 5)), 1024.0f);
    SetStored(1, static_cast<int>(SectionSceneId(127, 0)), 8.0f);
    EmptyStore(2);
    ASSERT_NE(Store(1), Store(2));

    auto source = MakeDialog(*engine);
    prompts.menuAnswers = { 5018 };
    source->ShowSongsMenu();
    ASSERT_TRUE(FinishJob(*source));
    ASSERT_TRUE(source->Files().IsSongsExportReady());
    prompts.fileAnswers = { temp.child("Gig") };
    source->Files().SaveReadyExports();
    const auto file = temp.child("Gig.lum-songs");
    ASSERT_TRUE(file.existsAsFile());

    auto target = MakeDialog(*second);
    prompts.menuAnswers = { 5019 };
    prompts.fileAnswers = { file };
    prompts.okCancelAnswers = { true };
    target->ShowSongsMenu();
    EXPECT_TRUE(WasShown("You are about to overwrite 128 songs."));
    ASSERT_TRUE(FinishJob(*target));

    auto songsOnly = [](std::map<int, float> store) {
        store.erase(store.lower_bound(static_cast<int>(SlotId(0, 0))), store.end());
        return store;
    };
    EXPECT_EQ(songsOnly(Store(2)), songsOnly(Store(1)));
}

// All four setlists go across the same way; a file of two setlists leaves the other two as they were.
TEST_F(SongSetListDialog, SetlistsExportedFromOneDeviceImportIntoAnother)
{
    SetStored(1, static_cast<int>(SlotId(3, 31)), 128.0f);
    SetStored(1, static_cast<int>(SetlistNameId(2)), 'S' + 256 * 'u');
    EmptyStore(2);

    auto source = MakeDialog(*engine);
    prompts.menuAnswers = { 5024 };
    source->ShowSetlistsMenu();
    ASSERT_TRUE(FinishJob(*source));
    ASSERT_TRUE(source->Files().IsSetlistsExportReady());
    prompts.fileAnswers = { temp.child("all.lum-setlist") };
    source->Files().SaveReadyExports();

    auto target = MakeDialog(*second);
    prompts.menuAnswers = { 5025 };
    prompts.fileAnswers = { temp.child("all.lum-setlist") };
    prompts.okCancelAnswers = { true };
    target->ShowSetlistsMenu();
    EXPECT_TRUE(WasShown("You are about to overwrite 4 setlists."));
    ASSERT_TRUE(FinishJob(*target));
    auto setlistsOnly = [](std::map<int, float> store) {
        std::map<int, float> kept(store.lower_bound(static_cast<int>(SlotId(0, 0))), store.end());
        kept.erase(static_cast<int>(kActiveSetlistId));
        return kept;
    };
    EXPECT_EQ(setlistsOnly(Store(2)), setlistsOnly(Store(1)));

    const auto two = temp.child("two.lum-setlist");
    ASSERT_TRUE(two.replaceWithText("<Setlists><Setlist><SongId id=\"7\"/></Setlist><Setlist/></Setlists>"));
    prompts.menuAnswers = { 5025 };
    prompts.fileAnswers = { two };
    prompts.okCancelAnswers = { true };
    target->ShowSetlistsMenu();
    EXPECT_TRUE(WasShown("You are about to overwrite 2 setlists."));
    ASSERT_TRUE(FinishJob(*target));
    const auto after = Store(2);
    EXPECT_EQ(after.at(static_cast<int>(SlotId(0, 0))), 7.0f);
    EXPECT_EQ(after.at(static_cast<int>(SlotId(3, 31))), 128.0f);
}

// A device that refuses the reads gives a message and no file; a file without a setlist is refused unasked.
TEST_F(SongSetListDialog, FailuresAreReportedAndWriteNothing)
{
    auto dialog = MakeDialog(*engine);
    Device().Faults().forcedStatus = 1;
    prompts.menuAnswers = { 5018 };
    dialog->ShowSongsMenu();
    ASSERT_TRUE(FinishJob(*dialog));
    EXPECT_FALSE(dialog->Files().IsSongsExportReady());
    EXPECT_TRUE(WasShown("2432 values could not be read"));
    Device().Faults().forcedStatus = 0;

    const auto none = temp.child("none.lum-setlist");
    ASSERT_TRUE(none.replaceWithText("<Setlists/>"));
    const auto before = Store(1);
    prompts.menuAnswers = { 5025 };
    prompts.fileAnswers = { none };
    prompts.okCancelAnswers = { true };
    dialog->ShowSetlistsMenu();
    EXPECT_TRUE(WasShown("The file holds no setlist."));
    EXPECT_FALSE(dialog->IsJobRunning());
    EXPECT_EQ(prompts.okCancelAnswers.size(), 1u);
    EXPECT_EQ(Store(1), before);
}

namespace
{
comm::ParamValueEntry ValueReply(juce::uint32 paramId, int value)
{
    comm::ParamValueEntry entry;
    entry.effectId = 1;
    entry.parameterId = static_cast<juce::uint16>(paramId);
    entry.integerValue = value;
    return entry;
}

// Heartbeats until the condition holds (bounded, real time).
bool BeatUntil(SongSetListDlg& dialog, const std::function<bool()>& done)
{
    const auto end = juce::Time::getMillisecondCounter() + 20000;
    while (!done() && juce::Time::getMillisecondCounter() < end)
    {
        dialog.UpdateFromDevice(0, 0, false);
        juce::Thread::sleep(1);
    }
    return done();
}
}

// A section's preset value asks for that preset's information once while the request is awaited.
TEST_F(SongSetListDialog, PresetValueAsksForItsSummaryOnce)
{
    auto dialog = MakeDialog(*engine);
    const auto before = dialog->Conversation().GetPending().size();
    dialog->Conversation().Replies().getInteger.Deliver(ValueReply(12994, 40));
    EXPECT_EQ(dialog->GetMirror().songEditor[9].value, 40);
    EXPECT_EQ(dialog->Conversation().GetPending().size(), before + 1);
    dialog->Conversation().Replies().getInteger.Deliver(ValueReply(12994, 40));
    EXPECT_EQ(dialog->Conversation().GetPending().size(), before + 1);
    ASSERT_TRUE(BeatUntil(*dialog, [&] { return dialog->GetSummary(39).valid; }));
    EXPECT_EQ(dialog->GetSummary(39).DefaultScene(), 0u);
}

// The section test loads the section's preset, then its scene, the override's, or the preset's default.
TEST_F(SongSetListDialog, SectionTestRecallsPresetAndScene)
{
    auto dialog = MakeDialog(*engine);
    dialog->SelectSong(0);
    dialog->Conversation().Replies().getInteger.Deliver(ValueReply(SectionPresetId(0, 1), 12));
    dialog->Conversation().Replies().getInteger.Deliver(ValueReply(SectionSceneId(0, 1), 3));
    dialog->TestSection(1);
    const auto deviceAt = [this] {
        std::pair<int, int> at;
        Device().Emulator().WithState([&](emulator::DeviceState& s) { at = { s.currentPreset, s.currentScene }; });
        return at;
    };
    EXPECT_TRUE(BeatUntil(*dialog, [&] { return deviceAt() == std::make_pair(11, 2); }));

    dialog->Conversation().Replies().getInteger.Deliver(ValueReply(SectionSceneId(0, 1), 0));
    dialog->Conversation().Replies().getInteger.Deliver(ValueReply(105, 5));
    dialog->TestSection(1);
    EXPECT_TRUE(BeatUntil(*dialog, [&] { return deviceAt() == std::make_pair(11, 4); }));

    // A section without a preset sends nothing.
    const auto pending = dialog->Conversation().GetPending().size();
    dialog->TestSection(2);
    EXPECT_EQ(dialog->Conversation().GetPending().size(), pending);
}

// Without a selected song the section and song actions address nothing.
TEST_F(SongSetListDialog, SectionActionsNeedASong)
{
    auto dialog = MakeDialog(*engine);
    dialog->SelectSong(-1);
    dialog->Conversation().Replies().getInteger.Deliver(ValueReply(SectionPresetId(0, 0), 12));
    const auto pending = dialog->Conversation().GetPending().size();
    dialog->SendSectionName(0, "Chorus");
    dialog->SendSongName("Name");
    dialog->TestSection(0);
    prompts.menuAnswers = { 5000 };
    dialog->ShowSectionMenu(0);
    dialog->ShowSongMenu();
    EXPECT_EQ(dialog->Conversation().GetPending().size(), pending);
    EXPECT_EQ(prompts.menuAnswers.size(), 1u);
    EXPECT_FALSE(dialog->IsJobRunning());
}

// A copied song pastes onto another song; the clipboard names it in the song menu's header.
TEST_F(SongSetListDialog, CopiedSongPastesOntoAnother)
{
    auto dialog = MakeDialog(*engine);
    dialog->SelectSong(0);
    prompts.menuAnswers = { 5015 };
    dialog->ShowSongMenu();
    ASSERT_TRUE(FinishJob(*dialog));
    ASSERT_TRUE(dialog->Clipboards().IsSongClipboardValid());
    EXPECT_EQ(dialog->Clipboards().GetSongClipboard().name, "Opener");

    dialog->SelectSong(7);
    prompts.menuAnswers = { 5016 };
    dialog->ShowSongMenu();
    ASSERT_TRUE(FinishJob(*dialog));
    EXPECT_EQ(Store(1).at(static_cast<int>(SongNameId(7))), Store(1).at(static_cast<int>(SongNameId(0))));
    EXPECT_EQ(Store(1).at(static_cast<int>(SectionPresetId(7, 0))), 1.0f);
}

// The re-reads run at most once per interval, and not while 20 transactions wait or a job runs.
TEST_F(SongSetListDialog, PollsArePacedAndHeldBack)
{
    auto dialog = MakeDialog(*engine);
    dialog->setVisible(true);
    auto& tally = Device().Emulator().Tally();
    tally.Reset();
    dialog->UpdateFromDevice(1000, 500, true);
    testsupport::WaitUntilEngineIdle(*engine, 20000);
    EXPECT_EQ(tally.CommandCount(26, 1, SongNameId(127)), 1);
    EXPECT_EQ(tally.CommandCount(27, 1, SlotId(0, 31)), 1);
    EXPECT_EQ(tally.CommandCount(26, 1, SetlistNameId(3)), 1);

    const auto sectionReads = [&] {
        testsupport::WaitUntilEngineIdle(*engine, 20000);
        return tally.CommandCount(27, 1, SectionPresetId(1, 0));
    };
    dialog->SelectSong(1);
    dialog->UpdateFromDevice(1400, 500, true);
    EXPECT_EQ(sectionReads(), 0);
    dialog->UpdateFromDevice(1600, 500, false);
    EXPECT_EQ(sectionReads(), 0);
    ASSERT_TRUE(dialog->StartJob(SongSetListThread::JOB_CLEAR_SETLIST, [](SongSetListThread& w) { w.setlist = 3; }));
    dialog->UpdateFromDevice(2200, 500, true);
    EXPECT_EQ(sectionReads(), 0);
    ASSERT_TRUE(FinishJob(*dialog));
    dialog->UpdateFromDevice(2800, 500, true);
    EXPECT_EQ(sectionReads(), 1);
}

// A song chosen twice before the next read, as each letter typed into the search chooses the first match again,
// still has its sections read: the song shown never keeps the sections of the one chosen before it.
TEST_F(SongSetListDialog, ASongChosenTwiceBeforeTheNextReadHasItsSectionsRead)
{
    auto dialog = MakeDialog(*engine);
    dialog->setVisible(true);
    auto& tally = Device().Emulator().Tally();
    dialog->SelectSong(0);
    dialog->UpdateFromDevice(1000, 500, true);
    testsupport::WaitUntilEngineIdle(*engine, 20000);
    tally.Reset();
    dialog->SelectSong(1);
    dialog->SelectSong(1);
    dialog->UpdateFromDevice(1600, 500, true);
    testsupport::WaitUntilEngineIdle(*engine, 20000);
    EXPECT_EQ(tally.CommandCount(27, 1, SectionPresetId(1, 0)), 1);
    EXPECT_EQ(tally.CommandCount(26, 1, SectionNameId(1, 0)), 1);
}

// The search shows the songs whose names hold its trimmed text in any case; the number field selects a row.
TEST_F(SongSetListDialog, SearchFiltersSongsAndNumbersSelectRows)
{
    auto dialog = MakeDialog(*engine);
    const char* names[] = { "Opener", "Ballad", "Hard ROCK", "rock on" };
    for (int song = 0; song < 4; ++song)
    {
        comm::ParamValueEntry entry;
        entry.effectId = 1;
        entry.parameterId = static_cast<juce::uint16>(SongNameId(song));
        entry.text = names[song];
        dialog->Conversation().Replies().value.Deliver(entry);
    }
    // The field's change message comes asynchronously; the filter it triggers runs here at once.
    dialog->Widgets().GetSearchField().setText(" rock ", false);
    dialog->ApplySongFilter();
    auto& table = dialog->Widgets().GetSongsTable();
    EXPECT_EQ(table.getNumRows(), 2);
    table.selectRow(1);
    EXPECT_EQ(dialog->GetMirror().CurrentSong(), 3);

    dialog->Widgets().GetSearchField().setText({}, false);
    dialog->ApplySongFilter();
    EXPECT_EQ(table.getNumRows(), 128);
    for (const auto& [typed, row] : { std::pair<const char*, int> { "0", 0 }, { "300", 127 }, { "12", 11 } })
    {
        dialog->Widgets().GetSongNumberField().setText(typed, juce::sendNotificationSync);
        EXPECT_EQ(table.getSelectedRow(0), row) << typed;
    }
}

namespace
{
// One misbehaviour of the Kestrel once an import is under way, and whether the import still ends whole.
struct ImportFault
{
    const char* name;
    std::function<void(emulator::VirtualKestrel&)> apply;
    bool whole;
};

const ImportFault kImportFaults[] = {
    { "PortVanishes", [](emulator::VirtualKestrel& unit) { unit.SetVanished(true); }, false },
    { "WritesRefused", [](emulator::VirtualKestrel& unit) { unit.Faults().forcedStatus = 1; }, false },
    { "AcknowledgementsRefused", [](emulator::VirtualKestrel& unit) { unit.Faults().refuseAcknowledgements = true; },
      true },
    { "DumpsShort", [](emulator::VirtualKestrel& unit) { unit.Faults().shortDumps = true; }, true },
    { "RepliesSlow", [](emulator::VirtualKestrel& unit) { unit.Faults().replyDelayMs = 150; }, true },
};

class SongImportFault : public SongSetListDialog, public ::testing::WithParamInterface<ImportFault>
{
protected:
    // Heartbeats until done holds (bounded). Each beat moves the clock on, then waits a while until the Kestrel has
    // answered everything or taken in one more request (not while it is gone), so the engine's time-outs run only
    // on what the Kestrel leaves unanswered, and a Kestrel holding each reply gives one up each beat.
    bool BeatOnTheClock(SongSetListDlg& dialog, const std::function<bool()>& done)
    {
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while (!done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            dialog.UpdateFromDevice(0, 0, false);
            testsupport::BeatPastHeldReplies(*engine, Device(), clock);
        }
        return true;
    }

    // The values of a song's name and section presets on the first Kestrel.
    std::vector<float> SongValues(int song)
    {
        std::vector<float> values;
        const auto store = Store(1);
        const auto at = [&store](juce::uint32 id) {
            const auto found = store.find(static_cast<int>(id));
            return found == store.end() ? 0.0f : found->second;
        };
        for (int i = 0; i < kNameIds; ++i)
            values.push_back(at(SongNameId(song) + static_cast<juce::uint32>(i)));
        for (int section = 0; section < kSectionCount; ++section)
            values.push_back(at(SectionPresetId(song, section)));
        return values;
    }

    static std::vector<float> ValuesOf(const SONG_DATA& record)
    {
        std::vector<float> values;
        for (const auto value : PackName(record.name))
            values.push_back(static_cast<float>(value));
        for (const auto& section : record.sections)
            values.push_back(static_cast<float>(section.presetValue));
        return values;
    }
};
}

// Eight songs are imported from a file (Songs > Import) and the Kestrel misbehaves once two are stored. An import
// cut short goes no further than the song it could not store, and says which song that is, what the songs before
// and after it hold, and what to do; the Kestrel's songs hold exactly that.
TEST_P(SongImportFault, AnImportCutShortSaysWhereItStopped)
{
    const auto& fault = GetParam();
    std::vector<SONG_DATA> songs(8);
    for (size_t i = 0; i < songs.size(); ++i)
    {
        songs[i].songNumber = static_cast<juce::uint32>(20 + i);
        songs[i].name = "Tune " + juce::String(static_cast<int>(i) + 1);
        for (auto& section : songs[i].sections)
            section.presetValue = 300 + static_cast<int>(i);
    }
    comm::FirmwareVersionInfo facts;
    facts.model = 16;
    const auto file = temp.child("eight.lum-songs");
    ASSERT_TRUE(WriteSongsFile(file, songs, facts));
    std::vector<std::vector<float>> before;
    for (const auto& song : songs)
        before.push_back(SongValues(static_cast<int>(song.songNumber)));

    auto dialog = MakeDialog(*engine);
    prompts.menuAnswers = { 5019 };
    prompts.fileAnswers = { file };
    prompts.okCancelAnswers = { true };
    // The fault comes on at the Kestrel with the first request after the second song is stored, however fast the
    // import runs.
    auto& unit = Device();
    unit.OnRequest(
        [this, &unit, fault, second = ValuesOf(songs[1]), applied = false](const juce::MidiMessage&) mutable {
            if (!applied && SongValues(21) == second)
            {
                applied = true;
                fault.apply(unit);
            }
        });
    dialog->ShowSongsMenu();
    const auto shownBefore = prompts.shown.size();
    ASSERT_TRUE(BeatOnTheClock(*dialog, [&] { return !dialog->IsJobRunning(); }));
    testsupport::EndFaults(unit);
    ASSERT_EQ(SongValues(21), ValuesOf(songs[1])) << "the import stored the second song";

    juce::String told;
    for (size_t i = shownBefore; i < prompts.shown.size(); ++i)
        told << prompts.shown[i].message << "\n";
    if (fault.whole)
    {
        for (size_t i = 0; i < songs.size(); ++i)
            EXPECT_EQ(SongValues(20 + static_cast<int>(i)), ValuesOf(songs[i])) << "song " << 21 + i;
        EXPECT_TRUE(told.isEmpty()) << told;
        return;
    }
    // The song the player is told the import stopped at.
    size_t cut = songs.size();
    for (size_t i = 0; i < songs.size(); ++i)
        if (told.contains("stopped at song " + juce::String(21 + static_cast<int>(i)) + " (\"" + songs[i].name + "\")"))
            cut = i;
    ASSERT_LT(cut, songs.size()) << told;
    for (size_t i = 0; i < cut; ++i)
        EXPECT_EQ(SongValues(20 + static_cast<int>(i)), ValuesOf(songs[i])) << "song " << 21 + i << " is not imported";
    for (size_t i = cut + 1; i < songs.size(); ++i)
        EXPECT_EQ(SongValues(20 + static_cast<int>(i)), before[i]) << "song " << 21 + i << " was written past the cut";
    EXPECT_TRUE(told.contains("The " + juce::String(static_cast<int>(cut)) + " song")) << told;
    EXPECT_TRUE(told.contains(juce::String(static_cast<int>(songs.size() - cut - 1)) + " songs after it")) << told;
    EXPECT_TRUE(told.contains("import the file again")) << told;
}

// "Paste Song" of song 1 onto song 8 with the Kestrel misbehaving from the paste's first write on, switched on by
// the Kestrel's own thread as that write arrives: a paste it did not store whole says so and that the clipboard
// still holds the song to paste again; one that still ends whole stores song 1's values and says nothing.
TEST_P(SongImportFault, APasteCutShortSaysSoAndKeepsTheClipboard)
{
    const auto& fault = GetParam();
    auto dialog = MakeDialog(*engine);
    dialog->SelectSong(0);
    prompts.menuAnswers = { 5015 };
    dialog->ShowSongMenu();
    ASSERT_TRUE(BeatOnTheClock(*dialog, [&] { return !dialog->IsJobRunning(); }));
    ASSERT_TRUE(dialog->Clipboards().IsSongClipboardValid());
    ASSERT_NE(SongValues(7), SongValues(0)) << "a stored paste must show on the Kestrel";

    auto& unit = Device();
    testsupport::FaultAtFirstCommandOn(Device(), fault.apply, SongNameId(7));
    dialog->SelectSong(7);
    const auto shownBefore = prompts.shown.size();
    prompts.menuAnswers = { 5016 };
    dialog->ShowSongMenu();
    ASSERT_TRUE(BeatOnTheClock(*dialog, [&] { return !dialog->IsJobRunning(); }));
    testsupport::EndFaults(unit);

    juce::String told;
    for (size_t i = shownBefore; i < prompts.shown.size(); ++i)
        told << prompts.shown[i].message << "\n";
    if (fault.whole)
    {
        EXPECT_EQ(SongValues(7), SongValues(0));
        EXPECT_TRUE(told.isEmpty()) << told;
        return;
    }
    EXPECT_TRUE(told.contains("The paste onto song 8 stopped")) << told;
    EXPECT_TRUE(told.contains("still holds \"Opener\"")) << told;
    EXPECT_TRUE(told.contains("paste it again")) << told;
    EXPECT_TRUE(dialog->Clipboards().IsSongClipboardValid());
}

// Four setlists are imported from a file (Setlists > Import) and the Kestrel misbehaves from the second one's first
// write on, switched on by its own thread: an import cut short stores the first, leaves the last two as they were
// and says where it stopped and what to do; one that still ends whole stores all four and says nothing.
TEST_P(SongImportFault, ASetlistImportCutShortSaysWhereItStopped)
{
    const auto& fault = GetParam();
    const auto slotsOf = [this](int setlist) {
        const auto store = Store(1);
        std::vector<float> slots;
        for (int k = 0; k < kSlotCount; ++k)
        {
            const auto found = store.find(static_cast<int>(SlotId(setlist, k)));
            slots.push_back(found == store.end() ? 0.0f : found->second);
        }
        return slots;
    };
    juce::String xml = "<Setlists>";
    std::vector<std::vector<float>> imported, before;
    for (int setlist = 0; setlist < kSetlistCount; ++setlist)
    {
        before.push_back(slotsOf(setlist));
        std::vector<float> slots(kSlotCount, 0.0f);
        xml << "<Setlist>";
        for (int k = 0; k < 3; ++k)
        {
            const int songId = 40 + setlist * 3 + k;
            xml << "<SongId id=\"" << songId << "\"/>";
            slots[static_cast<size_t>(k)] = static_cast<float>(songId);
        }
        xml << "</Setlist>";
        imported.push_back(slots);
        ASSERT_NE(slots, before.back()) << "a stored setlist must show on the Kestrel";
    }
    xml << "</Setlists>";
    const auto file = temp.child("four.lum-setlist");
    ASSERT_TRUE(file.replaceWithText(xml));

    auto& unit = Device();
    testsupport::FaultAtFirstCommandOn(Device(), fault.apply, SetlistNameId(1));
    auto dialog = MakeDialog(*engine);
    const auto shownBefore = prompts.shown.size();
    prompts.menuAnswers = { 5025 };
    prompts.fileAnswers = { file };
    prompts.okCancelAnswers = { true };
    dialog->ShowSetlistsMenu();
    ASSERT_TRUE(BeatOnTheClock(*dialog, [&] { return !dialog->IsJobRunning(); }));
    testsupport::EndFaults(unit);

    juce::String told;
    for (size_t i = shownBefore; i < prompts.shown.size(); ++i)
        if (!prompts.shown[i].isChooser && !prompts.shown[i].message.startsWith("You are about to overwrite"))
            told << prompts.shown[i].message << "\n";
    if (fault.whole)
    {
        for (int setlist = 0; setlist < kSetlistCount; ++setlist)
            EXPECT_EQ(slotsOf(setlist), imported[static_cast<size_t>(setlist)]) << "setlist " << setlist + 1;
        EXPECT_TRUE(told.isEmpty()) << told;
        return;
    }
    EXPECT_EQ(slotsOf(0), imported[0]) << "setlist 1 was stored before the fault";
    for (int setlist = 2; setlist < kSetlistCount; ++setlist)
        EXPECT_EQ(slotsOf(setlist), before[static_cast<size_t>(setlist)]) << "setlist " << setlist + 1;
    EXPECT_TRUE(told.contains("The import stopped at setlist 2")) << told;
    EXPECT_TRUE(told.contains("The 1 setlist before it in the file was imported")) << told;
    EXPECT_TRUE(told.contains("the 2 setlists after it were not sent")) << told;
    EXPECT_TRUE(told.contains("import the file again")) << told;
}

INSTANTIATE_TEST_SUITE_P(EachFault, SongImportFault, ::testing::ValuesIn(kImportFaults),
                         [](const ::testing::TestParamInfo<ImportFault>& param) { return param.param.name; });
