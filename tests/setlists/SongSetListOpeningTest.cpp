#include "commands/MenuTables.h"
#include "device/DeviceTestFixture.h"
#include "setlists/songs/SongSetListDlg.h"

namespace songsopening
{
// The dialog over the device model of the emulated Kestrel, as the editor builds it.
class SongSetListOpening : public devicetest::DeviceModelFixture
{
protected:
    SongSetListOpening()
    {
        setlists::SongDialogLinks links;
        links.device = manager.get();
        links.effects = &effects;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        links.setlistsMenu = commands::SetlistMenuTable;
        links.songsMenu = commands::SongsMenuTable;
        links.songMenu = commands::SongMenuTable;
        links.sectionMenu = commands::SectionMenuTable;
        dialog = std::make_unique<setlists::SongSetListDlg>(links);
    }
    ~SongSetListOpening() override
    {
        dialog.reset();
        manager->StopThreads();
    }

    bool Refreshing() const { return manager->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES); }

    std::unique_ptr<setlists::SongSetListDlg> dialog;
};
}

using songsopening::SongSetListOpening;

// The sections' preset choices need the device's preset names: opening the dialog starts "Refresh Preset Names"
// while the list is incomplete, never before the firmware is known, and not again once the names are all there.
TEST_F(SongSetListOpening, OpeningRefreshesMissingPresetNames)
{
    dialog->Open();
    EXPECT_FALSE(Refreshing()) << "the preset count needs the firmware version";
    dialog->Close();

    ASSERT_TRUE(Identify());
    dialog->Open();
    EXPECT_TRUE(Refreshing());
    dialog->Close();
    dialog->Open();
    EXPECT_TRUE(Refreshing()) << "a second opening leaves the running refresh alone";
    ASSERT_TRUE(RunToEnd(device::OP_REFRESH_PRESET_NAMES));
    juce::StringArray names;
    manager->GetPresetNames(names, false);
    EXPECT_FALSE(names.isEmpty());
    dialog->Close();

    dialog->Open();
    EXPECT_FALSE(Refreshing()) << "every name is there";
}
