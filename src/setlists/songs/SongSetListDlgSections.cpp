/*
 * Runs the menus of the current song and its sections, tries a section out on the device and keeps
 * the preset summaries that supply scene names. Menu choices become worker jobs, whose lambdas
 * carry the song and section indices into the worker's fields. TestSection bypasses the worker and
 * sends its two commands directly. RequestSummary asks for a preset's summary, TakePresetSummary
 * stores the answer and SceneNameText reads it.
 */
#include "comm/wire/CommandEncoders.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/SysExFunction.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "setlists/songs/SongSetListDlg.h"

namespace setlists
{
namespace
{
constexpr int kClearSection = 5000;
// Copy and swap each own a run of ids, one per section: 5001 to 5006 copy, 5007 to 5012 swap. So
// 5003 copies to section index 2, and 5009 swaps with it.
constexpr int kCopyToFirstSection = 5001;
constexpr int kSwapWithFirstSection = 5007;
constexpr int kCopyPresetToAll = 5013;
constexpr int kClearSong = 5014;
constexpr int kCopySong = 5015;
constexpr int kPasteSong = 5016;

// Searches submenus too, and sets each item that carries the id instead of stopping at the first.
void EnableItem(juce::PopupMenu& menu, int id, bool enabled)
{
    for (juce::PopupMenu::MenuItemIterator it(menu, true); it.next();)
        if (it.getItem().itemID == id)
            it.getItem().isEnabled = enabled;
}
}

void SongSetListDlg::ShowSongMenu()
{
    if (m_services.songMenu == nullptr || !m_mirror.HasCurrentSong())
        return;
    // Fixed before the menu opens: the device may switch songs while it is up, and the job must
    // still reach the song it was opened for.
    const int song = m_mirror.CurrentSong();
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, m_services.songMenu, nullptr, {});
    EnableItem(menu, kPasteSong, m_clipboards.IsSongClipboardValid());
    menu.addSeparator();
    menu.addSectionHeader(m_clipboards.SongHeader());
    switch (Prompts().ShowMenu(menu, &m_widgets.GetSongArrow()))
    {
        case kClearSong:
            if (Prompts().AskOkCancel(app::UiPrompts::Icon::Question, "Corvane",
                                      "Are you sure you want to clear the current song?", "OK", "Cancel"))
                StartJob(SongSetListThread::JOB_CLEAR_SONG, [song](SongSetListThread& w) { w.song = song; });
            break;
        case kCopySong:
            StartJob(SongSetListThread::JOB_READ_SONG, [song](SongSetListThread& w) { w.song = song; });
            break;
        case kPasteSong:
            if (m_clipboards.IsSongClipboardValid())
                StartJob(SongSetListThread::JOB_WRITE_SONG, [this, song](SongSetListThread& w) {
                    // The lambda holds this, not a copy of the record, so the clipboard is read
                    // when the lambda runs.
                    w.song = song;
                    w.songRecord = m_clipboards.GetSongClipboard();
                });
            break;
        default: break;
    }
}

void SongSetListDlg::ShowSectionMenu(int section)
{
    // Without a song the section ids would belong to no song the player chose.
    if (m_services.sectionMenu == nullptr || section < 0 || section >= kSectionCount || !m_mirror.HasCurrentSong())
        return;
    const int song = m_mirror.CurrentSong();
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, m_services.sectionMenu, nullptr, {});
    // A section can't be copied to or swapped with itself. For section index 2 this greys out 5003
    // and 5009.
    EnableItem(menu, kCopyToFirstSection + section, false);
    EnableItem(menu, kSwapWithFirstSection + section, false);
    const int chosen = Prompts().ShowMenu(menu, m_widgets.Section(section).arrow.get());
    // Builds the worker setup for one partner section. sectionA is the section whose menu was
    // opened and the source of a copy; sectionB is the target or swap partner.
    const auto prepare = [song, section](int other) {
        return [song, section, other](SongSetListThread& w) {
            w.song = song;
            w.sectionA = section;
            w.sectionB = other;
        };
    };
    // The id runs don't overlap, and subtracting the first id of a run gives the partner's index:
    // 5004 - 5001 = 3. Clearing uses sectionA alone, so the 0 passed for the partner has no
    // effect.
    if (chosen == kClearSection)
        StartJob(SongSetListThread::JOB_CLEAR_SECTION, prepare(0));
    else if (chosen >= kCopyToFirstSection && chosen < kCopyToFirstSection + kSectionCount)
        StartJob(SongSetListThread::JOB_COPY_SECTION, prepare(chosen - kCopyToFirstSection));
    else if (chosen >= kSwapWithFirstSection && chosen < kSwapWithFirstSection + kSectionCount)
        StartJob(SongSetListThread::JOB_SWAP_SECTIONS, prepare(chosen - kSwapWithFirstSection));
    else if (chosen == kCopyPresetToAll)
    {
        // Comes from the mirror, so it is the section's last known preset value. A 0 is passed on
        // like any other value.
        const auto preset =
            m_mirror.songEditor[SongSetListMirror::kFirstSectionPreset + static_cast<size_t>(section)].value;
        StartJob(SongSetListThread::JOB_SET_SECTION_PRESETS, [song, preset](SongSetListThread& w) {
            w.song = song;
            w.presetValue = preset;
        });
    }
}

