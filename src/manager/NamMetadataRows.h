#pragma once
#include "filebrowser/BrowserData.h"
#include "nam/NamModel.h"
#include <juce_core/juce_core.h>

namespace manager
{
// The manager's NAM metadata panel content: the left column's labels and values, then the right column's.
struct NamMetadataRows
{
    juce::StringArray labels1, values1, labels2, values2;
};

// The rows for a model's metadata; an empty model name shows fallbackName (the slot's or the file's name).
NamMetadataRows BuildNamMetadataRows(const LUM_NAM::NAM_METADATA& metadata, const juce::String& fallbackName);

// The metadata of a NAM model SysEx image; false unless it unpacks as a valid model.
bool NamMetadataOfSyx(const juce::MemoryBlock& data, LUM_NAM::NAM_METADATA& out);

// The metadata a browser row carries: a ".nam" file's model or a NAM model ".syx"; false for any other row.
bool ReadNamMetadata(const BROWSER_DATA* row, LUM_NAM::NAM_METADATA& out);
}
