#pragma once
#include <juce_core/juce_core.h>

namespace t3k
{
// UTF-8 bytes as text. JUCE's decoder may read a few bytes past a cut-off sequence, so it reads a padded copy.
juce::String textFromUtf8(const void* data, size_t size);

// Parses JSON text; void for text that is no JSON or nests deeper than the readers accept.
juce::var parseJson(const void* data, size_t size);
juce::var parseJson(const juce::MemoryBlock& bytes);

// The message of a JSON error body: "error_description", else "error", else empty.
juce::String parseErrorBody(const void* data, size_t size);

// The text shown for a failed request.
juce::String describeError(int status, const juce::String& message, const juce::String& operation);
}
