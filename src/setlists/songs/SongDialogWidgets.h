#pragma once
#include "controls/graph/LUMProgressBar.h"
#include "picker/PickerWindow.h"
#include "setlists/songs/ChoiceField.h"
#include "setlists/songs/MenuArrow.h"
#include "setlists/songs/SetListTable.h"
#include "setlists/songs/SongDialogSkin.h"
#include "setlists/songs/SongsModel.h"
#include <array>
#include <memory>
#include <vector>

namespace app
{
class Clock;
class UiPrompts;
}

namespace setlists
{
// The songs and setlists dialog's widgets, placed by the skin's bounds and shown on the dialog: the setlist area
// (titles, the active setlist's buttons, number and name, the 32 slots), the songs table with its search, the
// current song's number, name and six section rows, the progress bar and the picker. What they do the dialog sets.
class SongDialogWidgets
{
public:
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

    SongDialogWidgets(juce::Component& dialog, const SongDialogSkin& skin);
    ~SongDialogWidgets();

    // Builds every widget on the dialog, whose bounds are already set; the tables show the models, drops on the
    // setlist table go to the listener.
    void Build(SongsModel& songs, SetListModel& setList, SetListTable::Listener& drops,
               const skin::SkinManager* pickerSkin, const app::Clock* clock, app::UiPrompts& prompts,
               app::GlobalConfiguration* settings);
    // While a job runs the editing widgets are disabled; the section rows and the song's name need a song.
    void SetControlsEnabled(bool enabled, bool hasSong);
    // Section actions need a song: with none selected they would address another song's values.
    void EnableSongControls(bool hasSong);

    juce::TextButton& GetCloseButton() { return *m_closeButton; }
    juce::TextButton& GetHelpLink() { return *m_helpLink; }
    juce::TextButton& GetActiveSetButton(int index)
    {
        jassert(static_cast<size_t>(index) < m_activeSetButtons.size());
        return *m_activeSetButtons[static_cast<size_t>(index)];
    }
    MenuArrow& GetSetlistsArrow() { return *m_setlistsArrow; }
    MenuArrow& GetSongsArrow() { return *m_songsArrow; }
    MenuArrow& GetSongArrow() { return *m_songArrow; }
    MenuArrow& GetSetlistNumberArrow() { return *m_setlistNumberArrow; }
    juce::Label& GetSetlistNumberField() { return *m_setlistNumber; }
    juce::Label& GetSetlistNameField() { return *m_setlistName; }
    SetListTable& GetSetListTable() { return *m_setListTable; }
    juce::TableListBox& GetSongsTable() { return *m_songsTable; }
    juce::TextEditor& GetSearchField() { return *m_search; }
    juce::Label& GetSongNumberField() { return *m_songNumber; }
    juce::Label& GetSongNameField() { return *m_songName; }
    SectionRow& Section(int section)
    {
        jassert(static_cast<size_t>(section) < m_sectionRows.size());
        return m_sectionRows[static_cast<size_t>(section)];
    }
    juce::TextButton& GetTestButton(int section) { return *Section(section).test; }
    juce::Label& GetSectionNameField(int section) { return *Section(section).name; }
    ChoiceField& GetPresetChoice(int section) { return *Section(section).preset; }
    ChoiceField& GetSceneChoice(int section) { return *Section(section).scene; }
    juce::Label& GetPresetNameLabel(int section) { return *Section(section).presetName; }
    juce::Label& GetSceneNameLabel(int section) { return *Section(section).sceneName; }
    LUMProgressBar& GetProgressBar() { return *m_progressBar; }
    PickerWindow& GetSongPicker() { return *m_songPicker; }

private:
    void BuildSetlistArea(SetListModel& setList, SetListTable::Listener& drops);
    void BuildSongsArea(SongsModel& songs);
    void BuildSectionsArea();
    std::unique_ptr<juce::Label> MakeLabel(const juce::String& text, juce::Rectangle<int> bounds, bool editable);
    std::unique_ptr<MenuArrow> MakeArrow(juce::Rectangle<int> bounds);
    std::unique_ptr<ChoiceField> MakeChoice(juce::Rectangle<int> bounds);

    juce::Component& m_dialog;
    const SongDialogSkin& m_skin;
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
    std::unique_ptr<SongsTable> m_songsTable;
    std::unique_ptr<juce::TextEditor> m_search;
    std::unique_ptr<juce::Label> m_sectionsTitle;
    std::unique_ptr<MenuArrow> m_songArrow;
    std::unique_ptr<juce::Label> m_songNumber;
    std::unique_ptr<juce::Label> m_songName;
    std::array<SectionRow, kSectionCount> m_sectionRows;
    std::unique_ptr<LUMProgressBar> m_progressBar;
    std::unique_ptr<PickerWindow> m_songPicker;
    std::vector<std::unique_ptr<juce::Label>> m_dividers;
    juce::LookAndFeel_V3 m_tableLook;
};
}
