/*
 * Derives the local file for an installer from its download address. The name and suffix are
 * checked as text first, then the joined path is checked against the folder.
 */
#include "online/InstallerTarget.h"

namespace online
{
namespace
{
// A dot plus one to nine ASCII letters or digits: ".dmg" passes, "." is too short and ".tar.gz"
// fails on its second dot.
bool IsPlainSuffix(const juce::String& extension)
{
    return extension.length() >= 2 && extension.length() <= 10 && extension.startsWithChar('.')
           && extension.substring(1).containsOnly("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

bool IsPlainName(const juce::String& name)
{
    return name.isNotEmpty() && !name.startsWithChar('.') && !name.containsAnyOf("/\\")
           && juce::File::createLegalFileName(name) == name;
}
}

std::optional<juce::File> InstallerTarget(const juce::File& folder, const juce::String& url,
                                          const juce::String& extension, juce::String& error)
{
    const auto path = url.upToFirstOccurrenceOf("?", false, false).upToFirstOccurrenceOf("#", false, false);
    // Decoding comes before the checks, so an escaped separator is seen: "a%2Fb" becomes "a/b",
    // which IsPlainName refuses.
    const auto name = juce::URL::removeEscapeChars(path.fromLastOccurrenceOf("/", false, false));
    const auto suffix = extension.isNotEmpty() ? extension : juce::String(".pkg");
    if (!IsPlainName(name) || !IsPlainSuffix(suffix))
    {
        error = "The installer's name is not a plain file name.";
        return std::nullopt;
    }
    const auto target = folder.getChildFile(name + suffix);
    if (!target.isAChildOf(folder))
    {
        error = "The installer would be saved outside the chosen folder.";
        return std::nullopt;
    }
    error.clear();
    return target;
}
}
