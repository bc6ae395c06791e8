/*
 * Keeps the dialog in step with the device at each heartbeat. UpdateFromDevice polls when due,
 * paints the mirror, follows the worker and passes finished exports to the save chooser. Poll uses
 * change counters to decide what to ask for. The replies come in later through ShowStoreIndex for
 * numbers and ShowStoreText for names, which update the mirror and the table models, and
 * ShowMirror puts the mirrored values into the fields at a later heartbeat.
 */
#include "setlists/songs/SongSetListDlg.h"
#include "setlists/songs/SectionChoices.h"

namespace setlists
{
namespace
{
// The device's scene override: above 0, the scene a section without its own scene recalls.
constexpr juce::uint32 kSceneOverrideParamId = 105;
}

void SongSetListDlg::UpdateFromDevice(juce::uint32 nowMs, juce::uint32 intervalMs, bool queueGatePasses)
{
    // The unsigned difference stays right when the millisecond counter wraps: from 0xFFFFFFF0 to
    // 0x10 is 32 ms. An interval of 0 turns polling off, and so does a worker until FollowWorker
    // has released it.
    if (isVisible() && m_worker == nullptr && intervalMs != 0 && nowMs - m_lastPollMs > intervalMs && queueGatePasses)
    {
        m_lastPollMs = nowMs;
        Poll(nowMs);
    }
    if (isVisible())
        ShowMirror();
    FollowWorker();
    // The save chooser is modal: it opens after this heartbeat, never inside it.
    if (m_files.IsSongsExportReady() || m_files.IsSetlistsExportReady())
        juce::MessageManager::callAsync([dialog = juce::Component::SafePointer<SongSetListDlg>(this)] {
            // The dialog may be deleted before the message loop gets here; the SafePointer is then
            // null.
            if (dialog != nullptr)
                dialog->m_files.SaveReadyExports();
        });
    m_conversation.PollTransactions();
}

// True when the store's change counter has moved since the last MarkAllSeen. If the store is not
// among the watched entries, this reports no change.
bool SongSetListDlg::IsEffectOneChanged() const
{
    for (const auto& entry : m_watched.GetEntries())
        if (entry.id == kStoreEffectId)
            return entry.seenCount != entry.currentCount;
    return false;
}

void SongSetListDlg::Poll(juce::uint32 nowMs)
{
    // Must be read before MarkAllSeen below, which makes the counters equal again.
    const bool changed = IsEffectOneChanged();
    auto& active = m_mirror.setlistBlock[SongSetListMirror::kActiveSetlist];
    auto& current = m_mirror.songEditor[SongSetListMirror::kCurrentSong];
    if (changed)
    {
        // Names are asked for with command 26 and numbers with command 27. A moved counter doesn't
        // tell which value changed, so the override, the song names, the active setlist and the
        // setlist names are all read again.
        m_conversation.SendCommand27(kStoreEffectId, kSceneOverrideParamId);
        m_mirror.sceneOverride.MarkRequested(nowMs);
        for (int song = 0; song < kSongCount; ++song)
        {
            m_conversation.SendCommand26(kStoreEffectId, SongNameId(song));
            m_mirror.songNames[static_cast<size_t>(song)].MarkRequested(nowMs);
        }
        m_conversation.SendCommand27(kStoreEffectId, kActiveSetlistId);
        active.MarkRequested(nowMs);
        for (int setlist = 0; setlist < kSetlistCount; ++setlist)
        {
            m_conversation.SendCommand26(kStoreEffectId, SetlistNameId(setlist));
            m_mirror.setlistBlock[SongSetListMirror::kFirstSetlistName + static_cast<size_t>(setlist)].MarkRequested(
                nowMs);
        }
    }
    // Slots depend on which setlist is active, so a first or changed value calls for them even
    // when the store itself has not changed. The reply to the request above is not in yet: the ids
    // use the value known now, and a different one leads to another slot read at a later poll.
    if (changed || active.IsFirst() || active.IsChanged())
        for (int k = 0; k < kSlotCount; ++k)
        {
            m_conversation.SendCommand27(kStoreEffectId, SlotId(static_cast<int>(active.value), k));
            m_mirror.setlistBlock[SongSetListMirror::kFirstSlot + static_cast<size_t>(k)].MarkRequested(nowMs);
        }
    // The current song's sections follow the same rule. With no song (-1) no section id is formed.
    if ((changed || current.IsFirst() || current.IsChanged()) && m_mirror.HasCurrentSong())
    {
        const int song = m_mirror.CurrentSong();
        for (int k = 0; k < kSectionCount; ++k)
        {
            const auto index = static_cast<size_t>(k);
            m_conversation.SendCommand26(kStoreEffectId, SectionNameId(song, k));
            m_mirror.songEditor[SongSetListMirror::kFirstSectionName + index].MarkRequested(nowMs);
            m_conversation.SendCommand27(kStoreEffectId, SectionPresetId(song, k));
            m_mirror.songEditor[SongSetListMirror::kFirstSectionPreset + index].MarkRequested(nowMs);
            m_conversation.SendCommand27(kStoreEffectId, SectionSceneId(song, k));
            m_mirror.songEditor[SongSetListMirror::kFirstSectionScene + index].MarkRequested(nowMs);
        }
    }
    // Has to follow the checks above: making previousValue equal to value first would hide a
    // change from them. Afterwards the same value does not call for its slots or sections again.
    for (auto* tracked : { &active, &current })
    {
        tracked->previousValue = tracked->value;
        tracked->text.clear();
        tracked->secondText.clear();
        tracked->pending = false;
        tracked->replyCount = 0;
    }
    // Every change counter now counts as seen; the next counters are asked for.
    m_watched.MarkAllSeen();
    m_conversation.QueryBlockValues();
}

// Fields being edited are left alone, so a heartbeat can't overwrite what the user is typing.
// dontSendNotification keeps these updates from reaching the listeners as if the user had made
// them.
void SongSetListDlg::ShowMirror()
{
    const int active = m_mirror.ActiveSetlist();
    for (int i = 0; i < kSetlistCount; ++i)
        m_widgets.GetActiveSetButton(i).setToggleState(i == active, juce::dontSendNotification);
    if (!m_widgets.GetSetlistNumberField().isBeingEdited())
        m_widgets.GetSetlistNumberField().setText(juce::String(active + 1), juce::dontSendNotification);
    if (!m_widgets.GetSetlistNameField().isBeingEdited())
        m_widgets.GetSetlistNameField().setText(
            m_mirror.setlistBlock[SongSetListMirror::kFirstSetlistName + static_cast<size_t>(active)].text,
            juce::dontSendNotification);
    const bool hasSong = m_mirror.HasCurrentSong();
    m_widgets.EnableSongControls(hasSong);
    // The song fields keep their earlier text, though their controls are disabled.
    if (!hasSong)
        return;
    const int song = m_mirror.CurrentSong();
    const auto presetNames = PresetNames();
    m_widgets.GetSongNumberField().setText(SongsModel::NumberText(song), juce::dontSendNotification);
    if (!m_widgets.GetSongNameField().isBeingEdited())
        m_widgets.GetSongNameField().setText(m_songsModel.GetSongText(song).trim(), juce::dontSendNotification);
    for (int k = 0; k < kSectionCount; ++k)
    {
        const auto index = static_cast<size_t>(k);
        auto& row = m_widgets.Section(k);
        if (!row.name->isBeingEdited())
            row.name->setText(m_mirror.songEditor[SongSetListMirror::kFirstSectionName + index].text,
                              juce::dontSendNotification);
        const int preset = m_mirror.songEditor[SongSetListMirror::kFirstSectionPreset + index].value;
        const int scene = m_mirror.songEditor[SongSetListMirror::kFirstSectionScene + index].value;
        row.preset->setText(SectionPresetText(preset, PresetCount(), PresetNumberBase()), juce::dontSendNotification);
        // The name list is 0-based and may be shorter than the preset count, for instance before
        // the names are read. Preset 3 shows presetNames[2], and a preset beyond the list shows an
        // empty name.
        row.presetName->setText(preset >= 1 && preset <= presetNames.size() ? presetNames[preset - 1].trim()
                                                                            : juce::String(),
                                juce::dontSendNotification);
        row.scene->setText(SectionSceneText(scene), juce::dontSendNotification);
        row.sceneName->setText(SceneNameText(preset, scene), juce::dontSendNotification);
    }
}

// Called at each heartbeat: shows progress while the thread runs, and at the first heartbeat after
// its end takes the results and frees the worker.
void SongSetListDlg::FollowWorker()
{
    if (m_worker == nullptr)
        return;
    const auto job = m_worker->jobCode;
    if (m_worker->isThreadRunning())
    {
        // While running, deleting a slot and clearing all songs pass false and so hold the
        // controls disabled; other jobs pass true.
        m_widgets.SetControlsEnabled(job != SongSetListThread::JOB_DELETE_SLOT
                                         && job != SongSetListThread::JOB_CLEAR_ALL_SONGS,
                                     m_mirror.HasCurrentSong());
        m_widgets.GetProgressBar().SetText(m_worker->GetProgressText());
        m_widgets.GetProgressBar().setVisible(true);
        return;
    }
    // The worker leaves m_worker before its results are taken. TakeWorkerResults may show a
    // message, and a heartbeat during it then finds no worker and can't take the same results
    // twice.
    auto ended = std::move(m_worker);
    TakeWorkerResults(*ended);
    ended.reset();
    m_widgets.SetControlsEnabled(true, m_mirror.HasCurrentSong());
    m_widgets.GetProgressBar().setVisible(false);
}

void SongSetListDlg::ShowStoreIndex(const comm::ParamValueEntry& entry)
{
    if (entry.effectId != kStoreEffectId)
        return;
    const auto value = static_cast<juce::int32>(entry.integerValue);
    // Handled ahead of LocateStoreId, because the address kinds below have no case for the
    // override.
    if (entry.parameterId == kSceneOverrideParamId)
    {
        m_mirror.sceneOverride.TakeReply(value);
        return;
    }
    const auto at = LocateStoreId(entry.parameterId);
    using Kind = StoreAddress::Kind;
    switch (at.kind)
    {
        case Kind::ActiveSetlist: m_mirror.setlistBlock[SongSetListMirror::kActiveSetlist].TakeReply(value); break;
        case Kind::Slot:
        {
            // Replies for any setlist land on the shown slots: only the active setlist's are asked for.
            m_mirror.setlistBlock[SongSetListMirror::kFirstSlot + static_cast<size_t>(at.slot)].TakeReply(value);
            // Slot values are 1-based: 7 shows the name of song index 6, and 0 empties the row. A
            // value outside the songs leaves the row's text as it was.
            if (value == 0)
                m_setListModel.SetSlotText(at.slot, {});
            else if (value >= 1 && value <= kSongCount)
                m_setListModel.SetSlotText(at.slot, m_songsModel.GetSongText(value - 1));
            m_widgets.GetSetListTable().repaintRow(at.slot);
            break;
        }
        case Kind::SectionPreset:
            m_mirror.songEditor[SongSetListMirror::kFirstSectionPreset + static_cast<size_t>(at.section)].TakeReply(
                value);
            // The scene names shown beside a section come from its preset's summary, so a new
            // preset value also asks for that summary. Value 12 requests index 11.
            if (value >= 1 && value <= kPresetSummaryCount)
                RequestSummary(value - 1);
            break;
        case Kind::SectionScene:
            m_mirror.songEditor[SongSetListMirror::kFirstSectionScene + static_cast<size_t>(at.section)].TakeReply(
                value);
            break;
        // Names arrive as text and are taken in ShowStoreText.
        case Kind::None:
        case Kind::SongName:
        case Kind::SectionName:
        case Kind::SetlistName: break;
    }
}

void SongSetListDlg::ShowStoreText(const comm::ParamValueEntry& entry)
{
    if (entry.effectId != kStoreEffectId)
        return;
    const auto at = LocateStoreId(entry.parameterId);
    using Kind = StoreAddress::Kind;
    switch (at.kind)
    {
        case Kind::SetlistName:
        {
            auto& name = m_mirror.setlistBlock[SongSetListMirror::kFirstSetlistName + static_cast<size_t>(at.setlist)];
            name.text = entry.text;
            name.pending = false;
            break;
        }
        case Kind::SongName:
        {
            auto& name = m_mirror.songNames[static_cast<size_t>(at.song)];
            name.text = entry.text;
            name.pending = false;
            // The name is kept in the mirror and in the songs model; the slots and the song name
            // field read it from the model, so both must be updated.
            m_songsModel.SetSongText(at.song, entry.text);
            m_widgets.GetSongsTable().updateContent();
            m_widgets.GetSongsTable().repaint();
            // Slots showing this song follow its new name.
            for (int slot = 0; slot < kSlotCount; ++slot)
                if (m_mirror.SlotValue(slot) == at.song + 1)
                {
                    // Slots hold song numbers from 1, so a new name for song index 6 reaches the
                    // slots with value 7.
                    m_setListModel.SetSlotText(slot, entry.text);
                    m_widgets.GetSetListTable().repaintRow(slot);
                }
            break;
        }
        case Kind::SectionName:
        {
            // The section alone picks the entry, since the mirror has room for one song's
            // sections, and Poll asks for those of the current song.
            auto& name = m_mirror.songEditor[SongSetListMirror::kFirstSectionName + static_cast<size_t>(at.section)];
            name.text = entry.text;
            name.pending = false;
            break;
        }
        case Kind::None:
        case Kind::SectionPreset:
        case Kind::SectionScene:
        case Kind::Slot:
        case Kind::ActiveSetlist: break;
    }
}
}
