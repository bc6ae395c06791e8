#include "GalleryRun.h"
#include "commands/CommandTexts.h"
#include <iostream>

namespace gallery
{
namespace
{
// Commands a picture needs not carry out: they change the preset, its blocks or the window instead of opening one.
bool ChangesInsteadOfShowing(int id)
{
    static const std::set<int> changing = {
        1105, 1100, 2544, 1118, 1000, 1102, // revert, clear, unlink, save, snapshot, save blocks to library
        1404, 1405, 1401, 1402, // pause, refresh after new firmware, full screen, normal size
    };
    // The Block menu edits the selected block.
    const bool blockEdit = (id >= 1200 && id <= 1215) || (id >= 2408 && id <= 2413) || (id >= 2490 && id <= 2495)
                           || id == 2542 || id == 2543;
    return blockEdit || changing.count(id) != 0;
}

// While a command runs a modal loop of its own, takes the pictures and ends the loop.
class ModalCatcher : private juce::Timer
{
public:
    explicit ModalCatcher(std::function<void()> shoot) : m_shoot(std::move(shoot)) { startTimer(1500); }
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
        m_shoot();
        modal->exitModalState(0);
    }

    std::function<void()> m_shoot;
    bool m_caught = false;
};

juce::Image ShotOf(juce::Component& component)
{
    if (component.getWidth() <= 0 || component.getHeight() <= 0)
        return {};
    return component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f);
}
}

void GalleryRun::Settle()
{
    for (int beat = 0; beat < 6; ++beat)
        m_rig.Beat();
    m_rig.BeatUntil([this] { return m_rig.rig.device->Operations().ActiveCount() == 0; }, 20000);
    for (int beat = 0; beat < 3; ++beat)
        m_rig.Beat();
}

void GalleryRun::MainWindow()
{
    Settle();
    m_index.Add("Main window", "The main window after the device is read", ShotOf(*m_rig.window));
}

std::set<juce::Component*> GalleryRun::ShownTopLevels() const
{
    std::set<juce::Component*> shown;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* component = desktop.getComponent(i); component != nullptr && component->isVisible())
            shown.insert(component);
    return shown;
}

int GalleryRun::ShootNewWindows(const std::set<juce::Component*>& before, const juce::String& section,
                                const juce::String& way, const juce::StringArray& notes)
{
    int taken = 0;
    for (auto* component : ShownTopLevels())
        if (before.count(component) == 0)
        {
            auto name = component->getName().isNotEmpty() ? component->getName() : juce::String("window");
            if (m_index.Add(section, way + " [" + name + "]", ShotOf(*component), notes))
                ++taken;
        }
    return taken;
}

void GalleryRun::CloseNewWindows(const std::set<juce::Component*>& before)
{
    for (auto* component : ShownTopLevels())
        if (before.count(component) == 0)
        {
            if (auto* window = dynamic_cast<juce::DocumentWindow*>(component))
                window->closeButtonPressed();
            else
                component->setVisible(false);
        }
    m_rig.content->CloseAllDialogs(true, true);
    for (int beat = 0; beat < 3; ++beat)
        m_rig.Beat();
}

juce::StringArray GalleryRun::PromptsSince(size_t first) const
{
    juce::StringArray notes;
    const auto& shown = m_rig.rig.prompts.shown;
    for (size_t i = first; i < shown.size(); ++i)
        notes.add("asked: \"" + shown[i].title + "\"" + (shown[i].message.isNotEmpty() ? ": " + shown[i].message : ""));
    return notes;
}

juce::String GalleryRun::KeyOf(int commandId) const
{
    const auto keys = m_rig.commandManager.getKeyMappings()->getKeyPressesAssignedToCommand(commandId);
    return keys.isEmpty() ? juce::String() : keys.getReference(0).getTextDescription();
}

void GalleryRun::Menus()
{
    const auto names = m_rig.menuBar->getMenuBarNames();
    auto* bar = m_rig.window->getMenuBarComponent();
    for (int index = 0; index < names.size(); ++index)
    {
        const auto before = ShownTopLevels();
        auto menu = m_rig.menuBar->getMenuForIndex(index, names[index]);
        auto options = juce::PopupMenu::Options();
        if (bar != nullptr)
            options = options.withTargetComponent(bar);
        menu.showMenuAsync(options);
        const auto end = juce::Time::getMillisecondCounter() + 5000;
        while (ShownTopLevels().size() <= before.size() && juce::Time::getMillisecondCounter() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
        if (ShootNewWindows(before, "Menus", "Menu bar > " + names[index], {}) == 0)
            m_index.AddMissing("Menus", "Menu bar > " + names[index], "the menu did not show");
        juce::PopupMenu::dismissAllActiveMenus();
        const auto closed = juce::Time::getMillisecondCounter() + 5000;
        while (ShownTopLevels().size() > before.size() && juce::Time::getMillisecondCounter() < closed)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    }
}

void GalleryRun::CollectWays(const juce::PopupMenu& menu, const juce::String& path, std::vector<MenuWay>& ways)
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
            CollectWays(*item.subMenu, way, ways);
            continue;
        }
        if (!commandIds.contains(item.itemID) || ChangesInsteadOfShowing(item.itemID))
            continue;
        const auto key = KeyOf(item.itemID);
        ways.push_back({ item.itemID, key.isEmpty() ? way : way + " (" + key + ")" });
    }
}

std::vector<GalleryRun::MenuWay> GalleryRun::CommandWays()
{
    std::vector<MenuWay> ways;
    const auto names = m_rig.menuBar->getMenuBarNames();
    for (int index = 0; index < names.size(); ++index)
        CollectWays(m_rig.menuBar->getMenuForIndex(index, names[index]), names[index], ways);
    return ways;
}

void GalleryRun::CommandWindows()
{
    for (const auto& [id, way] : CommandWays())
    {
        std::cout << "  " << way << std::endl;
        const auto before = ShownTopLevels();
        const auto promptsBefore = m_rig.rig.prompts.shown.size();
        int taken = 0;
        {
            ModalCatcher catcher([&] { taken += ShootNewWindows(before, "Windows and dialogs", way, {}); });
            m_rig.Perform(id);
            if (!catcher.Caught())
                Settle();
        }
        const auto notes = PromptsSince(promptsBefore);
        taken += ShootNewWindows(before, "Windows and dialogs", way, notes);
        if (taken == 0)
            m_index.Add("Windows and dialogs", way + " [main window]", ShotOf(*m_rig.window), notes);
        CloseNewWindows(before);
    }
}

void GalleryRun::BlockPages(const std::vector<int>& blockTypes)
{
    testsupport::PageWalk walk(m_rig.WalkLinks());
    const int opened = walk.Walk(
        blockTypes,
        [this](const testsupport::WalkedPage& page) {
            for (int beat = 0; beat < 3; ++beat)
                m_rig.Beat();
            const auto way = "Grid: click the " + page.layout->name + " block > type " + page.variant->name + " > tab "
                             + page.page->name;
            std::cout << "  " << way << std::endl;
            m_index.Add("Block pages (channel A)", way, ShotOf(*m_rig.content->GetBlockEditor()));
        },
        [this](const testsupport::WalkedPage& page, const juce::String& problem) {
            const auto name = page.layout != nullptr ? page.Name() : juce::String();
            std::cout << "  " << name << ": " << problem << std::endl;
            m_index.AddMissing("Block pages (channel A)", name, problem);
        });
    std::cout << "block pages opened: " << opened << std::endl;
}
}
