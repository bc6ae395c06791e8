/*
 * Shows a result list owned by someone else and turns clicks into events. Column ids are one-based
 * positions in m_columns, whether the columns are built in or come from the skin, so the header
 * and m_columns have to change together. Clicks, selection and sorting all go through PostEvent,
 * which stores a code that handleAsyncUpdate later passes to onEvent.
 */
#include "onlineui/exchange/ExchangeTable.h"
#include "app/GuardedXml.h"
#include "controls/WidgetSkinReader.h"
#include "online/exchange/Paging.h"

namespace onlineui::exchange
{
ExchangeTable::ExchangeTable(online::exchange::ItemKind kind)
{
    int id = 1;
    for (const auto& column : online::exchange::ColumnsOf(kind))
    {
        // Ids start at 1 because JUCE does not allow 0 as a column id. The 30 is the minimum width
        // and -1 means no maximum.
        getHeader().addColumn(column.text, id++, column.width, 30, -1, column.flags);
        m_columns.push_back({ column.identifier, column.type });
    }
    setHeaderHeight(21);
    setModel(this);
}

void ExchangeTable::ApplySkin(const skin::SkinManager* skin, const juce::XmlElement& widget)
{
    for (auto* part : app::ChildrenByTag(widget, "Widget", app::TagCase::ignored))
    {
        const controls::WidgetSkinReader in(skin, part);
        const auto name = in.Text("name");
        if (name == "tableHeader")
        {
            std::vector<Column> columns;
            auto& columnHeader = getHeader();
            for (auto* column : app::ChildrenByTag(*part, "Column", app::TagCase::ignored))
            {
                // The old columns go only when the first new one is found, so a header element
                // without columns keeps them.
                if (columns.empty())
                    columnHeader.removeAllColumns();
                const controls::WidgetSkinReader col(skin, column);
                // The size before the push gives the id: the first column gets 1 and the third
                // gets 3, matching the index plus one that paintCell expects.
                columnHeader.addColumn(col.Text("text"), static_cast<int>(columns.size()) + 1, col.Int("width"),
                                       col.Int("minWidth"), col.Int("maxWidth"), col.Int("columnProperties"));
                columns.push_back({ col.Text("identifier"), col.Text("identifierType") });
            }
            if (!columns.empty())
                m_columns = std::move(columns);
            if (in.Has("headerHeight"))
                setHeaderHeight(in.Int("headerHeight"));
        }
        else if (name == "tableModel")
        {
            in.Colour("rowColorEven", m_rowEven);
            in.Colour("rowColorOdd", m_rowOdd);
            in.Colour("rowColorSelected", m_rowSelected);
            in.Colour("fontColor", m_cellText);
            in.Font("font", m_cellFont);
            // Applied after the font, so that an explicit size overrides the height that came with
            // it.
            if (in.Has("fontSize"))
                m_cellFont = m_cellFont.withHeight(static_cast<float>(in.Decimal("fontSize")));
        }
    }
    updateContent();
    repaint();
}

juce::Colour ExchangeTable::GetRowColour(int row, bool rowSelected) const
{
    return juce::Colour(online::exchange::RowColour(row, rowSelected, m_rowEven.getARGB(), m_rowOdd.getARGB(),
                                                    m_rowSelected.getARGB()));
}

ExchangeTable::~ExchangeTable()
{
    // A pending event must not be delivered to a table being destroyed. The model is this same
    // object, and its model part is destroyed before the TableListBox part, so the table has to
    // let go of it first.
    cancelPendingUpdate();
    setModel(nullptr);
}

void ExchangeTable::SetResults(const online::exchange::ItemList* items)
{
    // Only the pointer is kept; null counts as no results.
    m_items = items;
    updateContent();
    repaint();
}

void ExchangeTable::PostEvent(int code)
{
    // A later code overwrites an earlier one: SelectionChanged followed by DoubleClicked before
    // delivery gives a single onEvent(2).
    m_lastEvent = code;
    triggerAsyncUpdate();
}

int ExchangeTable::getNumRows()
{
    return online::exchange::TableRowCount(ResultCount());
}

void ExchangeTable::paintRowBackground(juce::Graphics& g, int row, int, int, bool rowSelected)
{
    g.fillAll(GetRowColour(row, rowSelected));
}

void ExchangeTable::paintCell(juce::Graphics& g, int row, int columnId, int width, int height, bool)
{
    // The table can have more rows than results. With 4 results, rows 0 to 3 draw text and the
    // filler rows from 4 on show only their background.
    if (row >= ResultCount() || columnId < 1 || columnId > static_cast<int>(m_columns.size()))
        return;
    const auto& column = m_columns[static_cast<size_t>(columnId - 1)];
    g.setColour(m_cellText);
    g.setFont(m_cellFont);
    // Starting at 2 and giving up 4 of the width leaves a margin of 2 on either side.
    g.drawText(online::exchange::CellText((*m_items)[static_cast<size_t>(row)], column.identifier, column.type),
               juce::Rectangle<float>(2.0f, 0.0f, static_cast<float>(width - 4), static_cast<float>(height)),
               juce::Justification::centredLeft, true);
}

void ExchangeTable::cellClicked(int, int, const juce::MouseEvent&)
{
    // Clicking the row that is already selected does not change the selection, so the click
    // reports it too. When both callbacks fire together, the asynchronous delivery merges them.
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
    // An id outside m_columns leaves the previous key and direction in place, though the event is
    // still posted.
    if (columnId >= 1 && columnId <= static_cast<int>(m_columns.size()))
    {
        // Stored before the event is posted, so a handler can read SortKey() and SortForwards()
        // for the new order.
        m_sortKey = m_columns[static_cast<size_t>(columnId - 1)].identifier;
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
