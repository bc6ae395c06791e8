/*
 * Keeps the parsed layouts and name tables and answers lookups on them, filling them lazily when a
 * load was stored. Public readers go through EnsureLoaded before touching the data, so the first
 * one runs the load while other threads wait on the lock. The methods that add names or layouts
 * work on the data directly and do not start a load. A control name is found by going from block
 * type to layout, variant, page and control.
 */
#include "effects/layouts/EffectLayoutManager.h"
#include <utility>

namespace effects
{
void EffectLayoutManager::LoadOnFirstRead(Load load)
{
    const std::lock_guard<std::recursive_mutex> lock(m_loadLock);
    m_load = std::move(load);
    // Published after m_load is set; an empty function clears the flag, so readers skip the lock.
    m_loadPending.store(m_load != nullptr, std::memory_order_release);
}

void EffectLayoutManager::EnsureLoaded() const
{
    // Fast path once loaded: the acquire pairs with the release store below, so a thread that sees
    // the flag cleared there also sees the filled tables.
    if (!m_loadPending.load(std::memory_order_acquire))
        return;
    // Recursive because the load may call readers such as IsModifierAssigned on the same thread; a
    // plain mutex would deadlock there.
    const std::lock_guard<std::recursive_mutex> lock(m_loadLock);
    // Taken out before it runs, so a nested call, or a thread that waited for the lock, finds null
    // and does not load again.
    auto load = std::exchange(m_load, nullptr);
    if (load == nullptr)
        return;
    // The manager was made to be filled: only its kept load made reading it const.
    load(const_cast<EffectLayoutManager&>(*this));
    // Cleared only after the load has finished; clearing it earlier would let other threads read
    // half-filled tables without waiting.
    m_loadPending.store(false, std::memory_order_release);
}

const LayoutNameTable& EffectLayoutManager::BlockTypeNames() const
{
    EnsureLoaded();
    return m_blockTypeNames;
}

const LayoutNameTable& EffectLayoutManager::EffectIdNames() const
{
    EnsureLoaded();
    return m_effectIdNames;
}

const LayoutNameTable& EffectLayoutManager::LayoutNames() const
{
    EnsureLoaded();
    return m_layoutNames;
}

const std::vector<std::unique_ptr<EffectLayout>>& EffectLayoutManager::Layouts() const
{
    EnsureLoaded();
    return m_layouts;
}

const std::vector<ModifierAssignmentEntry>& EffectLayoutManager::ModifierAssignments() const
{
    EnsureLoaded();
    return m_modifierAssignments;
}

void EffectLayoutManager::AddBlockTypeName(const juce::String& name, int id)
{
    m_blockTypeNames.push_back({ name, id });
}

void EffectLayoutManager::AddEffectIdName(const juce::String& name, int id)
{
    m_effectIdNames.push_back({ name, id });
}

void EffectLayoutManager::RegisterLayoutName(const juce::String& name, int id)
{
    m_layoutNames.push_back({ name, id });
}

int EffectLayoutManager::FindNameId(const LayoutNameTable& table, const juce::String& name)
{
    for (const auto& entry : table)
        if (entry.name == name)
            return entry.id;
    return -1;
}

const EffectLayout* EffectLayoutManager::FindEffectLayout(int blockType) const
{
    EnsureLoaded();
    for (const auto& layout : m_layouts)
        if (layout->blockType == blockType)
            return layout.get();
    // No layout carries this block type number, so the first row with that id supplies a name to
    // search by.
    for (const auto& entry : m_blockTypeNames)
    {
        if (entry.id != blockType)
            continue;
        if (entry.name.isEmpty())
            return nullptr;
        for (const auto& layout : m_layouts)
            if (layout->name == entry.name)
                return layout.get();
        return nullptr;
    }
    return nullptr;
}

EffectVariant* EffectLayoutManager::FindVariant(const EffectLayout* layout, const juce::String& name)
{
    if (layout == nullptr || layout->variants.empty())
        return nullptr;
    if (name.isEmpty())
        return layout->variants.front().get();
    for (const auto& variant : layout->variants)
        if (variant->name.equalsIgnoreCase(name))
            return variant.get();
    return nullptr;
}

EffectLayout& EffectLayoutManager::LayoutForBlockType(int blockType, const juce::String& name)
{
    for (const auto& layout : m_layouts)
        if (layout->blockType == blockType)
            return *layout;
    auto layout = std::make_unique<EffectLayout>();
    layout->blockType = blockType;
    layout->name = name;
    m_layouts.push_back(std::move(layout));
    // Each layout has its own allocation, so this reference stays valid when the vector grows.
    return *m_layouts.back();
}

bool EffectLayoutManager::IsModifierAssigned(int blockType, std::uint16_t parameterId) const
{
    EnsureLoaded();
    for (const auto& entry : m_modifierAssignments)
        if (entry.blockType == blockType && entry.parameterId == parameterId)
            return true;
    return false;
}

juce::String EffectLayoutManager::FindControlName(int blockType, const juce::String& variantText, int paramId,
                                                  bool longName, std::uint32_t firmwareMajor,
                                                  std::uint32_t firmwareMinor) const
{
    const auto* layout = FindEffectLayout(blockType);
    const EffectVariant* variant = FindVariant(layout, variantText);
    if (variant == nullptr)
        variant = FindVariant(layout, {});
    if (variant == nullptr)
        return {};
    const auto firmware = FirmwareVersion::FromDevice(firmwareMajor, firmwareMinor);
    // Pages are tried in stored order; one that the firmware excludes is skipped whole, so a later
    // page can still supply the name.
    for (const auto& page : variant->pages)
    {
        if (!page->AppliesTo(firmware))
            continue;
        // Within a page the order of the lists decides: a match in controls hides one in the
        // parameter or mixer controls.
        for (const auto* list : { &page->controls, &page->parameterControls, &page->mixerControls })
            for (const auto& control : *list)
                if (control->hasParameterId && control->parameterId == paramId)
                    return longName && control->longName.isNotEmpty() ? control->longName : control->name;
    }
    return {};
}
}
