#pragma once
#include <juce_core/juce_core.h>
#include <optional>

namespace online
{
// The file an installer is saved as: the last path segment of its address (without query or fragment, escapes
// decoded) followed by the offer's extension, or ".pkg" without one. Null with error set when the segment is no
// plain file name, the extension is not one plain suffix (".dmg") or the file would not lie inside the folder.
std::optional<juce::File> InstallerTarget(const juce::File& folder, const juce::String& url,
                                          const juce::String& extension, juce::String& error);
}
