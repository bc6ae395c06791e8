#pragma once
#include "online/exchange/ResultColumns.h"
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

    online::exchange::ItemKind m_kind;
    const online::exchange::ItemList* m_items = nullptr;
    int m_lastEvent = 0;
    juce::String m_sortKey;
    bool m_sortForwards = false;
};
}
