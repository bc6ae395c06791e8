#pragma once
#include "comm/wire/BlockTypeIds.h"
#include "device/PresetStateCache.h"
#include <juce_core/juce_core.h>
#include <array>
#include <functional>

namespace device
{
// The effect ids the connected device offers, the insert rule that keeps blocks of some kinds apart, the
// search for an id to insert, and what the last block inserts refused. Message thread only.
class DeviceEffectIds
{
public:
    // namSupported answers whether the connected device takes NAM blocks, asked at each insert check.
    DeviceEffectIds(const PresetStateCache& preset, std::function<bool()> namSupported);

    bool IsAvailable(int effectId) const;
    // Whether the insert rule accepts the block next to the blocks present.
    bool CanInsert(juce::uint16 effectId, const juce::Array<juce::uint16>& presentIds) const;
    // The first id of the block type, in table order, that the device offers and no cell of the current grid
    // holds; FindInsertable also asks the insert rule. The id is written when effectId is not null.
    bool FindFree(int blockType, juce::uint16* effectId) const;
    bool FindInsertable(int blockType, juce::uint16* effectId) const;

    // The status of the first refusal since the last insert started; 0 when none.
    juce::uint32 FirstRefusal() const { return m_firstRefusal; }
    // The ids of the blocks the device refused since the last insert started.
    const juce::Array<juce::uint16>& RefusedIds() const { return m_refusedIds; }

    // The device offers no id until Offer or OfferPool names them.
    void Clear() { m_offered.fill(0); }
    void Offer(int effectId);
    // The ids of the Kestrel's pool, with the firmware-20 and the NAM blocks when asked.
    void OfferPool(bool firmware20Blocks, bool namBlocks);
    void ForgetRefusals();
    // Keeps the status when it is the first refusal.
    void NoteRefusal(juce::uint32 status);
    // The device refused the block: its id joins the refused ids.
    void Refuse(juce::uint16 effectId, juce::uint32 status);

private:
    bool FindOfType(int blockType, bool checkInsertRule, juce::uint16* effectId) const;

    const PresetStateCache& m_preset;
    std::function<bool()> m_namSupported;
    std::array<juce::uint8, kestrel::kEffectIdCount> m_offered {};
    juce::uint32 m_firstRefusal = 0;
    juce::Array<juce::uint16> m_refusedIds;
};
}
