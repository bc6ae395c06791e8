/*
 * Runs the overlay in which songs and setlists are edited on the device. The constructor registers
 * the reply handlers and wires the widgets; an edit then goes out as a write followed by a request
 * for the same id, and the reply brings the value back to what is shown. Ids for names and slots
 * are worked out from the mirror, which holds what was last read. Longer work goes to a single
 * worker thread through StartJob, and no second job starts while m_worker is set.
 */
#include "setlists/songs/SongSetListDlg.h"
#include "appui/PanelCommContext.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/BlockCounterSupport.h"

namespace setlists
{
// Members are built in the order of their declaration, so the conversation, the services and the
// worker pointer exist before m_files receives callbacks that use them.
SongSetListDlg::SongSetListDlg(const SongDialogLinks& links)
    : m_conversation(appui::CommContextOf(links)), m_services(links), m_skin(ReadSongDialogSkin(links.skin)),
      m_watched(device::CounterSupportOf(links.device), links.clock != nullptr ? *links.clock : app::Clock::System()),
      m_files({ Prompts(), *this, links.settings,
                [this](SongSetListThread::JOB job, const std::function<void(SongSetListThread&)>& prepare) {
                    return StartJob(job, prepare);
                },
                [this] { return DeviceFacts(); } })
{
    // The handlers hold a bare this, which works because the conversation is a member and goes
    // away with the dialog.
    m_conversation.Replies().value.Register([this](const comm::ParamValueEntry& entry) { ShowStoreText(entry); });
    m_conversation.Replies().getInteger.Register([this](const comm::ParamValueEntry& entry) { ShowStoreIndex(entry); });
    m_conversation.Replies().presetSummary.Register(
        [this](const comm::CommandRecord& record) { TakePresetSummary(record); });
    setComponentID("songs.dialog");
    setBounds(0, 0, kWidth, kHeight);
    // The dialog takes no keyboard focus until Open allows it; Close withdraws it again.
    setWantsKeyboardFocus(false);
    m_songsModel.colours = m_skin.colours;
    m_setListModel.colours = m_skin.colours;
    m_widgets.Build(m_songsModel, m_setListModel, *this, m_services.skin, m_services.clock, Prompts(),
                    m_services.settings);
    // Comes after Build, since it reaches for the widgets to set their callbacks.
    WireWidgets();
    m_watched.Add(static_cast<std::uint16_t>(kStoreEffectId));
    m_conversation.SetBlockValueQueries(&m_watchedQueries);
}

SongSetListDlg::~SongSetListDlg()
{
    // The job is asked to end and given a second; the worker's own destructor then waits for whatever is left.
    if (m_worker != nullptr)
        m_worker->Stop(1000);
    // Released here while all members still exist. Left to the implicit destruction, the members
    // declared after m_worker, such as the widgets and m_files, would be gone before the thread
    // had ended.
    m_worker.reset();
}

// What the widgets do: each edit goes to the device, each menu arrow opens its menu.
void SongSetListDlg::WireWidgets()
{
    auto& w = m_widgets;
    w.GetCloseButton().onClick = [this] { Close(); };
    w.GetHelpLink().onClick = [this] {
        if (m_services.launcher != nullptr)
            m_services.launcher->OpenUrl(m_services.helpPage);
    };
    w.GetSetlistsArrow().onClick = [this] { ShowSetlistsMenu(); };
    w.GetSetlistNumberField().onTextChange = [this] {
        // Text without a number reads as 0 and arrives as -1, which SelectSetlist ignores; "2"
        // selects setlist index 1.
        SelectSetlist(m_widgets.GetSetlistNumberField().getText().trim().getIntValue() - 1);
    };
    w.GetSetlistNumberArrow().onClick = [this] { ShowSetlistMenu(); };
    w.GetSetlistNameField().onTextChange = [this] { SendSetlistName(m_widgets.GetSetlistNameField().getText()); };
    for (int i = 0; i < kSetlistCount; ++i)
        w.GetActiveSetButton(i).onClick = [this, i] { SelectSetlist(i); };
    m_setListModel.onDeleteSlot = [this] { DeleteSlotSong(); };
    m_setListModel.onSlotMenu = [this](int) { ShowSlotMenu(); };
    m_setListModel.onPickSlot = [this] { PickSlotSong(); };
    w.GetSongsArrow().onClick = [this] { ShowSongsMenu(); };
    auto& search = w.GetSearchField();
    search.onTextChange = [this] { ApplySongFilter(); };
    search.onReturnKey = [this] {
        ApplySongFilter();
        m_widgets.GetSongsTable().grabKeyboardFocus();
    };
    // Escape in the search field does the same as Return: the filter stays and the focus moves to
    // the table.
    search.onEscapeKey = search.onReturnKey;
    m_songsModel.onSongSelected = [this](int song) { SelectSong(song); };
    w.GetSongArrow().onClick = [this] { ShowSongMenu(); };
    w.GetSongNumberField().onTextChange = [this] { GoToSongNumber(); };
    w.GetSongNameField().onTextChange = [this] { SendSongName(m_widgets.GetSongNameField().getText()); };
    // The section number is captured by value, so each row's callbacks keep their own after the
    // loop ends.
    for (int k = 0; k < kSectionCount; ++k)
    {
        auto& row = w.Section(k);
        row.test->onClick = [this, k] { TestSection(k); };
        row.arrow->onClick = [this, k] { ShowSectionMenu(k); };
        row.name->onTextChange = [this, k] { SendSectionName(k, m_widgets.GetSectionNameField(k).getText()); };
        row.preset->onClick = [this, k] { ChooseSectionPreset(k); };
        row.scene->onClick = [this, k] { ChooseSectionScene(k); };
    }
}

void SongSetListDlg::paint(juce::Graphics& g)
{
    if (!isVisible())
        return;
    g.fillAll(m_skin.overlay);
    g.setColour(m_skin.panel);
    g.fillRoundedRectangle(m_skin.content, 6.0f);
}

// The unscaled bounds are taken on the first call and then kept. With apply false that is all that
// happens, and the transform stays as it was.
void SongSetListDlg::ApplyScale(bool apply)
{
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
}

bool SongSetListDlg::keyPressed(const juce::KeyPress& key)
{
    // A key that is not handled returns false so that JUCE can offer it to the parent components.
    if (key != juce::KeyPress::escapeKey)
        return false;
    Close();
    return true;
}

void SongSetListDlg::Open()
{
    // Set at each opening, because the connected model may differ from the last time; DeviceFacts
    // also falls back on this value.
    if (m_services.device != nullptr)
        m_conversation.GetCodec().model = m_services.device->GetModelId();
    setVisible(true);
    toFront(false);
    setWantsKeyboardFocus(true);
    // Only a table without a selection gets row 0, so opening the dialog again keeps the song
    // chosen before.
    if (m_widgets.GetSongsTable().getSelectedRow(0) < 0)
        m_widgets.GetSongsTable().selectRow(0);
    RefreshPresetNamesIfMissing();
    // JUCE expects a component to be on screen when it grabs the focus; setVisible alone does not
    // ensure that while a parent is hidden.
    if (isShowing())
        grabKeyboardFocus();
}

// Hides the dialog but leaves a running job alone; only the destructor here stops the worker.
void SongSetListDlg::Close()
{
    m_widgets.GetSongPicker().Close();
    setVisible(false);
    setWantsKeyboardFocus(false);
}

juce::uint32 SongSetListDlg::NowMs() const
{
    const auto& clock = m_services.clock != nullptr ? *m_services.clock : app::Clock::System();
    return static_cast<juce::uint32>(clock.NowMs());
}

// The id has to fit in 16 bits, as the cast would cut a larger one down to another parameter. The
// value travels as a float, which is exact for whole numbers up to 16777216. The request for the
// same id must follow the write, or it could bring back the old value. The mirror is not touched
// here.
void SongSetListDlg::SetValue(juce::uint32 id, juce::int32 value)
{
    jassert(id <= 0xFFFF);
    m_conversation.SetParameter(
        { static_cast<juce::uint16>(kStoreEffectId), static_cast<juce::uint16>(id), 9, static_cast<float>(value) },
        false, nullptr);
    m_conversation.SendCommand27(kStoreEffectId, id);
}

void SongSetListDlg::SelectSetlist(int setlist)
{
    // An entry outside 1 to 4 (an empty one included) would write a setlist the device does not have.
    if (setlist < 0 || setlist >= kSetlistCount)
        return;
    SetValue(kActiveSetlistId, setlist);
}

// Puts the choice into the mirror as if the device had replied with it; nothing is sent from here.
void SongSetListDlg::SelectSong(int song)
{
    auto& current = m_mirror.songEditor[SongSetListMirror::kCurrentSong];
    // The song chosen again before the next read (each letter typed into the search picks the first match anew) is
    // no new choice: taken twice, the choice would look unchanged to that read, which would then leave the song
    // shown with the sections of the one before.
    if (current.replyCount > 0 && current.value == song)
        return;
    current.TakeReply(song);
}

void SongSetListDlg::ApplySongFilter()
{
    m_songsModel.SetFilter(m_widgets.GetSearchField().getText().trim());
    // The table has to count its rows anew before the selection is read below, since a shorter
    // list can drop the selected row.
    m_widgets.GetSongsTable().updateContent();
    m_widgets.GetSongsTable().repaint();
    // The same row can now stand for another song: with row 0 selected, a search may turn it from
    // song 0 into song 11. The table sees no change of selection then, so the song is chosen
    // directly.
    const int row = m_widgets.GetSongsTable().getSelectedRow(0);
    if (row < 0)
        m_widgets.GetSongsTable().selectRow(0);
    else if (row < m_songsModel.getNumRows())
        SelectSong(m_songsModel.SongOfRow(row));
}

void SongSetListDlg::GoToSongNumber()
{
    // Empty or non-numeric text reads as 0 and is raised to 1, while 500 is lowered to 128; the
    // row is one less than the number.
    const int number = juce::jlimit(1, kSongCount, m_widgets.GetSongNumberField().getText().trim().getIntValue());
    m_widgets.GetSongsTable().selectRow(number - 1);
}

// Nothing is sent without a current song, because the id is worked out from its number. The name
// is reduced to what the device can store, and the second command asks for it back, so the text
// shown may differ from the text typed.
void SongSetListDlg::SendSongName(const juce::String& name)
{
    if (!m_mirror.HasCurrentSong())
        return;
    const auto id = SongNameId(m_mirror.CurrentSong());
    m_conversation.SendNameCommand(kStoreEffectId, id, StorableName(name));
    m_conversation.SendCommand26(kStoreEffectId, id);
}

void SongSetListDlg::SendSectionName(int section, const juce::String& name)
{
    // Without a selected song there is no section to name.
    if (!m_mirror.HasCurrentSong() || section < 0 || section >= kSectionCount)
        return;
    const auto id = SectionNameId(m_mirror.CurrentSong(), section);
    m_conversation.SendNameCommand(kStoreEffectId, id, StorableName(name));
    m_conversation.SendCommand26(kStoreEffectId, id);
}

void SongSetListDlg::SendSetlistName(const juce::String& name)
{
    // The name goes to the setlist the mirror holds as active. SelectSetlist only writes to the
    // device, so the mirror follows once the reply has come.
    const auto id = SetlistNameId(m_mirror.ActiveSetlist());
    m_conversation.SendNameCommand(kStoreEffectId, id, StorableName(name));
    m_conversation.SendCommand26(kStoreEffectId, id);
}

void SongSetListDlg::DeleteSlotSong()
{
    const int row = m_widgets.GetSetListTable().getSelectedRow(0);
    if (row < 0)
        return;
    // StartJob runs this lambda before it returns, so the setlist and slot are those of the moment
    // of the request. While another job holds the worker, StartJob returns false and the request
    // is dropped.
    StartJob(SongSetListThread::JOB_DELETE_SLOT, [this, row](SongSetListThread& worker) {
        worker.setlist = m_mirror.ActiveSetlist();
        worker.slot = row;
    });
}

void SongSetListDlg::WriteSlots(const std::vector<SlotWrite>& writes)
{
    // Read once, so that all the writes of one drop or move land in the same setlist.
    const int setlist = m_mirror.ActiveSetlist();
    for (const auto& [slot, value] : writes)
        SetValue(SlotId(setlist, slot), value);
}

SlotValues SongSetListDlg::ShownSlots() const
{
    SlotValues slots {};
    for (int i = 0; i < kSlotCount; ++i)
        slots[static_cast<size_t>(i)] = m_mirror.SlotValue(i);
    return slots;
}

void SongSetListDlg::SongDropped(int dropState, int row)
{
    const int selected = m_widgets.GetSongsTable().getSelectedRow(0);
    if (selected < 0)
        return;
    // With a filter on, the row is not the song's number, so SongOfRow translates it. Slots count
    // songs from 1: song 11 is written as 12.
    WriteSlots(SongDropWrites(ShownSlots(), dropState, row, m_songsModel.SongOfRow(selected) + 1));
}

void SongSetListDlg::SlotMoved(int dropState, int sourceRow, int row)
{
    // The writes are worked out from one copy of the slots, so none of them depends on a value
    // already changed by another.
    WriteSlots(SlotMoveWrites(ShownSlots(), dropState, sourceRow, row));
}

device::WorkerLinks SongSetListDlg::WorkerLinksOf() const
{
    device::WorkerLinks links;
    links.engine = m_services.engine;
    links.effects = m_services.effects;
    links.deviceModel = m_services.device;
    links.clock = m_services.clock;
    return links;
}

// Used for the worker and for the heading of exported files. The device's own model id replaces
// the one in its firmware record; a model of 0 counts as unknown and is filled from the codec,
// which Open set.
comm::FirmwareVersionInfo SongSetListDlg::DeviceFacts() const
{
    comm::FirmwareVersionInfo facts;
    if (m_services.device != nullptr)
    {
        facts = m_services.device->Identity().firmware;
        facts.model = m_services.device->GetModelId();
    }
    if (facts.model == 0)
        facts.model = m_conversation.GetCodec().model;
    return facts;
}

bool SongSetListDlg::StartJob(SongSetListThread::JOB job, const std::function<void(SongSetListThread&)>& prepare)
{
    // The pointer itself is the busy flag, not the thread's state: a job that has ended still
    // blocks the next one until its worker is released.
    if (m_worker != nullptr)
        return false;
    m_worker = std::make_unique<SongSetListThread>(WorkerLinksOf(), DeviceFacts());
    // Runs on the caller's thread before Start, so the worker's fields are complete when the
    // thread first reads them and need no lock. An empty function is allowed for jobs without
    // fields.
    if (prepare)
        prepare(*m_worker);
    m_worker->Start(job);
    return true;
}
}
