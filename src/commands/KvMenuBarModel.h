#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>

namespace device
{
class NexoDeviceManager;
}

namespace commands
{
class NexoCommandTarget;

// The menu bar's own operations on top of JUCE's model.
class NexoMenuBarModel : public juce::MenuBarModel
{
public:
    virtual void DeleteMenus() = 0;
    virtual void BuildMenu(int menuIndex) = 0;
};

// Where the menu bar finds what it shows; every member may be empty.
struct MenuBarLinks
{
    NexoCommandTarget* commandTarget = nullptr;
    device::NexoDeviceManager* deviceManager = nullptr;
    juce::ApplicationCommandManager* commandManager = nullptr;
    // Added to preset numbers where they are shown.
    std::function<int()> presetNumberOffset;
    // The application's "Insert" and "Library" submenus (items app::cmd::kInsertBlock and kInsertLibraryBlock with their argument above).
    std::function<std::unique_ptr<juce::PopupMenu>()> insertMenu;
    std::function<std::unique_ptr<juce::PopupMenu>()> libraryMenu;
};

// "Preset", "Block", "Tools", "Settings", "Help", each rebuilt from its table whenever it opens; "Preset" ends
// with the recent presets, "Block" with the insert and library submenus.
class KvMenuBarModel : public NexoMenuBarModel
{
public:
    explicit KvMenuBarModel(const MenuBarLinks& links);
    ~KvMenuBarModel() override;

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex(int menuIndex, const juce::String& menuName) override;
    void menuItemSelected(int itemId, int menuIndex) override;
    void DeleteMenus() override;
    void BuildMenu(int menuIndex) override;

private:
    std::unique_ptr<juce::PopupMenu>& MenuAt(int menuIndex);
    void AddRecentPresets(juce::PopupMenu& menu);

    MenuBarLinks m_links;
    std::unique_ptr<juce::PopupMenu> m_presetMenu, m_blockMenu, m_toolsMenu, m_settingsMenu, m_helpMenu;
    juce::PopupMenu m_emptyMenu;
};
}
