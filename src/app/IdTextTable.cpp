/*
 * Walks constant arrays of rows from the first one to the end marker, to find a text by id or to
 * count the rows.
 */
#include "app/IdTextTable.h"

namespace app
{
juce::String GetIdText(const IdTextEntry* table, juce::uint32 id)
{
    if (table == nullptr || id == kIdTextEndMarker)
        return {};

    for (auto* row = table; row->id != kIdTextEndMarker; ++row)
    {
        if (row->id != id)
            continue;
        // The first matching row decides: a null text gives an empty string, even when a later row
        // repeats the id.
        if (row->text == nullptr)
            return {};
        // Each byte is one character.
        juce::String text;
        for (auto* c = row->text; *c != 0; ++c)
            text += juce::String::charToString(static_cast<juce::juce_wchar>(static_cast<unsigned char>(*c)));
        return text;
    }
    return {};
}

int CountIdTextEntries(const IdTextEntry* table)
{
    int count = 0;
    if (table != nullptr)
        while (table[count].id != kIdTextEndMarker)
            ++count;
    return count;
}
}
