#pragma once
#include <juce_core/juce_core.h>

namespace app
{
// The one door for bytes of any origin into text: the result is always valid UTF-8. Every invalid, overlong,
// surrogate or cut-off sequence becomes U+FFFD, and the text ends at the first zero byte. JUCE copies UTF-8
// bytes into a juce::String unchecked and its readers step over a lead byte by its declared length, so raw
// bytes would let them read past the end.
juce::String TextFromUtf8(const void* data, size_t size);

// True when the door would pass the bytes unchanged (valid UTF-8 without a zero byte), so that a reader may
// take them where they lie instead of a copy.
bool PassesTextDoorUnchanged(const void* data, size_t size);

// The same door for a juce::String that a JUCE reader filled with outside bytes unchecked (the X clipboard):
// its bytes up to the terminator, made valid.
juce::String ValidText(const juce::String& text);
}
