#pragma once
#include "app/GlobalConfiguration.h"
#include "app/Launcher.h"
#include "appui/PanelServices.h"
#include "controls/menus/MenuItemDef.h"
#include "comm/engine/DeviceConversation.h"
#include "device/undo/BlockValueQueryLink.h"
#include "effects/BlockSetCnt.h"
#include "setlists/songs/MenuArrow.h"
#include "setlists/songs/PresetSummary.h"
#include "setlists/songs/SongClipboards.h"
#include "setlists/songs/SongDialogWidgets.h"
#include "setlists/songs/SongFileTransfer.h"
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
    juce::String helpPage { "https://www.quillon.example/corvane/manual/songs-and-setlists" };
};

// The overlay in which the player edits the device's songs (names, six sections of preset and scene) and its four
// setlists of 32 slots. It keeps no store of its own: every edit is written to the device and read back, and the
// heartbeat's update re-reads what the device reports changed. Message thread only.
class SongSetListDlg : public juce::Component,
                       public juce::ChangeListener,
                       public juce::DragAndDropContainer,
                       public skin::LUMResizableComponent,
                       public SetListTable::Listener
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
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

    // The title menus and what they start.
    void ShowSetlistsMenu();
    void ShowSongsMenu();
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
    const PresetSummary& GetSummary(int preset) const
    {
        jassert(static_cast<size_t>(preset) < m_summaries.size());
        return m_summaries[static_cast<size_t>(preset)];
    }

    // --- SetListTable::Listener ---
    void SongDropped(int dropState, int row) override;
    void SlotMoved(int dropState, int sourceRow, int row) override;

    // The song picker's answer.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ApplyScale(bool apply) override;

    const SongSetListMirror& GetMirror() const { return m_mirror; }
    const SetListModel& GetSetListModel() const { return m_setListModel; }
    // The parts the dialog is made of: its widgets, its files and its clipboards.
    SongDialogWidgets& Widgets() { return m_widgets; }
    SongFileTransfer& Files() { return m_files; }
    const SongClipboards& Clipboards() const { return m_clipboards; }

private:
    // The replies of the store's reads: a name or value with its text, and a value read by its index.
    void ShowStoreText(const comm::ParamValueEntry& entry);
    void ShowStoreIndex(const comm::ParamValueEntry& entry);
    // A preset's information record (its scene names) is kept for the sections that show the preset.
    void TakePresetSummary(const comm::CommandRecord& record);
    // What the picker is open for: a song for the selected slot, or a preset for a section.
    enum class PickerUse
    {
        SlotSong,
        SectionPreset
    };

    void WireWidgets();
    void ShowPicker(std::vector<SLC_ITEM>& items, int current, const juce::String& prompt, PickerUse use);
    void SetSectionValue(juce::uint32 (*idOf)(int song, int section), int section, int value);
    int PresetCount() const;
    int PresetNumberBase() const;
    juce::StringArray PresetNames() const;
    void SetValue(juce::uint32 id, juce::int32 value);
    void WriteSlots(const std::vector<SlotWrite>& writes);
    // The slot values of the active setlist as last read.
    SlotValues ShownSlots() const;
    void Poll(juce::uint32 nowMs);
    void ShowMirror();
    void FollowWorker();
    bool IsEffectOneChanged() const;
    juce::uint32 NowMs() const;
    device::WorkerLinks WorkerLinksOf() const;
    comm::FirmwareVersionInfo DeviceFacts() const;
    app::UiPrompts& Prompts() const;
    void TakeWorkerResults(SongSetListThread& worker);
    void RequestSummary(int preset);
    void SendFireAndForget(juce::uint32 command, juce::uint32 arg2, juce::uint32 arg3);
    juce::String SceneNameText(int preset, int scene) const;

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    SongDialogLinks m_services;
    // Where each widget sits, from the skin's "SongSetListDlg" section.
    SongDialogSkin m_skin;
    SongClipboards m_clipboards;
    std::array<PresetSummary, kPresetSummaryCount> m_summaries;
    SongSetListMirror m_mirror;
    effects::BlockSetCnt m_watched;
    device::BlockValueQueryLink m_watchedQueries { m_watched };
    juce::uint32 m_lastPollMs = 0;
    std::unique_ptr<SongSetListThread> m_worker;

    SongsModel m_songsModel;
    SetListModel m_setListModel;
    SongDialogWidgets m_widgets { *this, m_skin };
    SongFileTransfer m_files;
    PickerUse m_pickerUse = PickerUse::SlotSong;
    int m_pickerSection = -1;
};
}
