/*
 * Walks a menu table row by row and appends it to the caller's menu. Submenus under construction
 * wait on a stack and are added to their parent when they close. The table carries no length, so
 * it must finish with a TableEnd row.
 */
#include "controls/menus/BuildMenuFromTable.h"
#include <vector>

namespace controls
{
juce::String MenuText(const char* text)
{
    // Bytes are read unsigned, so 0xE9 becomes character 233 and not a negative value. A null text
    // gives an empty string.
    juce::String result;
    if (text == nullptr)
        return result;
    for (auto* byte = reinterpret_cast<const unsigned char*>(text); *byte != 0; ++byte)
        result += static_cast<juce::juce_wchar>(*byte);
    return result;
}

void BuildMenuFromTable(juce::PopupMenu* menu, const MenuItemDef* table,
                        juce::ApplicationCommandManager* commandManager, const MenuFilter& filter)
{
    if (menu == nullptr || table == nullptr)
        return;

    // Open submenus with their titles; the caller's menu sits below them all.
    std::vector<std::pair<juce::PopupMenu, juce::String>> open;
    const auto current = [&]() -> juce::PopupMenu& { return open.empty() ? *menu : open.back().first; };
    const auto closeSubmenu = [&] {
        auto finished = std::move(open.back());
        // Popped before current() is asked, which then gives the parent and not the submenu
        // itself.
        open.pop_back();
        current().addSubMenu(finished.second, std::move(finished.first));
    };

    for (auto* row = table;; ++row)
    {
        switch (row->id)
        {
            case SubmenuBegin: open.emplace_back(juce::PopupMenu(), MenuText(row->name)); break;
            case SubmenuEnd:
            {
                // An end without an open submenu stops the build; later rows are not read.
                if (open.empty())
                    return;
                closeSubmenu();
                break;
            }
            case TableEnd:
                // Never read past the end: submenus a table leaves open are closed here.
                while (!open.empty())
                    closeSubmenu();
                return;
            case Separator: current().addSeparator(); break;
            default:
            {
                const auto id = static_cast<int>(row->id);
                // Separators and submenu rows never reach the filter.
                if (filter && !filter(id))
                    break;
                if (commandManager == nullptr)
                    current().addItem(id, MenuText(row->name), row->enabled != 0, row->ticked != 0);
                else
                    current().addCommandItem(commandManager, id, MenuText(row->name));
                break;
            }
        }
    }
}
}
