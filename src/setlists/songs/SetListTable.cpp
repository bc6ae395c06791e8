/*
 * Paints the slots of the active setlist and turns drags over the table into drop positions. The
 * table finds the row and the part of it under the mouse, puts that into the model's dropState,
 * dropRow and dragSourceRow and repaints; the model reads the three in paintRowBackground. Drags
 * are told apart by their description string, and a drop is reported to the Listener as a dropped
 * song or a moved slot. The drop itself changes no slot text here; new texts come in through
 * SetSlotText.
 */
#include "setlists/songs/SetListTable.h"
#include "setlists/songs/SongsModel.h"

namespace setlists
{
namespace
{
constexpr const char* kSongDrag = "SongTable";
// Given to drags of the table's own rows by getDragSourceDescription and compared again when they
// come over the table.
constexpr const char* kSlotDrag = "SetlistTable";
}

void SetListModel::SetSlotText(int slot, const juce::String& text)
{
    if (slot >= 0 && slot < kSlotCount)
        m_slotTexts[static_cast<size_t>(slot)] = text;
}

void SetListModel::paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected)
{
    g.fillAll(RowBackground(colours, row, selected));
    // The row being dragged shows no marker; during a song drag dragSourceRow is -1, so this
    // exclusion applies to no row.
    if (dropState == kDropNone || row != dropRow || row == dragSourceRow)
        return;
    g.setColour(colours.marker);
    // In a row 20 high, the line for a drop before it fills y 2 and 3, and the one for a drop
    // after it y 16 and 17.
    if (dropState == kDropOnto)
        g.drawRect(0, 0, width, height, 1);
    else if (dropState == kDropBefore)
        g.fillRect(0, 2, width, 2);
    else
        g.fillRect(0, height - 4, width, 2);
}

void SetListModel::paintCell(juce::Graphics& g, int row, int column, int width, int height, bool)
{
    if (row < 0 || row >= kSlotCount)
        return;
    if (column == 1)
    {
        g.setFont(font);
        g.setColour(colours.text);
        g.drawText(SongsModel::NameText(m_slotTexts[static_cast<size_t>(row)]), 3, 0, width - 3, height,
                   juce::Justification::centredLeft, true);
        return;
    }
    // Any column but 1 shows the grip: three lines across the middle half of the cell's width.
    g.setColour(colours.grip);
    for (const int y : { height / 4, height / 2, 3 * height / 4 })
        g.drawHorizontalLine(y, static_cast<float>(width) / 4.0f, 3.0f * static_cast<float>(width) / 4.0f);
}

juce::String SetListModel::RowName(int row) const
{
    return row >= 0 && row < kSlotCount ? SongsModel::NameText(m_slotTexts[static_cast<size_t>(row)]) : juce::String();
}

void SetListModel::cellClicked(int row, int, const juce::MouseEvent& e)
{
    if (e.mods.isPopupMenu() && onSlotMenu)
        onSlotMenu(row);
}

void SetListModel::cellDoubleClicked(int, int, const juce::MouseEvent& e)
{
    if (!e.mods.isPopupMenu() && onPickSlot)
        onPickSlot();
}

void SetListModel::deleteKeyPressed(int)
{
    if (onDeleteSlot)
        onDeleteSlot();
}

void SetListModel::returnKeyPressed(int)
{
    if (onPickSlot)
        onPickSlot();
}

juce::var SetListModel::getDragSourceDescription(const juce::SparseSet<int>&)
{
    return kSlotDrag;
}

// Both references are kept, so the model and the listener must outlive the table.
SetListTable::SetListTable(SetListModel& rows, Listener& listener)
    : juce::TableListBox({}, &rows), m_model(rows), m_listener(listener)
{
}

std::pair<int, int> SetListTable::DropTargetAt(juce::Point<int> position)
{
    if (position.x < 0 || position.x >= getWidth())
        return { -1, kDropNone };
    const int row = getRowContainingPosition(position.x, position.y);
    if (row < 0 || row >= kSlotCount)
        return { -1, kDropNone };
    // A row out of view may have no component; it is then still reported, but without a drop
    // state.
    auto* rowComponent = getComponentForRowNumber(row);
    if (rowComponent == nullptr)
        return { row, kDropNone };
    // In rows 20 high, y 5 within the row is 0.25 and lands before it, y 10 is 0.5 and lands onto
    // it.
    const auto within = rowComponent->getLocalPoint(this, position);
    return { row, DropStateFor(static_cast<double>(within.y) / getRowHeight(), row) };
}

bool SetListTable::isInterestedInDragSource(const SourceDetails& details)
{
    const auto description = details.description.toString();
    return description == kSongDrag || description == kSlotDrag;
}

void SetListTable::itemDragEnter(const SourceDetails& details)
{
    itemDragMove(details);
}

void SetListTable::itemDragMove(const SourceDetails& details)
{
    const auto [row, state] = DropTargetAt(details.localPosition);
    if (row < 0)
        return;
    m_model.dropState = state;
    m_model.dropRow = row;
    m_model.dragSourceRow = details.description.toString() == kSlotDrag ? getSelectedRow(0) : -1;
    repaint();
}

void SetListTable::itemDragExit(const SourceDetails&)
{
    ResetDrop();
}

void SetListTable::ResetDrop()
{
    m_model.dropState = kDropNone;
    m_model.dropRow = -1;
    m_model.dragSourceRow = -1;
    repaint();
}

void SetListTable::itemDropped(const SourceDetails& details)
{
    // The selected row tells which slot was dragged, so it is read before selectRow below changes
    // the selection.
    const int sourceRow = getSelectedRow(0);
    // Worked out anew from the drop point, not taken from the marker of the last move.
    const auto [row, state] = DropTargetAt(details.localPosition);
    if (row >= 0)
    {
        if (details.description.toString() == kSongDrag)
            m_listener.SongDropped(state, row);
        else
            m_listener.SlotMoved(state, sourceRow, row);
        selectRow(state == kDropAfter ? row + 1 : row);
    }
    // JUCE may not call itemDragExit after a drop, so the marker is cleared here, even when no row
    // was hit.
    ResetDrop();
}
}
