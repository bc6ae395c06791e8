#pragma once
#include <juce_core/juce_core.h>

namespace app
{
// True for a plain file or a link to one. Files the player chooses, drops or keeps in a scanned folder are read
// only when this holds: opening a pipe waits until something writes to it, and a device file may never end.
bool IsPlainFile(const juce::File& file);
}
