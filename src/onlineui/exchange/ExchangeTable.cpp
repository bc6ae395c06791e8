#include "onlineui/exchange/ExchangeTable.h"
#include "online/exchange/Paging.h"

namespace onlineui::exchange
{
namespace
{
constexpr juce::uint32 kRowEven = 0xFFE9EAEA;
constexpr juce::uint32 kRowOdd = 0xFFDBDEE3;
constexpr juce::uint32 kRowSelected = 0xFFA2C2F4;
constexpr juce::uint32 kCellText = 0xFF181818;
}

ExchangeTable::ExchangeTable(online::exchange::ItemKind kind) : m_kind(kind)
{
    int id = 1;
    for (const auto& column : online::exchange::ColumnsOf(kind))
        getHeader().addColumn(column.text, id++, column.width, 30, -1, column.flags);
    setHeaderHeight(21);
    setModel(this);
}

ExchangeTable::~ExchangeTable()
{
    cancelPendingUpdate();
    setModel(nullptr);
}

void ExchangeTable::SetResults(const online::exchange::ItemList* items)
{
    m_items = items;
    updateContent();
    repaint();
}

void ExchangeTable::PostEvent(int code)
{
    m_lastEvent = code;
    triggerAsyncUpdate();
}

int ExchangeTable::getNumRows()
{
    return online::exchange::TableRowCount(ResultCount());
}

void ExchangeTable::paintRowBackground(juce::Graphics& g, int row, int, int, bool rowSelected)
{
    g.fillAll(juce::Colour(online::exchange::RowColour(row, rowSelected, kRowEven, kRowOdd, kRowSelected)));
}

void ExchangeTable::paintCell(juce::Graphics& g, int row, int columnId, int width, int height, bool)
{
    const auto& columns = online::exchange::ColumnsOf(m_kind);
    if (row >= ResultCount() || columnId < 1 || columnId > static_cast<int>(columns.size()))
        return;
    const auto& column = columns[static_cast<size_t>(columnId - 1)];
    g.setColour(juce::Colour(kCellText));
    g.setFont(15.0f);
    g.drawText(online::exchange::CellText((*m_items)[static_cast<size_t>(row)], column.identifier, column.type),
               juce::Rectangle<float>(2.0f, 0.0f, static_cast<float>(width - 4), static_cast<float>(height)),
               juce::Justification::centredLeft, true);
}

void ExchangeTable::cellClicked(int, int, const juce::MouseEvent&)
{
    if (isEnabled())
        PostEvent(SelectionChanged);
}

void ExchangeTable::cellDoubleClicked(int, int, const juce::MouseEvent&)
{
    if (isEnabled())
        PostEvent(DoubleClicked);
}

void ExchangeTable::selectedRowsChanged(int)
{
    if (isEnabled())
        PostEvent(SelectionChanged);
}

void ExchangeTable::sortOrderChanged(int columnId, bool forwards)
{
    const auto& columns = online::exchange::ColumnsOf(m_kind);
    if (columnId >= 1 && columnId <= static_cast<int>(columns.size()))
    {
        m_sortKey = columns[static_cast<size_t>(columnId - 1)].identifier;
        m_sortForwards = forwards;
    }
    PostEvent(SortChanged);
}

void ExchangeTable::handleAsyncUpdate()
{
    if (onEvent)
        onEvent(m_lastEvent);
}
}
