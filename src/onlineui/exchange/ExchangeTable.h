#pragma once
#include "online/exchange/ResultColumns.h"
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace onlineui::exchange
{
// One tab's result table: the kind's columns, one row per result (at least 15 rows), and the player's clicks
// as events. Events reach onEvent asynchronously, several in a row as one with the last code; nothing is
// reported while the table or a parent is disabled, but for sorting. Message thread only.
class ExchangeTable : public juce::TableListBox, private juce::TableListBoxModel, private juce::AsyncUpdater
{
public:
    enum Event
    {
        DoubleClicked = 2,
        SelectionChanged = 3,
        SortChanged = 4
    };

    explicit ExchangeTable(online::exchange::ItemKind kind);
    ~ExchangeTable() override;

    // The field a column shows and how ("string", "int" or "bool").
    struct Column
    {
        juce::String identifier;
        juce::String type;
    };
    // Takes the columns, the header's height, the row colours and the cell font from the skin's table element
    // (its "tableHeader" with "Column" children, and its "tableModel"); without columns there the built-in ones
    // stay.
    void ApplySkin(const skin::SkinManager* skin, const juce::XmlElement& widget);
    const std::vector<Column>& GetColumns() const { return m_columns; }
    juce::Colour GetRowColour(int row, bool rowSelected) const;

    // The results shown; the list must outlive the next call.
    void SetResults(const online::exchange::ItemList* items);
    int ResultCount() const { return m_items != nullptr ? static_cast<int>(m_items->size()) : 0; }
    // Posts an event as the player's actions do.
    void PostEvent(int code);

    const juce::String& SortKey() const { return m_sortKey; }
    bool SortForwards() const { return m_sortForwards; }

    std::function<void(int code)> onEvent;

private:
    int getNumRows() override;
    void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool rowSelected) override;
    void paintCell(juce::Graphics& g, int row, int columnId, int width, int height, bool rowSelected) override;
    void cellClicked(int row, int columnId, const juce::MouseEvent&) override;
    void cellDoubleClicked(int row, int columnId, const juce::MouseEvent&) override;
    void selectedRowsChanged(int lastRowSelected) override;
    void sortOrderChanged(int columnId, bool forwards) override;
    void handleAsyncUpdate() override;

    std::vector<Column> m_columns;
    juce::Colour m_rowEven { 0xFFE9EAEA };
    juce::Colour m_rowOdd { 0xFFDBDEE3 };
    juce::Colour m_rowSelected { 0xFFA2C2F4 };
    juce::Colour m_cellText { 0xFF181818 };
    juce::Font m_cellFont { 15.0f };
    const online::exchange::ItemList* m_items = nullptr;
    int m_lastEvent = 0;
    juce::String m_sortKey;
    bool m_sortForwards = false;
};
}
