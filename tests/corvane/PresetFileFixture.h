#pragma once
#include <juce_core/juce_core.h>

namespace editortest
{
// Writes a ".syx" file of one Kestrel preset named name, as the manager exports one; false when it cannot.
bool WritePresetFile(const juce::File& file, const char* name);
}
