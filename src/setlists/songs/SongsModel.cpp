/*
 * Feeds the songs table from a cache of song names and an optional filter. Refilter turns the
 * filter into a list of song indices, and painting, selection and spoken row names go through
 * SongOfRow to get from a visible row to its song. An empty filter bypasses that list, so row and
 * song are then the same number.
 */
#include "setlists/songs/SongsModel.h"

namespace setlists
{
juce::Colour RowBackground(const SongDialogColours& colours, int row, bool selected)
{
    if (selected)
        return colours.rowSelected;
    // Stripes follow the visible row, not the song, so they still alternate in a filtered list.
    return row % 2 == 1 ? colours.rowOdd : colours.rowEven;
}

int SongsModel::SongOfRow(int row) const
{
    if (m_filter.isEmpty())
        return row;
    return row >= 0 && row < static_cast<int>(m_filtered.size()) ? m_filtered[static_cast<size_t>(row)] : 0;
}

void SongsModel::SetFilter(const juce::String& text)
{
    m_filter = text;
    Refilter();
}

void SongsModel::SetSongText(int song, const juce::String& text)
{
    if (song < 0 || song >= kSongCount)
        return;
    m_songTexts[static_cast<size_t>(song)] = text;
    // A new name can bring a song into the filtered list or drop it, which shifts the rows after
    // it.
    if (m_filter.isNotEmpty())
        Refilter();
}

void SongsModel::Refilter()
{
    m_filtered.clear();
    // An empty list is right here, since SongOfRow and getNumRows test the filter text before they
    // look at it.
    if (m_filter.isEmpty())
        return;
    for (int song = 0; song < kSongCount; ++song)
        if (m_songTexts[static_cast<size_t>(song)].containsIgnoreCase(m_filter))
            m_filtered.push_back(song);
}

juce::String SongsModel::NumberText(int song)
{
    return juce::String::formatted("%0.3d", song + 1);
}

juce::String SongsModel::NameText(const juce::String& name)
{
    const auto trimmed = name.trim();
    return trimmed.isEmpty() ? juce::String("<EMPTY>") : trimmed;
}

int SongsModel::getNumRows()
{
    return m_filter.isEmpty() ? kSongCount : static_cast<int>(m_filtered.size());
}

void SongsModel::paintRowBackground(juce::Graphics& g, int row, int, int, bool selected)
{
    g.fillAll(RowBackground(colours, row, selected));
}

void SongsModel::paintCell(juce::Graphics& g, int row, int column, int width, int height, bool)
{
    if (row >= kSongCount || row >= getNumRows())
        return;
    const int song = SongOfRow(row);
    g.setFont(font);
    g.setColour(colours.text);
    if (column == 1)
        g.drawText(NumberText(song), 0, 0, width, height, juce::Justification::centred, true);
    else
        g.drawText(NameText(m_songTexts[static_cast<size_t>(song)]), 0, 0, width, height,
                   juce::Justification::centredLeft, true);
}

juce::String SongsModel::RowName(int row) const
{
    // Checked before SongOfRow, which answers 0 past the filtered list and would have such a row
    // read out as song "001".
    if (row < 0 || row >= (m_filter.isEmpty() ? kSongCount : static_cast<int>(m_filtered.size())))
        return {};
    const int song = SongOfRow(row);
    return NumberText(song) + " " + NameText(m_songTexts[static_cast<size_t>(song)]);
}

void SongsModel::selectedRowsChanged(int)
{
    if (table == nullptr || !onSongSelected)
        return;
    const int row = table->getSelectedRow(0);
    // The row is translated while the current filter applies: with songs 4 and 9 listed, row 1
    // reports song 9.
    onSongSelected(row < 0 ? -1 : SongOfRow(row));
}

juce::var SongsModel::getDragSourceDescription(const juce::SparseSet<int>&)
{
    return "SongTable";
}
}
