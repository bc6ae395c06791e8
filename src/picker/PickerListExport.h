#pragma once
#include "controls/list/SLC_ITEM.h"

namespace picker
{
// One line per item: its number text, a comma, its name text; UTF-8.
juce::MemoryBlock ListExportText(const juce::Array<SLC_ITEM*>& items);

// Writes the export through a temporary file beside the target; error is empty on success and the old file is
// kept on failure.
void WriteListExport(const juce::File& target, const juce::Array<SLC_ITEM*>& items, juce::String& error);
}
