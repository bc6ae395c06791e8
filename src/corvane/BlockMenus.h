#pragma once
#include "skin/ImageDepot.h"
#include "app/AppCommandIds.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>

namespace effects
{
class BlockLibraryManager;
}

namespace corvane
{
// A menu item id: the command in the low 16 bits, its argument in the high 16 bits.
constexpr int MenuItemIdFor(juce::uint32 argument, int command)
{
    return (int) ((argument << 16) + (juce::uint32) command);
}

// Whether the block type's effects are gathered into one submenu per group name in the insert menu.
bool IsGroupedBlockType(int blockType);
// "Compressor 1" -> "Compressor": the name without its last character, trimmed; empty below two characters.
juce::String InsertMenuGroupName(const juce::String& displayName);

// Enabled as the command manager would report it: registered, and its handler does not disable it.
bool IsCommandEnabled(juce::ApplicationCommandManager* manager, juce::CommandID command);

// The icon of the first block-icon record holding the effect id; empty when none does.
juce::Image FindBlockIcon(const juce::OwnedArray<skin::BLOCK_IMAGES>* records, juce::uint16 effectId);

// What the block menus ask of the device model.
class BlockMenuDevice
{
public:
    virtual ~BlockMenuDevice() = default;
    // Effect ids of the current preset's grid cells; empty when no preset is valid.
    virtual juce::Array<juce::uint16> GetGridEffectIds() const = 0;
    // The effect-pool flag: the device has this block (ids 0 to 209).
    virtual bool HasEffect(int effectId) const = 0;
    virtual bool CanInsertBlock(juce::uint16 effectId, const juce::Array<juce::uint16>& presentIds) const = 0;
    virtual bool SupportsFw20() const = 0;
    // A free effect id of that type exists and may be inserted into the current preset.
    virtual bool HasInsertableEffectIdOfType(int blockType) const = 0;
};

// Adds the item that inserts effectId: enabled when `enabled`, the id is not in `excluded` and the device (when
// there is one) accepts it. Stores the effect's icon, or an empty image, in iconHolder.
void AddEffectMenuItem(juce::PopupMenu* menu, juce::uint16 effectId, bool enabled,
                       const juce::Array<juce::uint16>& excluded, juce::Image& iconHolder,
                       const BlockMenuDevice* device, const juce::OwnedArray<skin::BLOCK_IMAGES>* iconRecords);

// Adds one effect item as AddEffectMenuItem does (the application supplies its own).
using EffectItemAdder = std::function<void(juce::PopupMenu* menu, juce::uint16 effectId, bool enabled,
                                           const juce::Array<juce::uint16>& excluded, juce::Image& iconHolder)>;

// Appends the insert-block items ("Shunt", "Input", "Output", then every block the device has, grouped by kind)
// to menu; each effect item through addEffectItem.
void AddInsertBlockItems(juce::PopupMenu& menu, bool commandEnabled, const BlockMenuDevice* device,
                         const juce::OwnedArray<skin::BLOCK_IMAGES>* iconRecords, const EffectItemAdder& addEffectItem);

// The two icons of library entries, made once per run at the first entry item.
struct LibraryEntryIcons
{
    bool made = false;
    juce::Image blockEntry;
    juce::Image channelEntry;
};

// What the library icons are drawn from; all may be absent.
struct LibraryIconSources
{
    bool haveDepot = false;
    const juce::OwnedArray<skin::BLOCK_IMAGES>* iconRecords = nullptr;
    const juce::Drawable* menuBlock = nullptr;
    const juce::Drawable* menuChannel = nullptr;
};

// Sets icons.made and draws each existing drawable centred into a square as large as the Shunt icon (32 without
// one). Without a depot both icons stay empty.
void MakeLibraryEntryIcons(LibraryEntryIcons& icons, const LibraryIconSources& sources);

struct LibraryMenuInputs
{
    bool commandEnabled = false;
    // The effect id of the grid's first selected block, 0 when none is selected.
    juce::uint16 selectedEffectId = 0;
    const BlockMenuDevice* device = nullptr;
    LibraryIconSources iconSources;
};

// The block library menu: the library commands (states through commandManager), a separator, then "Recall".
// Null when there is no library.
std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu(const effects::BlockLibraryManager* library,
                                                        juce::ApplicationCommandManager* commandManager,
                                                        const LibraryMenuInputs& inputs, LibraryEntryIcons& icons);

// Appends the "Recall" submenu: one submenu per block type of the library's entries, ordered by type name, each
// listing that type's entries by name.
void AddLibraryRecallMenu(juce::PopupMenu& menu, const effects::BlockLibraryManager& library,
                          const LibraryMenuInputs& inputs, LibraryEntryIcons& icons);
}
