#include "emulator/EmulatorEngineFixture.h"
#include "app/UiPrompts.h"
#include "commands/MenuTables.h"
#include "setlists/songs/SongSetListDlg.h"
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
        second = std::make_unique<comm::MidiProcessing>(backend, clock, emutest::MatchWithWireRules);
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
        auto dialog = std::make_unique<SongSetListDlg>(links);
        dialog->GetCodec().model = 16;
        return dialog;
    }

    // Heartbeats until the dialog's job has ended and been picked up (bounded, real time).
    static bool FinishJob(SongSetListDlg& dialog)
    {
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while (dialog.IsJobRunning() && juce::Time::getMillisecondCounter() < end)
        {
            dialog.UpdateFromDevice(0, 0, false);
            juce::Thread::yield();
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
    ASSERT_TRUE(source->IsSongsExportReady());
    prompts.fileAnswers = { temp.child("Gig") };
    source->SaveReadyExports();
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
    ASSERT_TRUE(source->IsSetlistsExportReady());
    prompts.fileAnswers = { temp.child("all.lum-setlist") };
    source->SaveReadyExports();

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
    EXPECT_FALSE(dialog->IsSongsExportReady());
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
