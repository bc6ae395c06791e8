/*
 * Exports picker items as plain text, one number and name per line, built whole in memory before
 * the write begins.
 */
#include "picker/PickerListExport.h"
#include "app/StringHelpers.h"

namespace picker
{
juce::MemoryBlock ListExportText(const juce::Array<SLC_ITEM*>& items)
{
    juce::MemoryOutputStream out;
    // Null entries leave no line.
    for (const auto* item : items)
        if (item != nullptr)
            out << item->numberText << "," << item->name << "\n";
    return out.getMemoryBlock();
}

void WriteListExport(const juce::File& target, const juce::Array<SLC_ITEM*>& items, juce::String& error)
{
    app::WriteMemoryBlockToFile(error, target.getFullPathName(), ListExportText(items));
}
}
