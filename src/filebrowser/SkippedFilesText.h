#pragma once
#include <juce_core/juce_core.h>

namespace filebrowser
{
// Most skipped files a message lists by name; the rest are counted.
constexpr int kMaxListedSkippedFiles = 12;

// The message that ends a scan which skipped files: how many, each listed one as "<file name>: <reason>", and
// how many more; empty when none was skipped.
juce::String SkippedFilesText(const juce::StringArray& skipped);
}
