#include "device/DeviceEffectIds.h"
#include "device/BlockInsertRule.h"
#include "device/FeatureGates.h"
#include "effects/EffectTypes.h"

namespace device
{
DeviceEffectIds::DeviceEffectIds(const PresetStateCache& preset, std::function<bool()> namSupported)
    : m_preset(preset), m_namSupported(std::move(namSupported))
{
}

bool DeviceEffectIds::IsAvailable(int effectId) const
{
    return juce::isPositiveAndBelow(effectId, kestrel::kEffectIdCount) && m_offered[(size_t) effectId] != 0;
}

bool DeviceEffectIds::CanInsert(juce::uint16 effectId, const juce::Array<juce::uint16>& presentIds) const
{
    return CanInsertBlockWith(effectId, presentIds, m_namSupported());
}

bool DeviceEffectIds::FindFree(int blockType, juce::uint16* effectId) const
{
    return FindOfType(blockType, false, effectId);
}

bool DeviceEffectIds::FindInsertable(int blockType, juce::uint16* effectId) const
{
    return FindOfType(blockType, true, effectId);
}

bool DeviceEffectIds::FindOfType(int blockType, bool checkInsertRule, juce::uint16* effectId) const
{
    juce::Array<GridCell> cells;
    m_preset.GetGridCells(cells);
    juce::Array<juce::uint16> present;
    for (const auto& cell : cells)
        if (cell.effectId != 0)
            present.add(cell.effectId);
    for (int i = 0; effects::EffectTypeMap[i].blockType != effects::kEffectTypeMapEnd; ++i)
    {
        const auto& pair = effects::EffectTypeMap[i];
        if ((int) pair.blockType != blockType || pair.effectId >= (juce::uint32) kestrel::kEffectIdCount)
            continue;
        const auto id = (juce::uint16) pair.effectId;
        if (!IsAvailable(id) || present.contains(id) || (checkInsertRule && !CanInsert(id, present)))
            continue;
        if (effectId != nullptr)
            *effectId = id;
        return true;
    }
    return false;
}

void DeviceEffectIds::Offer(int effectId)
{
    if (juce::isPositiveAndBelow(effectId, kestrel::kEffectIdCount))
        m_offered[(size_t) effectId] = 1;
}

void DeviceEffectIds::OfferPool(bool firmware20Blocks, bool namBlocks)
{
    FillEffectPool(m_offered, firmware20Blocks, namBlocks);
}

void DeviceEffectIds::ForgetRefusals()
{
    m_firstRefusal = 0;
    m_refusedIds.clear();
}

void DeviceEffectIds::NoteRefusal(juce::uint32 status)
{
    if (m_firstRefusal == 0)
        m_firstRefusal = status;
}

void DeviceEffectIds::Refuse(juce::uint16 effectId, juce::uint32 status)
{
    NoteRefusal(status);
    m_refusedIds.addIfNotAlreadyThere(effectId);
}
}
