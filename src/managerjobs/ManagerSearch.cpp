/*
 * Finds the entries that contain a search text, words the count and steps through the hits.
 * StepMatch relies on the increasing order in which FindMatches adds them.
 */
#include "managerjobs/ManagerSearch.h"

namespace managerjobs
{
juce::Array<int> FindMatches(const std::vector<ManagerEntry>& entries, const juce::String& text, bool numbersToo,
                             bool namTab)
{
    juce::Array<int> matches;
    if (text.isEmpty())
        return matches;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const auto& entry = entries[i];
        if (entry.name.containsIgnoreCase(text) || (numbersToo && entry.numberText.containsIgnoreCase(text))
            || (namTab && entry.gearType.containsIgnoreCase(text)))
            matches.add(static_cast<int>(i));
    }
    return matches;
}

juce::String MatchStatusText(int matchCount, bool fieldEmpty)
{
    if (fieldEmpty)
        return {};
    return juce::String(matchCount) + (matchCount == 1 ? " matching item" : " matching items");
}

int StepMatch(const juce::Array<int>& matches, int selected, bool forward)
{
    if (matches.isEmpty())
        return -1;
    if (selected < 0)
        return forward ? matches.getFirst() : matches.getLast();
    if (forward)
    {
        // The selected position need not be a match itself. With matches 2, 5 and 9, going forward
        // from 5 or from 6 gives 9, and from 9 gives -1.
        for (const int match : matches)
            if (match > selected)
                return match;
        return -1;
    }
    for (int i = matches.size() - 1; i >= 0; --i)
        if (matches[i] < selected)
            return matches[i];
    return -1;
}
}
