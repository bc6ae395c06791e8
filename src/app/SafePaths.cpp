/*
 * Builds a path below a folder piece by piece, refusing any that would lead out of it.
 */
#include "app/SafePaths.h"

namespace app
{
juce::File LegalChildFile(const juce::File& folder, const juce::String& relativePath)
{
    if (folder == juce::File())
        return {};

    auto components = juce::StringArray::fromTokens(relativePath, "/\\", "");
    components.removeEmptyStrings(false);
    if (components.isEmpty())
        return {};

    auto result = folder;
    for (const auto& component : components)
    {
        // Checked after cleaning, since cleaning can produce a forbidden name: " .. " is trimmed
        // to "..". A path such as "a/../b" is refused whole, not shortened to "b".
        const auto legal = juce::File::createLegalFileName(component).trim();
        if (legal.isEmpty() || legal == "." || legal == "..")
            return {};
        result = result.getChildFile(legal);
    }

    if (!result.isAChildOf(folder))
        return {};
    return result;
}
}
