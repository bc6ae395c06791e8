/*
 * Keeps the last reported preset and the block states for readers on any thread, and counts
 * content changes so that readers can skip redraws. Block states are filed by grid cell, so the
 * preset has to be taken before the records that belong to it; records whose id has no cell in the
 * held grid are dropped. The preset and the block states have separate locks, and no method here
 * holds both at once.
 */
#include "device/PresetStateCache.h"
#include "effects/EffectTypes.h"
#include <algorithm>

namespace device
{
namespace
{
// Returns -1 for an id that is not special. Otherwise the result also indexes
// m_specialBlockStates, which has one entry per id in kSpecialBlockIds.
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
    // Clamps to the last scene, so a reported scene of 9 is returned as 7.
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
        // Compared before m_preset is overwritten. After Invalidate the same preset number counts
        // as changed again, because m_valid is false.
        presetChanged = !m_valid || m_preset.presetNumber != block.presetNumber;
        // An identical block leaves the revision alone, so a reader that watches the count does no
        // needless work.
        if (m_valid && m_preset == block)
            return;
        m_preset = block;
        m_valid = true;
        Changed();
    }
    // Runs after the lock is released; m_presetLock does not guard the recent list.
    if (presetChanged)
        m_recentPresets.Add(block.presetNumber);
}

// Keeps the block itself, so PresetNumber still returns the last number while the other getters of
// the preset report none. A second call in a row does not move the revision.
void PresetStateCache::Invalidate()
{
    const juce::ScopedLock lock(m_presetLock);
    if (m_valid)
        Changed();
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
    Changed();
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

// Appends to both arrays without clearing them, and adds nothing for an index off the grid or
// without a valid preset.
void PresetStateCache::GetCellConnections(int index, juce::Array<juce::uint32>& inputs,
                                          juce::Array<juce::uint32>& outputs) const
{
    const juce::ScopedLock lock(m_presetLock);
    if (!juce::isPositiveAndBelow(index, kGridCellCount) || !m_valid)
        return;
    // Cells are numbered down each column. With R rows, index R + 2 is column 1, row 2; bit 0 in
    // its mask means that cell 0 feeds it.
    const int column = index / kGridRows;
    const int row = index % kGridRows;
    if (column >= 1)
        for (int bit = 0; bit < kGridRows; ++bit)
            if ((m_preset.cells[(size_t) index].inputMask >> bit) & 1)
                inputs.add((juce::uint32)((column - 1) * kGridRows + bit));
    // Outputs are not stored: they are found by looking in the next column for cells whose mask
    // has this row's bit. The last column has no next one, so it is left out.
    if (column <= kGridColumns - 2)
        for (int k = (column + 1) * kGridRows; k < (column + 2) * kGridRows; ++k)
            if ((m_preset.cells[(size_t) k].inputMask >> row) & 1)
                outputs.add((juce::uint32) k);
}

int PresetStateCache::CellOf(juce::uint16 effectId) const
{
    const juce::ScopedLock lock(m_presetLock);
    if (!m_valid)
        return -1;
    const auto found = std::find_if(m_preset.cells.begin(), m_preset.cells.end(),
                                    [effectId](const GridCell& cell) { return cell.effectId == effectId; });
    return found == m_preset.cells.end() ? -1 : (int) (found - m_preset.cells.begin());
}

bool PresetStateCache::GetBlockState(juce::uint16 effectId, BlockStateRecord& record) const
{
    if (effectId == 0)
    {
        record = {};
        return true;
    }
    // Looked up before m_blockStateLock is taken, because CellOf takes m_presetLock.
    const int cell = CellOf(effectId);
    const juce::ScopedLock lock(m_blockStateLock);
    // Special blocks are answered even without a valid preset, as they need no cell.
    if (const auto special = SpecialIndexOf(effectId); special >= 0)
    {
        record = m_specialBlockStates[(size_t) special];
        return true;
    }
    if (cell < 0)
        return false;
    record = m_blockStates[(size_t) cell];
    return true;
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
    // Searches the stored records rather than the grid, so a block whose record has not been taken
    // yet gives false.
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
    // Built from zeroed arrays, so a block absent from records loses its old state. If an id
    // occurs twice, the later record wins.
    std::array<BlockStateRecord, kGridCellCount> blockStates {};
    std::array<BlockStateRecord, kSpecialBlockIds.size()> specialBlockStates {};
    for (const auto& record : records)
    {
        const auto effectId = record.EffectId();
        if (const auto special = SpecialIndexOf(effectId); special >= 0)
            specialBlockStates[(size_t) special] = record;
        else if (const int cell = effectId == 0 || effectId > 0xFFFF ? -1 : CellOf((juce::uint16) effectId); cell >= 0)
            blockStates[(size_t) cell] = record;
    }
    const juce::ScopedLock lock(m_blockStateLock);
    if (blockStates == m_blockStates && specialBlockStates == m_specialBlockStates)
        return;
    m_blockStates = blockStates;
    m_specialBlockStates = specialBlockStates;
    Changed();
}
}
