#pragma once
#include "app/UiPrompts.h"

namespace app
{
// Creates the folder at path (with its parents) unless it exists. On failure shows a warning titled title:
// failurePrefix + the reason + "\n" + advice, and returns false.
bool EnsureFolderOrWarn(const juce::String& path, UiPrompts& prompts, const juce::String& title,
                        const juce::String& failurePrefix, const juce::String& advice);
}
