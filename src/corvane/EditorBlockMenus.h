#pragma once
#include "corvane/BlockMenus.h"

namespace device
{
class NexoDeviceManager;
}

namespace corvane
{
// What the editor's block menus are made from; any may be absent.
struct EditorBlockMenuLinks
{
    juce::ApplicationCommandManager* commandManager = nullptr;
    const device::NexoDeviceManager* device = nullptr;
    const skin::ImageDepot* images = nullptr;
    const effects::BlockLibraryManager* library = nullptr;
    // The effect id of the block selected in the grid; 0 when none is.
    std::function<juce::uint16()> selectedBlock;
};

// The editor's "Insert" and "Library" menus over its device model, its commands, the skin's block icons and its
// block library, as the menu bar's Block menu and the grid's block menu show them.
class EditorBlockMenus
{
public:
    explicit EditorBlockMenus(EditorBlockMenuLinks links) : m_links(std::move(links)) {}

    // Appends the insert-block items to menu and returns it; with null, returns a new menu the caller owns.
    juce::PopupMenu* CreateInsertBlockMenu(juce::PopupMenu* menu);
    // The block library menu, or null when there is no block library.
    std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu();
    // Adds the item that inserts effectId and keeps its icon in iconHolder.
    void AddEffectMenuItem(juce::PopupMenu* menu, juce::uint16 effectId, bool enabled,
                           const juce::Array<juce::uint16>& excluded, juce::Image& iconHolder);

private:
    const juce::OwnedArray<skin::BLOCK_IMAGES>* BlockIconRecords() const;

    EditorBlockMenuLinks m_links;
    // Made at the first library entry item of the run.
    LibraryEntryIcons m_libraryIcons;
};
}
