/*
 * Lists library entries for display and finds, from a block's marks, which record it came from and
 * whether it still matches.
 */
#include "panelkit/library/LibraryList.h"
#include "app/StringHelpers.h"

namespace panelkit::library
{
std::vector<LibraryListItem> BuildLibraryList(const effects::BlockLibraryManager& library, juce::uint32 blockType)
{
    // Held while records are read; names are copied, so the list stays usable afterwards.
    const juce::ScopedLock lock(library.GetLock());
    juce::Array<juce::Uuid> keys;
    library.GetBlocksOfType(blockType, keys);
    std::vector<LibraryListItem> items;
    for (const auto& key : keys)
        if (const auto* record = library.FindByUuid(key))
            items.push_back({ {}, record->name, record->index, record->channelFlag });
    juce::StringArray numbers;
    // Numbered after the lookup, so a key without a record leaves no gap.
    app::FillNumberedList(1, static_cast<int>(items.size()), {}, "  ", numbers);
    for (size_t i = 0; i < items.size(); ++i)
        items[i].numberText = numbers[static_cast<int>(i)];
    return items;
}

juce::uint16 SelectedLibraryId(const std::vector<effects::ChannelBlockMark>& marks, juce::uint16 effectId, int channel)
{
    // Channel -1 marks the whole block, so any such mark beats one for the channel, wherever it
    // stands in the list.
    for (const int wanted : { -1, channel })
        for (const auto& mark : marks)
            if (mark.blockId == effectId && mark.channel == wanted)
                return mark.libraryIndex;
    return 0;
}

bool IsLibraryMatch(const std::vector<effects::ChannelBlockMark>& marks, juce::uint16 id)
{
    for (const auto& mark : marks)
        if (mark.libraryIndex == id)
            return mark.match != 0;
    return false;
}
}
