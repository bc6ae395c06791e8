#include "device/PresetStateCache.h"
#include "effects/EffectTypes.h"
#include <algorithm>

namespace device
{
namespace
{
int SpecialIndexOf(juce::uint32 effectId)
{
    const auto found = std::find(kSpecialBlockIds.begin(), kSpecialBlockIds.end(), effectId);
    return found == kSpecialBlockIds.end() ? -1 : (int) (found - kSpecialBlockIds.begin());
}
}

bool PresetStateCache::IsValid() const
{
    const juce::ScopedLock lock(m_presetLock);
    return m_valid;
}

bool PresetStateCache::Get(PresetStateBlock& block) const
{
    const juce::ScopedLock lock(m_presetLock);
    if (!m_valid)
        return false;
    block = m_preset;
    return true;
}

juce::uint32 PresetStateCache::Scene() const
{
    PresetStateBlock block;
    return Get(block) ? juce::jmin(block.scene, (juce::uint32)(kSceneCount - 1)) : 0;
}

juce::uint32 PresetStateCache::PresetNumber() const
{
    const juce::ScopedLock lock(m_presetLock);
    return m_preset.presetNumber;
}

void PresetStateCache::Take(const PresetStateBlock& block)
{
    bool presetChanged = false;
    {
        const juce::ScopedLock lock(m_presetLock);
        presetChanged = !m_valid || m_preset.presetNumber != block.presetNumber;
        m_preset = block;
        m_valid = true;
    }
    if (presetChanged)
        m_recentPresets.Add(block.presetNumber);
}

void PresetStateCache::Invalidate()
{
    const juce::ScopedLock lock(m_presetLock);
    m_valid = false;
}

void PresetStateCache::Clear()
{
    {
        const juce::ScopedLock lock(m_presetLock);
        m_valid = false;
        m_preset = {};
    }
    const juce::ScopedLock lock(m_blockStateLock);
    m_blockStates.fill({});
    m_specialBlockStates.fill({});
}

bool PresetStateCache::GetGridCells(juce::Array<GridCell>& cells) const
{
    const juce::ScopedLock lock(m_presetLock);
    if (!m_valid)
        return false;
    cells.clearQuick();
    for (const auto& cell : m_preset.cells)
        cells.add(cell);
    return true;
}

void PresetStateCache::GetCellConnections(int index, juce::Array<juce::uint32>& inputs,
                                          juce::Array<juce::uint32>& outputs) const
{
    const juce::ScopedLock lock(m_presetLock);
    if (!juce::isPositiveAndBelow(index, kGridCellCount) || !m_valid)
        return;
    const int column = index / kGridRows;
    const int row = index % kGridRows;
    if (column >= 1)
        for (int bit = 0; bit < kGridRows; ++bit)
            if ((m_preset.cells[(size_t) index].inputMask >> bit) & 1)
                inputs.add((juce::uint32)((column - 1) * kGridRows + bit));
    if (column <= kGridColumns - 2)
        for (int k = (column + 1) * kGridRows; k < (column + 2) * kGridRows; ++k)
            if ((m_preset.cells[(size_t) k].inputMask >> row) & 1)
                outputs.add((juce::uint32) k);
}

bool PresetStateCache::GetBlockState(juce::uint16 effectId, BlockStateRecord& record) const
{
    if (effectId == 0)
    {
        record = {};
        return true;
    }
    PresetStateBlock preset;
    const bool valid = Get(preset);
    const juce::ScopedLock lock(m_blockStateLock);
    if (const auto special = SpecialIndexOf(effectId); special >= 0)
    {
        record = m_specialBlockStates[(size_t) special];
        return true;
    }
    if (!valid)
        return false;
    for (size_t cell = 0; cell < preset.cells.size(); ++cell)
    {
        if (preset.cells[cell].effectId == effectId)
        {
            record = m_blockStates[cell];
            return true;
        }
    }
    return false;
}

bool PresetStateCache::GetBlockChannel(juce::uint16 effectId, juce::uint32& channel) const
{
    if (!IsValid())
        return false;
    if (effects::IsNamedShuntId(effectId) || effectId == kestrel::kEffectIdGlobal)
    {
        channel = 0;
        return true;
    }
    const juce::ScopedLock lock(m_blockStateLock);
    if (const auto special = SpecialIndexOf(effectId); special >= 0)
    {
        channel = m_specialBlockStates[(size_t) special].Channel();
        return true;
    }
    for (const auto& record : m_blockStates)
    {
        if (record.EffectId() == effectId)
        {
            channel = record.Channel();
            return true;
        }
    }
    return false;
}

void PresetStateCache::TakeBlockStates(const juce::Array<BlockStateRecord>& records)
{
    PresetStateBlock preset;
    const bool valid = Get(preset);
    const juce::ScopedLock lock(m_blockStateLock);
    m_blockStates.fill({});
    m_specialBlockStates.fill({});
    for (const auto& record : records)
    {
        const auto effectId = record.EffectId();
        if (const auto special = SpecialIndexOf(effectId); special >= 0)
        {
            m_specialBlockStates[(size_t) special] = record;
            continue;
        }
        if (!valid || effectId == 0)
            continue;
        for (size_t cell = 0; cell < preset.cells.size(); ++cell)
        {
            if (preset.cells[cell].effectId == effectId)
            {
                m_blockStates[cell] = record;
                break;
            }
        }
    }
}
}
