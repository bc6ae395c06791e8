#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace effects
{
// Lenient readers of layout attribute text.

// Leading blanks, optional sign, digits; stops at the first other character; 0 without digits.
int ReadLenientInt(const juce::String& text);

// True when the first non-blank character is 1, t, T, y or Y.
bool ReadFlag(const juce::String& text);

// Splits at any of the separator characters: one token per separator plus one; none for empty text.
juce::StringArray SplitTokens(const juce::String& text, const char* separators);

// The first two numbers of "a,b" (also ';', blanks and line breaks separate); missing numbers are 0.
struct IntPair
{
    int first = 0;
    int second = 0;
};
IntPair ReadIntPair(const juce::String& text);

// A colour name of the skin ("black", "lumYellow", ...) or hexadecimal digits, alpha first.
std::uint32_t ReadSkinColour(const juce::String& text);

// Every hexadecimal digit counts, in order; other characters are skipped; the last eight digits remain.
std::uint32_t ReadHexDigits(const juce::String& text);

// Appends each trimmed, non-empty token, read as a number and cut to 16 bits, unless already present.
void AppendUniqueValues(const juce::String& text, const char* separators, juce::Array<std::uint16_t>& values);
}
