#pragma once
#include <juce_core/juce_core.h>

namespace skin
{
// True when the bytes can be handed to JUCE's XML parser safely: well-formed UTF-8 (its parser steps over
// multi-byte sequences without bounds checks), no processing instruction after the first element (a
// processing instruction followed by text inside an element makes it loop forever) and no entity
// declarations.
bool IsSafeXmlText(const juce::MemoryBlock& bytes);
}
