#pragma once
#include <juce_core/juce_core.h>

namespace commands
{
// The "Sysex Information" text of a file: its path, the device model its bytes name and the kind of file.
juce::String SysExFileInfoText(const juce::String& path, const juce::MemoryBlock& bytes);
}
