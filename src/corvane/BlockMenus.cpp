/*
 * Builds the menu for inserting blocks and the menu for recalling blocks from the library. The
 * insert menu starts with the shunt, the inputs and the outputs, then walks the sorted effect
 * names and gathers neighbours of one kind into submenus. One image, iconHolder, is passed through
 * all of these steps: adding an item stores its icon there, and the enclosing submenu takes
 * whatever icon was stored last. The library menu lists table commands first, then a "Recall"
 * submenu with one submenu per block type, collected and resolved under the library's lock.
 */
#include "corvane/BlockMenus.h"
#include "app/AppCommandIds.h"
#include "comm/wire/BlockTypeIds.h"
#include "app/StartupNameTables.h"
#include "app/StringHelpers.h"
#include "commands/LibrarySubmenuTable.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "effects/EffectTypes.h"
#include "effects/library/BlockLibraryManager.h"
#include <algorithm>
#include <vector>

namespace corvane
{
namespace
{
constexpr auto kShuntEffectId = static_cast<juce::uint16>(effects::kFirstShuntId);
// A set of block types holds one bit per type.
constexpr juce::uint64 TypeBit(int blockType)
{
    return juce::uint64 { 1 } << blockType;
}
// Types in this set are gathered into submenus; an effect of another type becomes an item of the
// insert menu itself. The 64-bit set has room for types 0 to 63.
constexpr juce::uint64 kGroupedBlockTypes =
    TypeBit(kestrel::kBlockTypeModifier) | TypeBit(kestrel::kBlockTypeShunt) | TypeBit(kestrel::kBlockTypeCompressor)
    | TypeBit(kestrel::kBlockTypeGraphicEq) | TypeBit(kestrel::kBlockTypeParametricEq)
    | TypeBit(kestrel::kBlockTypeAmplifier) | TypeBit(kestrel::kBlockTypeCabinet) | TypeBit(kestrel::kBlockTypeReverb)
    | TypeBit(kestrel::kBlockTypeDelay) | TypeBit(kestrel::kBlockTypeMultiDelay) | TypeBit(kestrel::kBlockTypePlexDelay)
    | TypeBit(kestrel::kBlockTypeChorus) | TypeBit(kestrel::kBlockTypeFlanger) | TypeBit(kestrel::kBlockTypeRotary)
    | TypeBit(kestrel::kBlockTypePhaser) | TypeBit(kestrel::kBlockTypeWahwah) | TypeBit(kestrel::kBlockTypeFormant)
    | TypeBit(kestrel::kBlockTypeTremoloPanner) | TypeBit(kestrel::kBlockTypePitchShifter)
    | TypeBit(kestrel::kBlockTypeFilter) | TypeBit(kestrel::kBlockTypeDrive) | TypeBit(kestrel::kBlockTypeEnhancer)
    | TypeBit(kestrel::kBlockTypeMixer) | TypeBit(kestrel::kBlockTypeFeedbackSend)
    | TypeBit(kestrel::kBlockTypeFeedbackReturn) | TypeBit(kestrel::kBlockTypeSynth)
    | TypeBit(kestrel::kBlockTypeMegatapDelay) | TypeBit(kestrel::kBlockTypeCrossover)
    | TypeBit(kestrel::kBlockTypeGateExpander) | TypeBit(kestrel::kBlockTypeMultibandCompressor)
    | TypeBit(kestrel::kBlockTypeTenTapDelay) | TypeBit(kestrel::kBlockTypeResonator)
    | TypeBit(kestrel::kBlockTypeVolumePan) | TypeBit(kestrel::kBlockTypeMultiplexer)
    | TypeBit(kestrel::kBlockTypeIrPlayer) | TypeBit(kestrel::kBlockTypeDynamicDistortion)
    | TypeBit(kestrel::kBlockTypeNamPlayer);
// Both ends of this range are included in the insert menu's walk.
constexpr int kFirstListedEffectId = kestrel::kFirstEffectIdCompressor;
constexpr int kLastListedEffectId = kestrel::kLastEffectIdNamPlayer;
constexpr int kEffectPoolSize = kestrel::kEffectIdCount;
// The array order is the order in the submenu.
constexpr juce::uint16 kInputEffectIds[] = { kestrel::kEffectIdInput1, kestrel::kEffectIdInput2,
                                             kestrel::kEffectIdInput3, kestrel::kEffectIdInput4,
                                             kestrel::kEffectIdInputUsb };
constexpr juce::uint16 kOutputEffectIds[] = { kestrel::kEffectIdOutput1, kestrel::kEffectIdOutput2,
                                              kestrel::kEffectIdOutput3, kestrel::kEffectIdOutput4 };
constexpr int kFallbackIconSize = 32;

// Sorts items by their name in the natural, case-insensitive order menus use.
template <typename Item>
void SortByName(std::vector<Item>& items)
{
    // The sort is stable, so items with equal names keep the order they were collected in.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return app::CompareCStrings(&a.name, &b.name) < 0; });
}

struct EffectDisplayName
{
    juce::String name;
    int effectId = 0;
};

std::vector<EffectDisplayName> SortedEffectDisplayNames()
{
    std::vector<EffectDisplayName> names;
    // The table has no length; the row with the marker id ends it and is not added.
    for (const auto* row = app::EffectDisplayNameTable; row->id != app::kIdTextEndMarker; ++row)
        names.push_back({ juce::String(row->text), (int) row->id });
    SortByName(names);
    return names;
}

bool HasEffect(const BlockMenuDevice* device, int effectId)
{
    // The id is checked against the pool before the device is asked. Without a device the answer
    // is false, so the callers then list no effect at all.
    return device != nullptr && effectId >= 0 && effectId < kEffectPoolSize && device->HasEffect(effectId);
}

void AddEndpointSubmenu(juce::PopupMenu& menu, const juce::String& title, const juce::uint16* ids, size_t count,
                        bool enabled, const juce::Array<juce::uint16>& grid, juce::Image& iconHolder,
                        const BlockMenuDevice* device, const EffectItemAdder& addEffectItem)
{
    juce::PopupMenu submenu;
    for (size_t i = 0; i < count; ++i)
        if (HasEffect(device, ids[i]))
            addEffectItem(&submenu, ids[i], enabled, grid, iconHolder);
    // The submenu is added even when the device has none of the ids; JUCE shows a submenu without
    // items as disabled. The icon is the one left by the last item, or the caller's earlier one if
    // no item was added.
    menu.addSubMenu(title, submenu, true, iconHolder);
}

// The block-kind groups of the insert menu, built while walking the sorted names.
class GroupedItems
{
public:
    GroupedItems(juce::PopupMenu& menu, const juce::Image& iconHolder) : m_menu(menu), m_iconHolder(iconHolder) {}

