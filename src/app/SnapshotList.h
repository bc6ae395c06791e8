#pragma once
#include <juce_core/juce_core.h>
#include <utility>

namespace app
{
// The snapshot list: pairs of texts, emptied by the "Clear Snapshot List" command.
class SnapshotList
{
public:
    juce::Array<std::pair<juce::String, juce::String>> m_entries;
};
}
