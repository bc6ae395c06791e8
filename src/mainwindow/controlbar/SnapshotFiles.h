#pragma once
#include <juce_core/juce_core.h>

namespace mainwindow
{
// The base of a snapshot or export name: the preset name trimmed and made a legal file name.
juce::String PresetFileBase(const juce::String& presetName);

// The snapshot file for a preset saved at a time: "<base>_YYYYmmdd_HHMMSS.syx" in folder ("unnamed" for an
// empty base), with "(2)", "(3)"... before the extension when taken. False when no name inside folder results.
bool MakeSnapshotPath(const juce::String& folder, const juce::String& presetName, juce::Time time, juce::String& path);

// A chosen export file with ".syx" appended unless it already ends so (in any letter case).
juce::File WithSyxExtension(const juce::File& chosen);

// Writes data through a temporary file in the same folder that then replaces the target (the folder is made
// when missing); on failure the old file stays and the error says why.
juce::Result WriteSnapshotData(const juce::File& target, const juce::MemoryBlock& data);
}
