#pragma once
#include "online/exchange/TulvarChangeItem.h"
#include <optional>

namespace online::exchange
{
// One column of a result table: its heading, the record field it shows, how it shows it ("string", "int" or
// "bool"), its width and its header flags (31 shown and sortable, 22 hidden).
struct ResultColumn
{
    const char* text;
    const char* identifier;
    const char* type;
    int width;
    int flags;
};

// The columns of the presets table or the cabs table, in order (column id = index + 1).
const std::vector<ResultColumn>& ColumnsOf(ItemKind kind);

// A cell's text: "string" the field as it is, "int" in decimal, "bool" "Y" or "N"; any other type (the
// comparison is exact) or an unknown field gives nothing.
juce::String CellText(const TulvarChangeItem& item, const juce::String& identifier, const juce::String& type);

// Row colours: a selected row takes the selected colour; otherwise row 0, 2, 4... the odd colour and
// row 1, 3, 5... the even colour.
juce::uint32 RowColour(int row, bool selected, juce::uint32 even, juce::uint32 odd, juce::uint32 selectedColour);
}
