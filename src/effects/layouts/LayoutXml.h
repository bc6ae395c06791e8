/*
 * Finds child elements by tag for the layout readers. The searches cover direct children only, in
 * document order, and the elements stay owned by their parent.
 */
#pragma once
#include <juce_core/juce_core.h>

namespace effects
{
// Layout readers match tags in any case.
inline bool HasTag(const juce::XmlElement& element, const char* tag)
{
    return element.getTagName().equalsIgnoreCase(tag);
}

// Null when no child matches; ParsePage relies on this to tell an absent Mixer from an empty one.
inline const juce::XmlElement* FirstChildTagged(const juce::XmlElement& parent, const char* tag)
{
    for (const auto* child : parent.getChildIterator())
        if (HasTag(*child, tag))
            return child;
    return nullptr;
}

template <typename Fn>
void ForEachChildTagged(const juce::XmlElement& parent, const char* tag, Fn&& fn)
{
    for (const auto* child : parent.getChildIterator())
        if (HasTag(*child, tag))
            fn(*child);
}
}
