#pragma once
#include <juce_core/juce_core.h>
#include <memory>

namespace app
{
// True when every member name in the archive's directory is text the text door passes unchanged (valid UTF-8
// without a zero byte). The directory is found and walked as juce::ZipFile finds and walks it, which copies
// each name into a juce::String unchecked. The stream's position is left anywhere.
bool ZipNamesAreText(juce::InputStream& archive);

// The one door for zip archives into the program: the archive's directory, or null when a member name is not
// text (see ZipNamesAreText). The first form owns the stream; the second reads one that outlives the result.
std::unique_ptr<juce::ZipFile> OpenZip(std::unique_ptr<juce::InputStream> archive);
std::unique_ptr<juce::ZipFile> OpenZip(juce::InputStream& archive);
}
