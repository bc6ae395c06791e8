#pragma once
#include "effects/library/BlockLibraryManager.h"
#include <vector>

namespace panelkit::library
{
// One line of the library drop-down.
struct LibraryListItem
{
    juce::String numberText; // 1-based position, zero-padded to the count's digits, then two spaces
    juce::String name;
    juce::uint16 id = 0;
    bool channelOnly = false;
};

// The entries of one block type in the library's order.
std::vector<LibraryListItem> BuildLibraryList(const effects::BlockLibraryManager& library, juce::uint32 blockType);

// The record a block came from: its whole-block mark, else the mark of its current channel; 0 when none.
juce::uint16 SelectedLibraryId(const std::vector<effects::ChannelBlockMark>& marks, juce::uint16 effectId, int channel);

// Whether the first mark of the record still matches the block.
bool IsLibraryMatch(const std::vector<effects::ChannelBlockMark>& marks, juce::uint16 id);
}
