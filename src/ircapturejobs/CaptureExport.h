#pragma once
#include "ir/CaptureCipher.h"
#include <juce_core/juce_core.h>
#include <vector>

namespace ircapturejobs
{
// The .ir file beside a chosen .syx file: same folder, same base name.
juce::File IrFileBeside(const juce::File& syxFile);

// Writes the capture dump to syxFile, then the .ir file of the samples enciphered with the key beside it, each through a
// temporary file so a failure keeps the old file. Empty on success; otherwise the message to show: a failed
// .syx write writes no .ir file.
juce::String ExportCaptureFiles(const juce::File& syxFile, const juce::String& name, const juce::MemoryBlock& dump,
                                const std::vector<double>& samples, const ir::CaptureKey& key);
}
