/*
 * Builds the palette's list of blocks and answers two questions about a single effect id: its
 * number within its block type, and whether it may be inserted. The functions keep no state; what
 * depends on the device comes in through callbacks.
 */
#include "setlists/tools/QuickBuildEntries.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"

namespace setlists
{
std::vector<QuickBuildEntry> QuickBuildEntries(const std::function<bool(int effectId)>& offered)
{
    std::vector<QuickBuildEntry> entries;
    for (int id = kFirstPaletteEffectId; id <= kLastPaletteEffectId; ++id)
    {
        // Called without a null test, so the caller has to pass a callable function.
        if (!offered(id))
            continue;
        QuickBuildEntry entry;
        entry.effectId = static_cast<juce::uint16>(id);
        effects::GetEffectName(static_cast<std::uint32_t>(id), entry.name);
        panelkit::library::InsertSortedNameEntry(entries, entry);
    }
    return entries;
}

juce::uint32 InstanceOfEffect(juce::uint16 effectId)
{
    const int type = effects::EffectIdToBlockType(effectId);
    if (type < 1 || type > 60)
        return 0;
    const int first = effects::FirstEffectIdOfBlockType(type);
    // The type's first id counts as 0 and the next as 1; a negative first id also gives 0.
    return first >= 0 && effectId >= first ? static_cast<juce::uint32>(effectId - first) : 0u;
}

bool IsPaletteBlockInsertable(juce::uint16 effectId, const juce::Array<juce::uint16>& present,
                              const std::function<bool(juce::uint16, const juce::Array<juce::uint16>&)>& canInsert)
{
    if (effectId == 0 || present.contains(effectId))
        return false;
    // Without an insert rule, a block that passed the checks above is allowed.
    return canInsert == nullptr || canInsert(effectId, present);
}
}
