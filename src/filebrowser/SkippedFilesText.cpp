/*
 * Builds the closing message of a scan from its skipped entries, with a length that stays bounded
 * however many there are.
 */
#include "filebrowser/SkippedFilesText.h"

namespace filebrowser
{
juce::String SkippedFilesText(const juce::StringArray& skipped)
{
    if (skipped.isEmpty())
        return {};
    juce::String text = skipped.size() == 1 ? juce::String("One file was skipped:")
                                            : juce::String(skipped.size()) + " files were skipped:";
    text << "\n";
    // With 15 entries, 12 are listed and the last line reads "... and 3 more."
    for (int i = 0; i < juce::jmin(skipped.size(), kMaxListedSkippedFiles); ++i)
        text << "\n" << skipped[i];
    if (skipped.size() > kMaxListedSkippedFiles)
        text << "\n... and " << (skipped.size() - kMaxListedSkippedFiles) << " more.";
    return text;
}
}
