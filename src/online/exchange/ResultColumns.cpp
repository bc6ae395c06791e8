/*
 * Defines the columns of the two result tables and turns a record field into cell text. A column's
 * identifier and type go to CellText, where the type chooses one of three lookups and the
 * identifier chooses the field within it. The two must therefore agree: "id" asked for as "string"
 * finds nothing, since only the number lookup knows it.
 */
#include "online/exchange/ResultColumns.h"

namespace online::exchange
{
namespace
{
constexpr int kShown = 31;
// Both values combine header flag bits: 22 is 31 with the bits 1 and 8 cleared.
constexpr int kHidden = 22;

// A column's id follows from its position, so inserting or moving one renumbers others. Ids also
// differ between the tables: 7 is Author here and Date for cabs.
const std::vector<ResultColumn> kPresetColumns = {
    { "ID", "id", "int", 60, kShown },
    { "Name", "name", "string", 190, kShown },
    { "Genre", "genre", "string", 130, kShown },
    { "Artist", "artist", "string", 180, kShown },
    { "FW", "fw", "string", 60, kShown },
    { "Date", "date", "string", 80, kShown },
    { "Author", "author", "string", 130, kShown },
    { "Tone Match", "tonematch", "bool", 84, kShown },
    { "Downloads", "downloads", "int", 76, kShown },
    { "Song", "song", "string", 50, kHidden },
    { "Inst", "instrument", "string", 50, kHidden },
    { "Tone Match of Live Cab", "live", "bool", 150, kHidden },
    { "Description", "description", "string", 50, kHidden },
    { "Filename", "filename", "string", 50, kHidden },
};

const std::vector<ResultColumn> kCabColumns = {
    { "ID", "id", "int", 60, kShown },
    { "Name", "name", "string", 210, kShown },
    { "Type", "cabtype", "string", 60, kShown },
    { "Velvet", "velvet", "bool", 70, kShown },
    { "Tone Match", "tonematch", "bool", 84, kShown },
    { "Tone Match of Live Amp/Cab", "live", "bool", 170, kHidden },
    { "Date", "date", "string", 100, kShown },
    { "Author", "author", "string", 120, kShown },
    { "Downloads", "downloads", "int", 76, kShown },
    { "Description", "description", "string", 50, kHidden },
    { "Filename", "filename", "string", 50, kHidden },
};

const juce::String* TextField(const TulvarChangeItem& item, const juce::String& identifier)
{
    // Built anew on each call because it holds pointers into this item; the pointer returned is
    // good only while the item lives.
    const std::pair<const char*, const juce::String*> fields[] = {
        { "author", &item.author },     { "name", &item.name },
        { "date", &item.date },         { "fw", &item.fw },
        { "genre", &item.genre },       { "artist", &item.artist },
        { "song", &item.song },         { "instrument", &item.instrument },
        { "cabtype", &item.cabtype },   { "description", &item.description },
        { "filename", &item.filename },
    };
    for (const auto& field : fields)
        if (identifier == field.first)
            return field.second;
    return nullptr;
}

std::optional<int> NumberField(const TulvarChangeItem& item, const juce::String& identifier)
{
    if (identifier == "id")
        return item.id;
    if (identifier == "downloads")
        return item.downloads;
    // Null marks an unknown identifier, which a plain 0 or -1 could not do, since both can be real
    // field values.
    return std::nullopt;
}

std::optional<bool> FlagField(const TulvarChangeItem& item, const juce::String& identifier)
{
    if (identifier == "velvet")
        return item.velvet;
    if (identifier == "tonematch")
        return item.tonematch;
    if (identifier == "live")
        return item.live;
    return std::nullopt;
}
}

const std::vector<ResultColumn>& ColumnsOf(ItemKind kind)
{
    // Both lists last until the program ends, so callers may keep the reference.
    return kind == ItemKind::cab ? kCabColumns : kPresetColumns;
}

juce::String CellText(const TulvarChangeItem& item, const juce::String& identifier, const juce::String& type)
{
    if (type == "string")
    {
        const auto* text = TextField(item, identifier);
        return text != nullptr ? *text : juce::String();
    }
    if (type == "int")
        return juce::String(NumberField(item, identifier).value_or(0));
    if (type == "bool")
        return FlagField(item, identifier).value_or(false) ? "Y" : "N";
    return {};
}

juce::uint32 RowColour(int row, bool selected, juce::uint32 even, juce::uint32 odd, juce::uint32 selectedColour)
{
    if (selected)
        return selectedColour;
    // The names count rows from one: index 0 is the first row and so takes odd, index 1 takes
    // even.
    return row % 2 != 0 ? even : odd;
}
}
