#pragma once
#include <juce_core/juce_core.h>

namespace online
{
// A version as major, minor and revision.
struct VersionTriple
{
    juce::uint32 major = 0;
    juce::uint32 minor = 0;
    juce::uint32 revision = 0;
};

// True when a is a later version than b: majors decide first, then minors, then revisions; equal is not newer.
bool IsNewer(const VersionTriple& a, const VersionTriple& b);

// The firmware major that means "no firmware known".
constexpr juce::uint32 kUnknownFirmwareMajor = 0xFFFFFFFFu;

// A decimal attribute as C's atoi reads it (leading blanks, a sign, digits up to the first other character),
// except that a negative number or one without digits reads as 0 and a number too large for 32 bits as the
// largest one.
juce::uint32 ReadDecimal(const juce::String& text);

// A flag attribute: true when its first non-blank character is 1, t, T, y or Y.
bool ReadFlag(const juce::String& text);
}
