#pragma once
#include "corvane/BlockMenus.h"
#include <set>

namespace menutest
{
// A device model as the block menus see it, set up field by field.
class FakeMenuDevice : public corvane::BlockMenuDevice
{
public:
    juce::Array<juce::uint16> GetGridEffectIds() const override { return grid; }
    bool HasEffect(int effectId) const override { return pool.count(effectId) != 0; }
    bool CanInsertBlock(juce::uint16 effectId, const juce::Array<juce::uint16>& present) const override
    {
        return present == grid && refused.count(effectId) == 0;
    }
    bool SupportsFw20() const override { return fw20; }
    bool HasInsertableEffectIdOfType(int blockType) const override { return freeTypes.count(blockType) != 0; }

    juce::Array<juce::uint16> grid;
    std::set<int> pool;
    std::set<int> refused;
    std::set<int> freeTypes;
    bool fw20 = false;
};

// Effect items as the application adds them for that device.
inline corvane::EffectItemAdder EffectItems(const FakeMenuDevice& device,
                                            const juce::OwnedArray<skin::BLOCK_IMAGES>* icons)
{
    return [&device, icons](juce::PopupMenu* menu, juce::uint16 id, bool enabled,
                            const juce::Array<juce::uint16>& excluded, juce::Image& holder) {
        corvane::AddEffectMenuItem(menu, id, enabled, excluded, holder, &device, icons);
    };
}

// Block-icon records, one per listed effect id, each with its own icon.
inline juce::OwnedArray<skin::BLOCK_IMAGES> IconRecords(std::initializer_list<juce::uint16> effectIds, int size = 16)
{
    juce::OwnedArray<skin::BLOCK_IMAGES> records;
    for (auto id : effectIds)
    {
        auto* record = records.add(new skin::BLOCK_IMAGES());
        record->effectIds.add(id);
        record->iconMenu = juce::Image(juce::Image::ARGB, size, size, true);
    }
    return records;
}
}