    void Add(const juce::String& name, juce::uint16 effectId, const std::function<void(juce::PopupMenu*)>& addItem)
    {
        const auto group = InsertMenuGroupName(name);
        // Only a change of group closes a submenu, so names of one group must arrive next to each
        // other, as the sorted list delivers them. "Delay 1" and "Delay 2" both give "Delay" and
        // share a submenu; "Drive 1" then closes it.
        if (group != m_title)
        {
            // The flush has to come before the new item is added, because adding it overwrites the
            // shared icon that the closing group still needs.
            Flush();
            // An ungrouped effect goes straight into the menu and leaves the title alone, so no
            // submenu is open afterwards.
            if (!IsGroupedBlockType(effects::EffectIdToBlockType(effectId)))
            {
                addItem(&m_menu);
                return;
            }
            m_submenu = std::make_unique<juce::PopupMenu>();
            m_title = group;
        }
        else if (m_submenu == nullptr)
            m_submenu = std::make_unique<juce::PopupMenu>();
        addItem(m_submenu.get());
    }

    // Adds the open group, with the icon of its last item.
    void Flush()
    {
        // No group is open before the first grouped name or just after an ungrouped one.
        if (m_submenu == nullptr)
            return;
        m_menu.addSubMenu(m_title, *m_submenu, true, m_iconHolder);
        // The menu has its own copy by now; clearing the pointer keeps the next flush from adding
        // the same group twice.
        m_submenu.reset();
    }

private:
    juce::PopupMenu& m_menu;
    // This refers to the caller's image and is no copy, so Flush sees the icon that the latest
    // item stored.
    const juce::Image& m_iconHolder;
    // Null means that no group is open, even if the title still names the last one.
    std::unique_ptr<juce::PopupMenu> m_submenu;
    juce::String m_title;
};

juce::Image DrawIcon(const juce::Drawable* drawable, int size)
{
    if (drawable == nullptr)
        return {};
    // The image is cleared to transparent, so the parts a non-square drawable leaves uncovered
    // stay see-through. A null drawable gives an invalid image, which means no icon.
    juce::Image image(juce::Image::ARGB, size, size, true);
    juce::Graphics g(image);
    drawable->drawWithin(g, juce::Rectangle<float>(0.0f, 0.0f, (float) size, (float) size),
                         juce::RectanglePlacement::centred, 1.0f);
    return image;
}

// One block type of the library's entries, as the "Recall" submenu lists it.
struct LibraryTypeRecord
{
    juce::uint32 blockType = 0;
    juce::String name;
    juce::Image icon;
    // Only the ids are kept here; AddLibraryRecallMenu looks each one up again when it builds the
    // items.
    juce::Array<juce::Uuid> entries;
};

bool IsRecallableType(juce::uint32 type, const BlockMenuDevice* device)
{
    // The comparison excludes each type number up to and including the shunt's, so type 0 never
    // reaches the "Recall" submenu.
    if (type <= (juce::uint32) kestrel::kBlockTypeShunt || type == (juce::uint32) kestrel::kBlockTypePerformance)
        return false;
    // This one type also needs a device that supports it, so it is left out when there is no
    // device.
    return type != (juce::uint32) kestrel::kBlockTypeDynamicDistortion || (device != nullptr && device->SupportsFw20());
}

std::vector<LibraryTypeRecord> CollectLibraryTypes(const effects::BlockLibraryManager& library,
                                                   const LibraryMenuInputs& inputs)
{
    // Each type is noted once, in the order the library first mentions it; the caller sorts the
    // finished records by name. The caller must also hold the library's lock, since the records
    // are read here without taking it.
    std::vector<juce::uint32> types;
    for (int i = 0; i < library.GetNumRecords(); ++i)
    {
        const auto type = library.GetRecord(i)->blockType;
        if (std::find(types.begin(), types.end(), type) == types.end())
            types.push_back(type);
    }
    std::vector<LibraryTypeRecord> records;
    for (const auto type : types)
    {
        if (!IsRecallableType(type, inputs.device))
            continue;
        LibraryTypeRecord record;
        record.blockType = type;
        effects::GetBlockTypeName((int) type, record.name);
        // A negative id means the type has no effect to borrow an icon from, and it is tested
        // before the cast, which would turn it into a large positive id.
        const int firstId = effects::FirstEffectIdOfBlockType((int) type);
        if (firstId >= 0)
            record.icon = FindBlockIcon(inputs.iconSources.iconRecords, (juce::uint16) firstId);
        library.GetBlocksOfType(type, record.entries);
        records.push_back(std::move(record));
    }
    return records;
}

bool IsEntryEnabled(juce::uint32 type, const LibraryMenuInputs& inputs)
{
    if (!inputs.commandEnabled)
        return false;
    // With nothing selected the type is 0, which matches no listed entry because IsRecallableType
    // drops it.
    const int selectedType = inputs.selectedEffectId == 0 ? 0 : effects::EffectIdToBlockType(inputs.selectedEffectId);
    // An entry of the selected block's own type stays enabled even when the device has no
    // insertable id of that type left. Any other type needs such an id, and therefore a device.
    if ((int) type == selectedType)
        return true;
    return inputs.device != nullptr && inputs.device->HasInsertableEffectIdOfType((int) type);
}
}

bool IsGroupedBlockType(int blockType)
{
    // The range is tested before the shift, since shifting by a negative count is undefined.
    return blockType >= 0 && blockType < kestrel::kBlockTypeCount && ((kGroupedBlockTypes >> blockType) & 1) != 0;
}

juce::String InsertMenuGroupName(const juce::String& displayName)
{
    if (displayName.length() < 2)
        return {};
    // Dropping the last character removes a one-digit instance number, and trimming removes the
    // space before it: "Delay 1" becomes "Delay " and then "Delay".
    return displayName.dropLastCharacters(1).trim();
}

bool IsCommandEnabled(juce::ApplicationCommandManager* manager, juce::CommandID command)
{
    if (manager == nullptr)
        return false;
    const auto* registered = manager->getCommandForID(command);
    if (registered == nullptr)
        return false;
    // The registered info may be out of date, so a copy is handed to the command's current target
    // to refresh. If no target is found, the flags stay as registered.
    juce::ApplicationCommandInfo info(*registered);
    manager->getTargetForCommand(command, info);
    return (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
}

juce::Image FindBlockIcon(const juce::OwnedArray<skin::BLOCK_IMAGES>* records, juce::uint16 effectId)
{
    if (records == nullptr)
        return {};
    // The first record that lists the id wins; with no match the result is an invalid image, which
    // menus show as no icon.
    for (const auto* record : *records)
        if (record->effectIds.contains(effectId))
            return record->iconMenu;
    return {};
}

void AddEffectMenuItem(juce::PopupMenu* menu, juce::uint16 effectId, bool enabled,
                       const juce::Array<juce::uint16>& excluded, juce::Image& iconHolder,
                       const BlockMenuDevice* device, const juce::OwnedArray<skin::BLOCK_IMAGES>* iconRecords)
{
    if (menu == nullptr)
        return;
    // The icon is stored in the caller's image even if the item turns out disabled, because the
    // caller may use it for the enclosing submenu.
    iconHolder = FindBlockIcon(iconRecords, effectId);
    // The excluded ids are those already on the grid when AddInsertBlockItems supplies them. A
    // missing device does not disable the item here, unlike in HasEffect.
    const bool insertable =
        enabled && !excluded.contains(effectId) && (device == nullptr || device->CanInsertBlock(effectId, excluded));
    menu->addItem(MenuItemIdFor(effectId, app::cmd::kInsertBlock),
                  app::GetIdText(app::EffectDisplayNameTable, effectId), insertable, false, iconHolder);
}

void AddInsertBlockItems(juce::PopupMenu& menu, bool commandEnabled, const BlockMenuDevice* device,
                         const juce::OwnedArray<skin::BLOCK_IMAGES>* iconRecords, const EffectItemAdder& addEffectItem)
{
    // Without a device the grid is empty and the walk below adds nothing, which leaves the shunt
    // item and two empty submenus.
    const auto grid = device != nullptr ? device->GetGridEffectIds() : juce::Array<juce::uint16>();
    const auto names = SortedEffectDisplayNames();

    juce::Image iconHolder = FindBlockIcon(iconRecords, kShuntEffectId);
    // One item stands for all shunts: it carries the first shunt id and is enabled while the grid
    // leaves some shunt id free.
    menu.addItem(MenuItemIdFor(kShuntEffectId, app::cmd::kInsertBlock), "Shunt",
                 commandEnabled && effects::FindFreeShuntId(grid) != effects::kNoFreeShuntId, false, iconHolder);
    menu.addSeparator();
    AddEndpointSubmenu(menu, "Input", kInputEffectIds, std::size(kInputEffectIds), commandEnabled, grid, iconHolder,
                       device, addEffectItem);
    AddEndpointSubmenu(menu, "Output", kOutputEffectIds, std::size(kOutputEffectIds), commandEnabled, grid, iconHolder,
                       device, addEffectItem);
    menu.addSeparator();

    GroupedItems groups(menu, iconHolder);
    for (const auto& entry : names)
    {
        const int effectId = entry.effectId;
        // Skipped ids never reach Add, so they neither open nor close a group.
        if (effectId < kFirstListedEffectId || effectId > kLastListedEffectId || !HasEffect(device, effectId))
            continue;
        // The lambda captures by reference, which works because Add calls it before returning.
        groups.Add(entry.name, (juce::uint16) effectId, [&](juce::PopupMenu* target) {
            addEffectItem(target, (juce::uint16) effectId, commandEnabled, grid, iconHolder);
        });
    }
    // The last group has no later name to close it, so it would be missing without this call.
    groups.Flush();
}

void MakeLibraryEntryIcons(LibraryEntryIcons& icons, const LibraryIconSources& sources)
{
    // The flag is set before the depot test, so a failed attempt counts as made and is not
    // repeated for each entry.
    icons.made = true;
    if (!sources.haveDepot)
        return;
    const auto shunt = FindBlockIcon(sources.iconRecords, kShuntEffectId);
    // The icons are squares as large as the longer side of the shunt icon: one of 24 by 20 gives
    // 24.
    const int size = shunt.isValid() ? std::max(shunt.getWidth(), shunt.getHeight()) : kFallbackIconSize;
    icons.blockEntry = DrawIcon(sources.menuBlock, size);
    icons.channelEntry = DrawIcon(sources.menuChannel, size);
}

void AddLibraryRecallMenu(juce::PopupMenu& menu, const effects::BlockLibraryManager& library,
                          const LibraryMenuInputs& inputs, LibraryEntryIcons& icons)
{
    // The lock is held to the end, because the entry pointers found below point into the library.
    const juce::ScopedLock lock(library.GetLock());
    auto records = CollectLibraryTypes(library, inputs);
    SortByName(records);

    juce::PopupMenu recall;
    for (const auto& record : records)
    {
        // The state is worked out once per type and shared by all its entries.
        const bool enabled = IsEntryEnabled(record.blockType, inputs);
        juce::PopupMenu entries;
        for (const auto& uuid : record.entries)
        {
            const auto* entry = library.FindByUuid(uuid);
            if (entry == nullptr)
                continue;
            // The icons are drawn only when a first entry is actually found, then reused through
            // the caller's object.
            if (!icons.made)
                MakeLibraryEntryIcons(icons, inputs.iconSources);
            entries.addItem(MenuItemIdFor(entry->index, app::cmd::kInsertLibraryBlock), entry->name, enabled, false,
                            entry->channelFlag ? icons.channelEntry : icons.blockEntry);
        }
        recall.addSubMenu(record.name, entries, true, record.icon);
    }
    menu.addSubMenu("Recall", recall, true);
}

std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu(const effects::BlockLibraryManager* library,
                                                        juce::ApplicationCommandManager* commandManager,
                                                        const LibraryMenuInputs& inputs, LibraryEntryIcons& icons)
{
    if (library == nullptr)
        return nullptr;
    // The caller owns the menu; a null library gives no menu rather than an empty one.
    auto menu = std::make_unique<juce::PopupMenu>();
    controls::BuildMenuFromTable(menu.get(), commands::LibrarySubmenuTable, commandManager, {});
    AddLibraryRecallMenu(*menu, *library, inputs, icons);
    return menu;
}
}