// No reply is awaited and no failure reported; a record that can't be encoded is dropped.
void SongSetListDlg::SendFireAndForget(juce::uint32 command, juce::uint32 arg2, juce::uint32 arg3)
{
    comm::CommandRecord record;
    // Models 16 to 18 get the command id as given; for other models the id in the record becomes
    // 0.
    record.commandId = m_conversation.GetCodec().model >= 16 && m_conversation.GetCodec().model <= 18 ? command : 0;
    record.arg1 = 0;
    record.arg2 = arg2;
    record.arg3 = arg3;
    juce::MidiMessage message;
    if (comm::EncodeCommandMessage(m_conversation.GetCodec(), message, record))
        m_conversation.SendMessage(message);
}

void SongSetListDlg::TestSection(int section)
{
    if (section < 0 || section >= kSectionCount || !m_mirror.HasCurrentSong())
        return;
    const auto index = static_cast<size_t>(section);
    const int preset = m_mirror.songEditor[SongSetListMirror::kFirstSectionPreset + index].value;
    // Without a preset there is nothing to recall, and preset - 1 below would wrap to a huge
    // unsigned number.
    if (preset < 1)
        return;
    // The preset goes out before the scene, because the scene is one of that preset's. The command
    // takes a 0-based number: stored value 12 is sent as 11.
    SendFireAndForget(comm::CommandIds::kChangePreset, 0, static_cast<juce::uint32>(preset - 1));
    const auto* summary = preset <= kPresetSummaryCount ? &m_summaries[static_cast<size_t>(preset - 1)] : nullptr;
    // The scene is worked out from the section's own value, the device's override and the preset's
    // summary, which is null for a preset beyond the summary table.
    const int scene = SectionTestScene(m_mirror.songEditor[SongSetListMirror::kFirstSectionScene + index].value,
                                       m_mirror.sceneOverride.value, summary);
    SendFireAndForget(comm::CommandIds::ChangeScene.model16, 1, static_cast<juce::uint32>(scene));
}

// The preset is 0-based here, unlike the 1-based values in the mirror; ShowStoreIndex subtracts
// the 1 before calling.
void SongSetListDlg::RequestSummary(int preset)
{
    jassert(static_cast<size_t>(preset) < m_summaries.size());
    auto& summary = m_summaries[static_cast<size_t>(preset)];
    // At most one request per preset while one is awaited (3 s).
    if (summary.request.IsPending(NowMs()))
        return;
    juce::MidiMessage message;
    comm::EncodeSetListCmd(m_conversation.GetCodec(), message, static_cast<juce::uint32>(preset));
    m_conversation.SendMessage(message);
    // From here SceneNameText returns empty text for this preset until its summary is valid again,
    // so no outdated scene name is shown.
    summary.valid = false;
    summary.request.MarkRequested(NowMs());
}

void SongSetListDlg::TakePresetSummary(const comm::CommandRecord& record)
{
    // A short payload gives only the bytes it holds.
    const auto count = std::min(static_cast<size_t>(record.payloadLength), PresetSummary::kSize);
    // The payload itself names its preset, so answers may arrive in any order. A number outside
    // the table is dropped.
    const int preset = PresetNumberOf(record.payload.data(), count);
    if (preset >= 0 && preset < kPresetSummaryCount)
        m_summaries[static_cast<size_t>(preset)].Store(record.payload.data(), count);
}

// Both numbers are 1-based: preset 3, scene 2 reads m_summaries[2] and SceneName(1). A scene below
// 1 gives the default text whatever the preset is.
juce::String SongSetListDlg::SceneNameText(int preset, int scene) const
{
    if (scene < 1)
        return "(Default Scene)";
    if (preset < 1 || preset > kPresetSummaryCount || scene > 8)
        return {};
    const auto& summary = m_summaries[static_cast<size_t>(preset - 1)];
    return summary.valid ? summary.SceneName(scene - 1) : juce::String();
}
}
