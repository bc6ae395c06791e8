#pragma once
#include "GalleryRig.h"
#include "commands/CommandTexts.h"
#include <set>
#include <vector>

namespace gallery
{
// A command of the menu bar and the way to it: "Tools > Manage Presets (ctrl + M)".
struct MenuWay
{
    int commandId;
    juce::String way;
};

// Commands that change the preset, its blocks or the window instead of opening a window.
inline bool ChangesInsteadOfShowing(int id)
{
    static const std::set<int> changing = {
        1105, 1100, 2544, 1118, 1000, 1102, // revert, clear, unlink, save, snapshot, save blocks to library
        1404, 1405, 1401, 1402, // pause, refresh after new firmware, full screen, normal size
        2000, 2002, // insert a block, recall a library entry
        1700, 1701, 1702, 1703, 1705, // the block library's save, save as, rename, delete and refresh
    };
    // The Block menu edits the selected block.
    const bool blockEdit = (id >= 1200 && id <= 1215) || (id >= 2408 && id <= 2413) || (id >= 2490 && id <= 2495)
                           || id == 2542 || id == 2543;
    return blockEdit || changing.count(id) != 0;
}

// The first key of the command, as the menu shows it ("ctrl + M"); empty when it has none.
inline juce::String KeyOf(juce::ApplicationCommandManager& commandManager, int commandId)
{
    const auto keys = commandManager.getKeyMappings()->getKeyPressesAssignedToCommand(commandId);
    return keys.isEmpty() ? juce::String() : keys.getReference(0).getTextDescription();
}

inline void CollectWays(juce::ApplicationCommandManager& commandManager, const juce::PopupMenu& menu,
                        const juce::String& path, bool changing, std::vector<MenuWay>& ways)
{
    static const auto commandIds = commands::AllCommandIds();
    for (juce::PopupMenu::MenuItemIterator items(menu); items.next();)
    {
        const auto& item = items.getItem();
        if (item.isSeparator || item.isSectionHeader)
            continue;
        const auto way = path + " > " + item.text;
        if (item.subMenu != nullptr)
        {
            CollectWays(commandManager, *item.subMenu, way, changing, ways);
            continue;
        }
        if (!commandIds.contains(item.itemID) || (!changing && ChangesInsteadOfShowing(item.itemID)))
            continue;
        const auto key = KeyOf(commandManager, item.itemID);
        ways.push_back({ item.itemID, key.isEmpty() ? way : way + " (" + key + ")" });
    }
}

// Every command of the menu bar's menus that opens something (with changing, those that change instead too), in
// menu order.
inline std::vector<MenuWay> CommandWays(WindowRig& rig, bool changing = false)
{
    std::vector<MenuWay> ways;
    const auto names = rig.menuBar->getMenuBarNames();
    for (int index = 0; index < names.size(); ++index)
        CollectWays(rig.commandManager, rig.menuBar->getMenuForIndex(index, names[index]), names[index], changing,
                    ways);
    return ways;
}

// The windows on the desktop that show.
inline std::set<juce::Component*> ShownTopLevels()
{
    std::set<juce::Component*> shown;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* component = desktop.getComponent(i); component != nullptr && component->isVisible())
            shown.insert(component);
    return shown;
}

// The content's children that show: the panels and dialogs drawn over it.
inline std::set<juce::Component*> ShownPanels(const juce::Component& content)
{
    std::set<juce::Component*> shown;
    for (auto* child : content.getChildren())
        if (child->isVisible())
            shown.insert(child);
    return shown;
}

// Shows in `now` and not in `before`.
inline std::vector<juce::Component*> NewlyShown(const std::set<juce::Component*>& before,
                                                const std::set<juce::Component*>& now)
{
    std::vector<juce::Component*> added;
    for (auto* component : now)
        if (before.count(component) == 0)
            added.push_back(component);
    return added;
}
}

namespace gallery
{
// While a command runs a modal loop of its own, looks at what shows and ends the loop.
class ModalCatcher : private juce::Timer
{
public:
    explicit ModalCatcher(std::function<void()> look) : m_look(std::move(look)) { startTimer(1500); }
    ~ModalCatcher() override { stopTimer(); }
    bool Caught() const { return m_caught; }

private:
    void timerCallback() override
    {
        auto* modal = juce::Component::getCurrentlyModalComponent();
        if (modal == nullptr)
            return;
        stopTimer();
        m_caught = true;
        m_look();
        modal->exitModalState(0);
    }

    std::function<void()> m_look;
    bool m_caught = false;
};
}
