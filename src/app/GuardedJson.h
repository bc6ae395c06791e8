#pragma once
#include <juce_core/juce_core.h>

namespace app
{
// Largest JSON text the program parses, in bytes.
constexpr size_t kMaxJsonBytes = 32u * 1024u * 1024u;

// Deepest nesting of objects and arrays the program parses (JUCE's parser recurses once per level).
constexpr int kMaxJsonDepth = 128;

// Longest digit run JUCE's parser sums without overflow: an integer part in 64 bits, an exponent in 32 bits.
constexpr int kMaxJsonIntegerDigits = 18;
constexpr int kMaxJsonExponentDigits = 9;

// True when valid UTF-8 text can be handed to JUCE's JSON parser safely: no nesting deeper than
// kMaxJsonDepth, no longer digit runs than the limits above, no minus without a digit after it, outside
// strings, and no empty property name (which the parser refuses anyway, after a failed assertion).
bool IsSafeJsonText(const juce::String& text);

// The one door for JSON into the program. The bytes pass the text door (app::TextFromUtf8) first; the result
// is the document's object or array, or void when the text is larger than kMaxJsonBytes, unsafe (see
// IsSafeJsonText) or no JSON.
juce::var ParseJson(const void* data, size_t size);
juce::var ParseJson(const juce::MemoryBlock& bytes);
juce::var ParseJson(const juce::String& text);
}
