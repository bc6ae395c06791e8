#pragma once
#include <juce_core/juce_core.h>

namespace bundle
{
constexpr const char* kCabFolder = "cabs/";
constexpr const char* kNamFolder = "nam/";

// The preset's member: the legal file name of the trimmed preset name followed by ".syx", at the root.
juce::String PresetMemberName(const juce::String& presetName);

// folder + legal file name of name + ".syx"; when an entry of taken already has it (case-sensitive), name
// followed by "-" and a random lower-case hexadecimal part, drawn again until the result is free.
juce::String UniqueMemberName(const juce::String& folder, const juce::String& name, const juce::StringArray& taken,
                              juce::Random& random = juce::Random::getSystemRandom());

// True when name can be a member of a bundle: not empty, relative, no backslash, no empty, "." or ".."
// component. Members are only ever looked up by name, but a name that could climb out of a folder is refused.
bool IsSafeMemberName(const juce::String& name);
}
