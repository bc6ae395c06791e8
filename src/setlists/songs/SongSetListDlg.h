#pragma once
#include "app/GlobalConfiguration.h"
#include "app/Launcher.h"
#include "appui/PanelServices.h"
#include "controls/menus/MenuItemDef.h"
#include "comm/engine/KvComponentComm.h"
#include "controls/graph/LUMProgressBar.h"
#include "device/undo/BlockValueQueryLink.h"
#include "effects/BlockSetCnt.h"
#include "picker/PickerWindow.h"
#include "setlists/songs/ChoiceField.h"
#include "setlists/songs/SongDialogSkin.h"
#include "setlists/songs/PresetSummary.h"
#include "setlists/songs/SetListTable.h"
#include "setlists/songs/SongSetListMirror.h"
#include "setlists/songs/SongSetListThread.h"
#include "setlists/songs/SongsModel.h"
#include "skin/LUMResizableComponent.h"
#include <memory>

namespace setlists
{
// What the dialog works with beyond the panel services: the settings that keep the export and import folders
// (none: the documents folder, not remembered) and the rows of its two title menus.
struct SongDialogLinks : appui::PanelServices
{
    app::GlobalConfiguration* settings = nullptr;
    const controls::MenuItemDef* setlistsMenu = nullptr;
    const controls::MenuItemDef* songsMenu = nullptr;
    const controls::MenuItemDef* songMenu = nullptr;
    const controls::MenuItemDef* sectionMenu = nullptr;
    // Opens the help link's page; the system's launcher when null.
    app::Launcher* launcher = nullptr;
    juce::String helpPage { "https://www.quillon.example/corvane/manual/songs-and-setlists" };
};

// The arrow beside a title that opens its menu, drawn as a path.
class MenuArrow : public juce::Component
{
public:
    void paint(juce::Graphics& g) override;
    void mouseUp(const juce::MouseEvent& e) override;
    std::function<void()> onClick;
    // The arrow's fill: dark on the song dialog's light fields; dark panels set a light one.
    juce::Colour colour { 0xFF303030 };
};

// The overlay in which the player edits the device's songs (names, six sections of preset and scene) and its four
// setlists of 32 slots. It keeps no store of its own: every edit is written to the device and read back, and the
// heartbeat's update re-reads what the device reports changed. Message thread only.
class SongSetListDlg : public juce::Component,
                       public juce::ChangeListener,
                       public juce::DragAndDropContainer,
                       public skin::LUMResizableComponent,
                       public comm::KvComponentComm,
                       public SetListTable::Listener
{
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 932;

    explicit SongSetListDlg(const SongDialogLinks& links);
    ~SongSetListDlg() override;

    // Shows the dialog for the connected device, with a song selected, and takes the keyboard focus.
    void Open();
    void Close();

    // One heartbeat: re-reads changed values while shown and idle (at most once per intervalMs, and only when the
    // engine's queue gate passes), shows them, follows the worker and processes the replies.
    void UpdateFromDevice(juce::uint32 nowMs, juce::uint32 intervalMs, bool queueGatePasses);

    // Starts a job unless one runs; the fields are set by prepare before the thread starts.
    bool StartJob(SongSetListThread::JOB job, const std::function<void(SongSetListThread&)>& prepare = {});
    bool IsJobRunning() const { return m_worker != nullptr; }

    void SelectSetlist(int setlist);
    void SelectSong(int song);
    void SendSongName(const juce::String& name);
    void SendSectionName(int section, const juce::String& name);
    void SendSetlistName(const juce::String& name);
    void DeleteSlotSong();
    // The selected slot's menu (Delete, Select Song...), the song picker for it, and the song it then holds.
    void ShowSlotMenu();
    void PickSlotSong();
    void SetSlotSong(int value);
    // The chooser of the active setlist, one item per setlist with its name, the active one ticked.
    void ShowSetlistMenu();
    // Shows only the songs whose names hold the search text (trimmed, any case); the selection follows.
    void ApplySongFilter();
    // Selects the row of the number typed in the song number field, limited to 1 to 128.
    void GoToSongNumber();
    juce::TextEditor& GetSearchField() { return *m_search; }
    juce::Label& GetSongNumberField() { return *m_songNumber; }

    // The title menus and what they start.
    void ShowSetlistsMenu();
    void ShowSongsMenu();
    void ImportSongs();
    void ImportSetlists();
    // Asks for a file and writes the export whose job has ended (message thread, never inside the heartbeat).
    void SaveReadyExports();
    bool IsSongsExportReady() const { return m_songsExportReady; }
    bool IsSetlistsExportReady() const { return m_setlistsExportReady; }
    bool IsSetlistClipboardValid() const { return m_setlistClipboardValid; }
    // The current song's menu, a section's menu and the test that recalls a section's preset and scene.
    void ShowSongMenu();
    void ShowSectionMenu(int section);
    void TestSection(int section);
    // A section's preset, chosen in the picker ("None" or a device preset), and its scene, chosen from a menu of
    // the preset's scenes; each is written to the device and read back.
    void ChooseSectionPreset(int section);
    void ChooseSectionScene(int section);
    // Asks the device for its preset names when the list it holds is not complete.
    void RefreshPresetNamesIfMissing();
    bool IsSongClipboardValid() const { return m_songClipboardValid; }
    const SONG_DATA& GetSongClipboard() const { return m_songClipboard; }
    const PresetSummary& GetSummary(int preset) const { return m_summaries[static_cast<size_t>(preset)]; }
    juce::TextButton& GetTestButton(int section) { return *m_sectionRows[static_cast<size_t>(section)].test; }
    ChoiceField& GetPresetChoice(int section) { return *m_sectionRows[static_cast<size_t>(section)].preset; }
    ChoiceField& GetSceneChoice(int section) { return *m_sectionRows[static_cast<size_t>(section)].scene; }
    juce::Label& GetPresetNameLabel(int section) { return *m_sectionRows[static_cast<size_t>(section)].presetName; }
    juce::Label& GetSceneNameLabel(int section) { return *m_sectionRows[static_cast<size_t>(section)].sceneName; }
    MenuArrow& GetSetlistsArrow() { return *m_setlistsArrow; }
    MenuArrow& GetSongsArrow() { return *m_songsArrow; }
    MenuArrow& GetSetlistNumberArrow() { return *m_setlistNumberArrow; }
    juce::Label& GetSetlistNumberField() { return *m_setlistNumber; }
    PickerWindow& GetSongPicker() { return *m_songPicker; }

    // --- SetListTable::Listener ---
    void SongDropped(int dropState, int row) override;
    void SlotMoved(int dropState, int sourceRow, int row) override;

    // --- replies ---
    void OnParamValue(const comm::ParamValueEntry& entry) override;
    void OnCommandReply27(const comm::ParamValueEntry& entry) override;
    void ProcessCommandReply(comm::SysExTransaction* transaction) override;

    // The song picker's answer.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ApplyScale(bool apply) override;

    const SongSetListMirror& GetMirror() const { return m_mirror; }
    juce::TableListBox& GetSongsTable() { return *m_songsTable; }
    SetListTable& GetSetListTable() { return *m_setListTable; }
    const SetListModel& GetSetListModel() const { return m_setListModel; }
    juce::TextButton& GetActiveSetButton(int index) { return *m_activeSetButtons[static_cast<size_t>(index)]; }
    juce::Label& GetSongNameField() { return *m_songName; }
    juce::Label& GetSectionNameField(int section) { return *m_sectionRows[static_cast<size_t>(section)].name; }
    juce::Label& GetSetlistNameField() { return *m_setlistName; }
    LUMProgressBar& GetProgressBar() { return *m_progressBar; }
    juce::TextButton& GetHelpLink() { return *m_helpLink; }

private:
    struct SectionRow
    {
        std::unique_ptr<juce::TextButton> test;
        std::unique_ptr<MenuArrow> arrow;
        std::unique_ptr<juce::Label> name;
        std::unique_ptr<ChoiceField> preset;
        std::unique_ptr<ChoiceField> scene;
        std::unique_ptr<juce::Label> presetName;
        std::unique_ptr<juce::Label> sceneName;
    };
    // What the picker is open for: a song for the selected slot, or a preset for a section.
    enum class PickerUse
    {
        SlotSong,
        SectionPreset
    };

    void BuildWidgets();
    void BuildSetlistArea();
    void BuildSongsArea();
    void BuildSectionsArea();
    std::unique_ptr<juce::Label> MakeLabel(const juce::String& text, juce::Rectangle<int> bounds, bool editable);
    void BuildSongPicker();
    std::unique_ptr<ChoiceField> MakeChoice(juce::Rectangle<int> bounds, std::function<void()> onClick);
    void ShowPicker(std::vector<SLC_ITEM>& items, int current, const juce::String& prompt, PickerUse use);
    void SetSectionValue(juce::uint32 (*idOf)(int song, int section), int section, int value);
    int PresetCount() const;
    int PresetNumberBase() const;
    juce::StringArray PresetNames() const;
    void SetValue(juce::uint32 id, juce::int32 value);
    void WriteSlots(const std::vector<SlotWrite>& writes);
    void Poll(juce::uint32 nowMs);
    void ShowMirror();
    void FollowWorker();
    void SetControlsEnabled(bool enabled);
    bool IsEffectOneChanged() const;
    juce::uint32 NowMs() const;
    device::WorkerLinks WorkerLinksOf() const;
    comm::FirmwareVersionInfo DeviceFacts() const;
    app::UiPrompts& Prompts() const;
    void TakeWorkerResults(SongSetListThread& worker);
    void RequestSummary(int preset);
    void SendFireAndForget(juce::uint32 command, juce::uint32 arg2, juce::uint32 arg3);
    juce::String SceneNameText(int preset, int scene) const;
    void SaveSongs();
    void SaveSetlists();
    // The folder of a setting made valid, and the setting after a choice; without settings the documents folder.
    juce::String FolderOf(juce::String app::GlobalConfiguration::*folder) const;
    void RememberFolder(juce::String app::GlobalConfiguration::*folder, const juce::File& chosen);

    SongDialogLinks m_services;
    // Where each widget sits, from the skin's "SongSetListDlg" section.
    SongDialogSkin m_skin;
    std::vector<SONG_DATA> m_songs;
    std::vector<SETLIST_DATA> m_setlists;
    bool m_songsExportReady = false;
    bool m_setlistsExportReady = false;
    bool m_setlistClipboardValid = false;
    bool m_songClipboardValid = false;
    SONG_DATA m_songClipboard;
    std::array<PresetSummary, kPresetSummaryCount> m_summaries;
    int m_setlistClipboardNumber = 0;
    SlotValues m_setlistClipboard {};
    SongSetListMirror m_mirror;
    effects::BlockSetCnt m_watched;
    device::BlockValueQueryLink m_watchedQueries { m_watched };
    juce::uint32 m_lastPollMs = 0;
    std::unique_ptr<SongSetListThread> m_worker;

    SongsModel m_songsModel;
    SetListModel m_setListModel;
    std::unique_ptr<juce::TextButton> m_closeButton;
    std::unique_ptr<juce::TextButton> m_helpLink;
    std::array<std::unique_ptr<juce::TextButton>, kSetlistCount> m_activeSetButtons;
    std::unique_ptr<juce::Label> m_setlistTitle;
    std::unique_ptr<MenuArrow> m_setlistsArrow;
    std::unique_ptr<MenuArrow> m_songsArrow;
    std::unique_ptr<juce::Label> m_setlistNumber;
    std::unique_ptr<MenuArrow> m_setlistNumberArrow;
    std::unique_ptr<juce::Label> m_setlistName;
    std::array<std::unique_ptr<juce::Label>, kSlotCount> m_slotNumbers;
    std::unique_ptr<SetListTable> m_setListTable;
    std::unique_ptr<juce::Label> m_songsTitle;
    std::unique_ptr<juce::TableListBox> m_songsTable;
    std::unique_ptr<juce::TextEditor> m_search;
    std::unique_ptr<juce::Label> m_sectionsTitle;
    std::unique_ptr<MenuArrow> m_songArrow;
    std::unique_ptr<juce::Label> m_songNumber;
    std::unique_ptr<juce::Label> m_songName;
    std::array<SectionRow, kSectionCount> m_sectionRows;
    std::unique_ptr<LUMProgressBar> m_progressBar;
    std::unique_ptr<PickerWindow> m_songPicker;
    PickerUse m_pickerUse = PickerUse::SlotSong;
    int m_pickerSection = -1;
    std::vector<std::unique_ptr<juce::Label>> m_dividers;
    juce::LookAndFeel_V3 m_tableLook;
};
}
