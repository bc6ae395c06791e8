#pragma once
#include <juce_core/juce_core.h>

namespace t3k
{
// Base64 with the URL-safe alphabet and no trailing "=".
juce::String base64UrlEncode(const juce::MemoryBlock& bytes);

// n bytes from the operating system's random source, Base64URL-encoded; empty when the source fails.
juce::String randomBytes(size_t n);

// The S256 challenge of a PKCE verifier.
juce::String pkceChallenge(const juce::String& verifier);
}
