/*
 * Makes and checks the names that members have inside the archive; nothing here touches the disk
 * or the archive itself.
 */
#include "bundle/BundleMemberNames.h"

namespace bundle
{
juce::String PresetMemberName(const juce::String& presetName)
{
    return juce::File::createLegalFileName(presetName.trim()) + ".syx";
}

juce::String UniqueMemberName(const juce::String& folder, const juce::String& name, const juce::StringArray& taken,
                              juce::Random& random)
{
    // The folder is joined on after the cleaning, which would otherwise strip its slash.
    auto candidate = folder + juce::File::createLegalFileName(name) + ".syx";
    while (taken.contains(candidate))
    {
        const auto part = juce::String::toHexString(static_cast<juce::uint32>(random.nextInt()));
        candidate = folder + juce::File::createLegalFileName(name + "-" + part) + ".syx";
    }
    return candidate;
}

bool IsSafeMemberName(const juce::String& name)
{
    if (name.isEmpty() || name.startsWithChar('/') || name.containsChar('\\'))
        return false;
    // Splitting keeps empty parts, so "cabs//a.syx" gives "cabs", "" and "a.syx" and is refused.
    for (const auto& part : juce::StringArray::fromTokens(name, "/", ""))
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    return true;
}
}
