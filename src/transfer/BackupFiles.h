#pragma once
#include <juce_core/juce_core.h>

namespace transfer
{
// The name of a single backed-up item read from its dump: the preset's, cab's or NAM model's own name, made a
// legal file name; "Unnamed" when the data names nothing ("empty" for a NAM model without a readable name).
juce::String BackupContentName(const juce::MemoryBlock& data);

// Where a backup's bytes go in folder: the script's fileName when it gives one (replacing what is there), else
// prefix + the content's name with a bracketed number if that file exists. A partial file gets "-partial"
// before its ".syx".
juce::File BackupFilePath(const juce::File& folder, const juce::String& fileName, const juce::String& prefix,
                          const void* data, size_t size, bool partial);

// The notice at the end of a backup: "Backup complete." and where the files went, the folder and the files' names
// in alphabetical order.
juce::String BackupCompletedText(const juce::Array<juce::File>& saved);

// Writes data to file through a temporary file beside it that then replaces it, so the file is either its old
// self or the whole new data. Creates the folder when needed; the error text, empty on success.
juce::String WriteFileSafely(const juce::File& file, const void* data, size_t size);
}
