#pragma once
#include <juce_core/juce_core.h>

namespace app
{
// The file at relativePath below folder, with every '/'-separated component of relativePath made a legal file
// name (empty components are skipped). Returns an invalid File when nothing is left, a component is "." or "..",
// or the result is not inside folder.
juce::File LegalChildFile(const juce::File& folder, const juce::String& relativePath);
}
