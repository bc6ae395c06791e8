#pragma once
#include "setlists/songs/SlotDrops.h"
#include "setlists/songs/SongDialogSkin.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

namespace setlists
{
// The rows of the setlist table: the 32 slots of the active setlist, with the drop indicator of a drag.
class SetListModel : public juce::TableListBoxModel
{
public:
    int getNumRows() override { return kSlotCount; }
    void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics& g, int row, int column, int width, int height, bool selected) override;
    // A slot as read out: its song's name, "<EMPTY>" for none.
    juce::String RowName(int row) const;
    void cellClicked(int row, int column, const juce::MouseEvent& e) override;
    void cellDoubleClicked(int row, int column, const juce::MouseEvent& e) override;
    void deleteKeyPressed(int lastRowSelected) override;
    void returnKeyPressed(int lastRowSelected) override;
    juce::var getDragSourceDescription(const juce::SparseSet<int>& rows) override;

    void SetSlotText(int slot, const juce::String& text);
    const juce::String& GetSlotText(int slot) const
    {
        jassert(static_cast<size_t>(slot) < m_slotTexts.size());
        return m_slotTexts[static_cast<size_t>(slot)];
    }

    juce::Font font { 15.0f };
    SongDialogColours colours;
    int dropState = kDropNone;
    int dropRow = -1;
    int dragSourceRow = -1;
    // The slot menu (a pop-up click on a selected row) and the delete key.
    std::function<void(int row)> onSlotMenu;
    std::function<void()> onDeleteSlot;
    // A double click or the return key: choose the selected slot's song.
    std::function<void()> onPickSlot;

private:
    std::array<juce::String, kSlotCount> m_slotTexts;
};

// The setlist table: the target of songs dragged from the songs table and of its own rows moved within it.
class SetListTable : public juce::TableListBox, public juce::DragAndDropTarget
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void SongDropped(int dropState, int row) = 0;
        virtual void SlotMoved(int dropState, int sourceRow, int row) = 0;
    };

    SetListTable(SetListModel& model, Listener& listener);

    // The row under a point of the table and where in it a drop lands; row -1 outside the rows.
    std::pair<int, int> DropTargetAt(juce::Point<int> position);

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;
    // What a screen reader reads of a row.
    juce::String getNameForRow(int row) override { return m_model.RowName(row); }

private:
    void ResetDrop();

    SetListModel& m_model;
    Listener& m_listener;
};
}
