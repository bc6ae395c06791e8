#pragma once
#include <juce_core/juce_core.h>

namespace app
{
// UTF-8 bytes of any origin as text. JUCE's decoder may read a few bytes past a cut-off sequence, so it reads a
// padded copy.
juce::String TextFromUtf8(const void* data, size_t size);
}
