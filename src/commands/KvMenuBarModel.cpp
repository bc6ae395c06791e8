/*
 * Builds the menu bar's popup menus on demand and carries out the choices that need an argument.
 * Opening a menu runs getMenuForIndex, which has BuildMenu fill the stored menu afresh and then
 * hands its contents over. Choices come back through menuItemSelected, where the item id holds the
 * command in its low 16 bits and the argument above them.
 */
#include "commands/KvMenuBarModel.h"
#include "app/AppCommandIds.h"
#include "commands/MenuTables.h"
#include "commands/NexoCommandTarget.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
namespace
{
constexpr int kMenuCount = 5;
// The order must match getMenuBarNames and the cases of MenuAt: index 2 is "Tools" in all three.
const controls::MenuItemDef* const kMenuTables[kMenuCount] = { PresetMenuTable, BlockMenuTable, ToolsMenuTable,
                                                               SettingsMenuTable, HelpMenuTable };
}

KvMenuBarModel::KvMenuBarModel(const MenuBarLinks& links) : m_links(links) {}

KvMenuBarModel::~KvMenuBarModel()
{
    DeleteMenus();
}

juce::StringArray KvMenuBarModel::getMenuBarNames()
{
    return { "Preset", "Block", "Tools", "Settings", "Help" };
}

// Any index outside 0 to 3 yields the help menu, so callers check the range first.
std::unique_ptr<juce::PopupMenu>& KvMenuBarModel::MenuAt(int menuIndex)
{
    switch (menuIndex)
    {
        case 0: return m_presetMenu;
        case 1: return m_blockMenu;
        case 2: return m_toolsMenu;
        case 3: return m_settingsMenu;
        default: return m_helpMenu;
    }
}

void KvMenuBarModel::DeleteMenus()
{
    for (int i = 0; i < kMenuCount; ++i)
        MenuAt(i).reset();
}

void KvMenuBarModel::AddRecentPresets(juce::PopupMenu& menu)
{
    juce::Array<device::PresetMenuItem> items;
    // The list is built anew each time, so it follows the current offset; without an offset
    // function the numbers are shown unshifted.
    m_links.deviceManager->RecentPresets().Build(items, m_links.presetNumberOffset ? m_links.presetNumberOffset() : 0);
    juce::PopupMenu recent;
    for (const auto& item : items)
    {
        // Id 0 marks a separator in the built list; JUCE keeps that id for "nothing chosen", so no
        // real item can carry it.
        if (item.id == 0)
            recent.addSeparator();
        else
            recent.addItem(item.id, item.text, item.enabled);
    }
    menu.addSeparator();
    menu.addSubMenu("Recent Presets", recent, true);
}

void KvMenuBarModel::BuildMenu(int menuIndex)
{
    if (menuIndex < 0 || menuIndex >= kMenuCount)
        return;
    controls::MenuFilter filter;
    if (m_links.commandTarget != nullptr)
        filter = m_links.commandTarget->GetMenuFilter();
    auto menu = std::make_unique<juce::PopupMenu>();
    controls::BuildMenuFromTable(menu.get(), kMenuTables[menuIndex], m_links.commandManager, filter);

    if (menuIndex == 0 && m_links.deviceManager != nullptr)
        AddRecentPresets(*menu);
    if (menuIndex == 1)
    {
        // A missing function and one that returns null are treated alike: the submenu is left out
        // together with its separator.
        if (auto insert = m_links.insertMenu ? m_links.insertMenu() : nullptr)
        {
            menu->addSeparator();
            menu->addSubMenu("Insert", *insert);
        }
        if (auto library = m_links.libraryMenu ? m_links.libraryMenu() : nullptr)
        {
            menu->addSeparator();
            menu->addSubMenu("Library", *library);
        }
    }
    MenuAt(menuIndex) = std::move(menu);
}

juce::PopupMenu KvMenuBarModel::getMenuForIndex(int menuIndex, const juce::String& menuName)
{
    if (menuName.isNotEmpty())
    {
        BuildMenu(menuIndex);
        // The menu is moved out, leaving the stored one spent, which is harmless because the next
        // opening rebuilds it.
        if (menuIndex >= 0 && menuIndex < kMenuCount && MenuAt(menuIndex) != nullptr)
            return std::move(*MenuAt(menuIndex));
    }
    return m_emptyMenu;
}

void KvMenuBarModel::menuItemSelected(int itemId, int menuIndex)
{
    // Unsigned, so that the shift below brings in zeros even when the top bit is set. With preset
    // number 5 the id is 5 * 65536 + kRecentPresetCommand: the mask gives the command, the shift
    // gives 5.
    const auto id = static_cast<juce::uint32>(itemId);
    const int command = static_cast<int>(id & 0xFFFFu);
    if (menuIndex == 0 && m_links.deviceManager != nullptr)
    {
        if (command == device::kClearRecentPresetsCommand)
            m_links.deviceManager->RecentPresets().List().entries.clear();
        else if (command == device::kRecentPresetCommand)
            m_links.deviceManager->RequestPresetChange(id >> 16, true);
    }
    else if (menuIndex == 1 && m_links.commandTarget != nullptr)
    {
        if (command == app::cmd::kInsertLibraryBlock || command == app::cmd::kInsertBlock)
        {
            // The whole id is passed on, not just the command, so that perform still receives the
            // argument in the upper bits.
            juce::ApplicationCommandTarget::InvocationInfo info(itemId);
            info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
            m_links.commandTarget->perform(info);
        }
    }
}
}
