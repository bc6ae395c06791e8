#pragma once
#include "setlists/songs/SongDialogSkin.h"
#include "setlists/songs/SongStore.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

namespace setlists
{
// The songs table's rows: all 128 songs, or those whose names hold the filter text. Message thread only.
class SongsModel : public juce::TableListBoxModel
{
public:
    // The song of a row; the filter's list when one is set (song 0 beyond it).
    int SongOfRow(int row) const;
    void SetFilter(const juce::String& text);
    void SetSongText(int song, const juce::String& text);
    const juce::String& GetSongText(int song) const
    {
        jassert(static_cast<size_t>(song) < m_songTexts.size());
        return m_songTexts[static_cast<size_t>(song)];
    }
    // The texts the table shows for a row: "001" and the name ("<EMPTY>" for a blank one).
    static juce::String NumberText(int song);
    static juce::String NameText(const juce::String& name);

    int getNumRows() override;
    void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics& g, int row, int column, int width, int height, bool selected) override;
    void selectedRowsChanged(int lastRowSelected) override;
    // A row as read out: its number and name ("001 Clean").
    juce::String RowName(int row) const;
    juce::var getDragSourceDescription(const juce::SparseSet<int>& rows) override;

    juce::Font font { 15.0f };
    SongDialogColours colours;
    // The table, for the selection.
    juce::TableListBox* table = nullptr;
    // The song of the first selected row, or -1 when none is selected.
    std::function<void(int song)> onSongSelected;

private:
    void Refilter();

    std::array<juce::String, kSongCount> m_songTexts;
    juce::String m_filter;
    std::vector<int> m_filtered;
};

// The songs table, whose rows a screen reader reads as the model names them.
class SongsTable : public juce::TableListBox
{
public:
    explicit SongsTable(SongsModel& rows) : juce::TableListBox({}, &rows), m_model(rows) {}
    juce::String getNameForRow(int row) override { return m_model.RowName(row); }

private:
    SongsModel& m_model;
};

// The colours of the tables' rows.
juce::Colour RowBackground(const SongDialogColours& colours, int row, bool selected);
}
