#include "GalleryRun.h"
#include "PictureFindings.h"
#include "PromptPictures.h"
#include "support/MenuChecks.h"
#include "app/AppCommandIds.h"
#include "bundle/BundleWriter.h"
#include "bundleui/PresetCabBundleExport.h"
#include "emulator/EffectCatalogue.h"
#include "grid/KvBlockComponent.h"
#include "controls/graph/LUMProgressBar.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/DeviceEnumerator.h"
#include "mainwindow/MainAppWindow.h"
#include "manager/TulvarManageDialog.h"
#include "panels/preferences/PreferencesDialog.h"
#include "panels/tuner/TunerContent.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "setlists/tools/SequencerDialog.h"
#include "transfer/PakrunDialog.h"
#include "visits/PollIntervals.h"
#include <iostream>

namespace gallery
{
namespace
{
// The component of that ID in the tree under root, or null.
juce::Component* FindById(juce::Component& root, const juce::String& id)
{
    if (root.getComponentID() == id)
        return &root;
    for (auto* child : root.getChildren())
        if (auto* found = FindById(*child, id))
            return found;
    return nullptr;
}

juce::Image ShotOf(juce::Component& component)
{
    if (component.getWidth() <= 0 || component.getHeight() <= 0)
        return {};
    return component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f);
}
}

std::vector<int> GalleryRun::BlockTypesInTheEditor()
{
    std::vector<int> types;
    for (const int type : testsupport::BlockTypesWithPages())
        if (!testsupport::LaysOutADialog(type) && type != kestrel::kBlockTypeFootController
            && type != kestrel::kBlockTypePresetFc && type != kestrel::kBlockTypePerformance)
            types.push_back(type);
    return types;
}

bool GalleryRun::InTheWindows(const juce::String& picture)
{
    return BlockOfPageWay(picture).isEmpty();
}

testsupport::PictureScope GalleryRun::PagesOf(const std::vector<int>& blockTypes) const
{
    std::set<juce::String> blocks;
    for (const int type : blockTypes)
        if (const auto* layout = m_rig.layouts.FindEffectLayout(type))
            blocks.insert(layout->name);
    return [blocks](const juce::String& picture) { return blocks.count(BlockOfPageWay(picture)) != 0; };
}

void GalleryRun::Settle()
{
    for (int beat = 0; beat < 6; ++beat)
        m_rig.Beat();
    WaitForRest();
}

std::vector<testsupport::ScreenFault> GalleryRun::WaitForRest()
{
    // At rest is what holds through the slowest poll of the panels and pages (a meter's and the fast readings go on
    // and on): each request a poll found due has then been sent and answered, and the values asked for because of
    // an answer (a switch's function after its category, then the function's rows) in the polls that followed.
    const auto intervals = visits::PollIntervals::From(m_rig.rig.settings.get());
    const auto span =
        static_cast<juce::int64>(juce::jmax(intervals.paramPollMs, intervals.panelPollMs, intervals.modifierPollMs));
    juce::int64 restingSince = -1;
    juce::String restless;
    const auto stays = [&] {
        const auto now = m_rig.rig.clock.NowMs();
        if (const auto what = Restless(m_rig); what.isNotEmpty())
        {
            restless = what;
            restingSince = -1;
        }
        else if (restingSince < 0)
            restingSince = now;
        return restingSince >= 0 && now - restingSince > span;
    };
    if (m_rig.BeatUntil(stays, kRestLimitMs))
        return {};
    return { { "not at rest", restless } };
}

void GalleryRun::ShootMainWindow(const juce::String& way, const std::set<juce::Component*>& panelsBefore,
                                 const juce::StringArray& notes, std::vector<testsupport::ScreenFault> findings)
{
    // Each dialog drawn over the content has its frame; what shows of the rest is the main window's own picture's.
    // A layer that lets every click through to the dialog behind it (the tuner's readings in front of its overlay)
    // is a part of that dialog, framed by it.
    for (auto* panel : NewlyShown(panelsBefore, ShownPanels(*m_rig.content)))
    {
        bool takesClicks = false, childrenTakeClicks = false;
        panel->getInterceptsMouseClicks(takesClicks, childrenTakeClicks);
        for (const auto& finding : PartFindings(*m_rig.window, *panel, takesClicks || childrenTakeClicks, false))
            findings.push_back(finding);
    }
    m_index.Add("Windows and dialogs", way + " [main window]", ShotOf(*m_rig.window), notes, findings);
}

void GalleryRun::MainWindow()
{
    Settle();
    // The note that the definitions are being read goes after its time, fading out.
    if (auto* bubble = m_rig.content->GetBubbleMessage())
        m_rig.BeatUntil(
            [bubble] { return !bubble->isVisible() && !juce::Desktop::getInstance().getAnimator().isAnimating(); },
            30000);
    m_index.Add("Main window", "The main window after the device is read", ShotOf(*m_rig.window), {},
                PartFindings(*m_rig.window, *m_rig.window, true, true));
}

int GalleryRun::ShootNewWindows(const std::set<juce::Component*>& before, const juce::String& section,
                                const juce::String& way, const juce::StringArray& notes, const juce::PopupMenu* menu)
{
    int taken = 0;
    for (auto* component : ShownTopLevels())
        if (before.count(component) == 0)
        {
            auto name = component->getName().isNotEmpty() ? component->getName() : juce::String("window");
            // What the gallery's checks find on a window goes with its picture; a menu's items are looked at too.
            auto findings = PartFindings(*component, *component, menu == nullptr, true);
            if (menu != nullptr)
                for (const auto& finding : testsupport::CutMenuItems(*component, *menu))
                    findings.push_back(finding);
            if (m_index.Add(section, way + " [" + name + "]", ShotOf(*component), notes, findings))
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
    // The panels shown beside the grid (the scene manager, the performance panel) go too: each way is pictured
    // from the main window as it first shows.
    m_rig.content->CloseAllDialogs(true, true);
    m_rig.content->HidePopups(true);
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

void GalleryRun::ShootMenu(juce::PopupMenu menu, juce::Component* target, const juce::String& way)
{
    const auto before = ShownTopLevels();
    auto options = juce::PopupMenu::Options();
    if (target != nullptr)
        options = options.withTargetComponent(target);
    menu.showMenuAsync(options);
    // The menu is pictured once its window is on the screen and drawn.
    const auto end = juce::Time::getMillisecondCounter() + 5000;
    const auto menuShows = [&before] {
        const auto added = NewlyShown(before, ShownTopLevels());
        return !added.empty() && std::all_of(added.begin(), added.end(), [](juce::Component* window) {
            return window->isShowing() && window->getPeer() != nullptr
                   && !window->isCurrentlyBlockedByAnotherModalComponent();
        });
    };
    while (!menuShows() && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    if (ShootNewWindows(before, "Menus", way, {}, &menu) == 0)
        m_index.AddMissing("Menus", way, "the menu did not show");
    juce::PopupMenu::dismissAllActiveMenus();
    const auto closed = juce::Time::getMillisecondCounter() + 5000;
    while (ShownTopLevels().size() > before.size() && juce::Time::getMillisecondCounter() < closed)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
}

void GalleryRun::ShootPromptedMenu(const juce::String& way, const std::function<void()>& open)
{
    std::cout << "  " << way << std::endl;
    bool shown = false;
    auto& prompts = m_rig.rig.prompts;
    prompts.onMenu = [this, &shown, &way](const juce::PopupMenu& menu, const app::UiPrompts::MenuPlacement& placement) {
        if (!std::exchange(shown, true))
            ShootMenu(menu, placement.target, way);
    };
    open();
    m_rig.BeatUntil([&shown] { return shown; }, 5000);
    prompts.onMenu = nullptr;
    if (!shown)
        m_index.AddMissing("Menus", way, "the click opened no menu");
}

void GalleryRun::ShootShortLists(const testsupport::WalkedPage& page)
{
    for (auto* control : m_rig.content->GetBlockEditor()->GetParamControls())
    {
        auto* dropDown = dynamic_cast<paramctrl::KvDropDownCtrl*>(control);
        if (dropDown == nullptr || !dropDown->isShowing() || !dropDown->isEnabled() || dropDown->ListsInThePicker(false)
            || dropDown->GetItems().size() < 2)
            continue;
        auto& shot = dropDown->GetItems().size() == 2 ? m_switchListShot : m_shortListShot;
        if (std::exchange(shot, true))
            continue;
        ShootPromptedMenu(PageWay(page) + " > click \"" + control->paramName + "\"",
                          [dropDown] { dropDown->showPopup(); });
    }
}

bool GalleryRun::PresetEdited() const
{
    device::PresetStateBlock state;
    return m_rig.rig.device->CurrentPreset().Get(state) && state.edited != 0;
}

juce::String GalleryRun::OpenBlockWay() const
{
    const auto effectId = m_rig.content->GetBlockEditor()->GetEffectId();
    const auto* block = emulator::EffectCatalogue::BuiltIn().FindBlockOfEffect(effectId);
    return "Grid: click the " + (block != nullptr ? block->name : juce::String(effectId)) + " block";
}

juce::String GalleryRun::TurnAKnob()
{
    const auto panelsBefore = ShownPanels(*m_rig.content);
    for (auto* control : m_rig.content->GetBlockEditor()->GetParamControls())
        if (auto* knob = dynamic_cast<LUMRotaryKnob*>(control);
            knob != nullptr && knob->isShowing() && knob->isEnabled())
        {
            const auto way = OpenBlockWay() + " > turn \"" + control->paramName + "\" up";
            std::cout << "  " << way << std::endl;
            knob->keyPressed(juce::KeyPress(juce::KeyPress::upKey));
            // The device marks its preset edited in its state, read after the change.
            const bool edited = m_rig.BeatUntil([this] { return PresetEdited(); }, 20000);
            Settle();
            auto faults = testsupport::LightPatches(*m_rig.window);
            if (!edited)
                faults.push_back({ "no edit", "the preset is not marked edited" });
            ShootMainWindow(way, panelsBefore, {}, faults);
            return way;
        }
    m_index.AddMissing("Windows and dialogs", OpenBlockWay() + " > turn a knob", "the page shows no knob");
    return OpenBlockWay();
}

void GalleryRun::ShootSubmenus(const juce::PopupMenu& menu, juce::Component* target, const juce::String& way)
{
    // A submenu opens beside its item when the pointer rests there; it is shown here on its own.
    for (juce::PopupMenu::MenuItemIterator items(menu); items.next();)
        if (const auto& item = items.getItem(); item.subMenu != nullptr && item.isEnabled)
        {
            ShootMenu(*item.subMenu, target, way + " > " + item.text);
            ShootSubmenus(*item.subMenu, target, way + " > " + item.text);
        }
}

void GalleryRun::Menus()
{
    const auto names = m_rig.menuBar->getMenuBarNames();
    auto* bar = m_rig.window->getMenuBarComponent();
    for (int index = 0; index < names.size(); ++index)
    {
        const auto menu = m_rig.menuBar->getMenuForIndex(index, names[index]);
        ShootMenu(menu, bar, "Menu bar > " + names[index]);
        ShootSubmenus(menu, bar, "Menu bar > " + names[index]);
    }
}

void GalleryRun::GridBlockMenu()
{
    auto* grid = m_rig.content->GetGrid();
    std::vector<juce::Component*> shown;
    testsupport::AddShownDescendants(*grid, 4, shown);
    for (auto* component : shown)
    {
        // The preset's amp: a block a player edits, not an empty cell (every cell holds the device's state).
        auto* block = dynamic_cast<grid::KvBlockComponent*>(component);
        const auto id = component->getComponentID();
        const auto* type =
            block != nullptr && block->hasState
                ? emulator::EffectCatalogue::BuiltIn().FindBlockOfEffect(static_cast<int>(block->state.EffectId()))
                : nullptr;
        if (type == nullptr || type->blockType != kestrel::kBlockTypeAmplifier || !id.startsWith("grid.cell.r"))
            continue;
        // The right click selects the block under the pointer before its menu opens.
        const auto cell = id.fromFirstOccurrenceOf("grid.cell.r", false, false);
        grid->SelectCell(static_cast<juce::uint32>(cell.upToFirstOccurrenceOf("c", false, false).getIntValue()),
                         static_cast<juce::uint32>(cell.fromFirstOccurrenceOf("c", false, false).getIntValue()), false);
        Settle();
        const auto way = "Grid: right-click the " + type->name + " block";
        auto actions = m_rig.BlockActions();
        ShootMenu(*grid::BuildBlockContextMenu(actions), block, way);
        // Its insert groups are the Block menu's Insert groups, pictured there.
        actions.addInsertItems = nullptr;
        ShootSubmenus(*grid::BuildBlockContextMenu(actions), block, way);
        return;
    }
    m_index.AddMissing("Menus", "Grid: right-click an amp block", "no amp shows in the grid");
}

void GalleryRun::CommandWindows()
{
    PromptPictures prompts(m_rig, m_index);
    for (const auto& [id, way] : CommandWays(m_rig))
        ShootCommand(id, way, prompts);
}

void GalleryRun::AskingCommands()
{
    // What a player is asked before a command changes the preset or the block library, answered Cancel, and the
    // Library's name dialogs, for the block the grid's menu was pictured for.
    PromptPictures prompts(m_rig, m_index);
    for (const auto& [id, way] : CommandWays(m_rig, true))
        if (id == app::cmd::kClearPreset || id == app::cmd::kSave || id == app::cmd::kBlocksLibrarySaveAs
            || id == app::cmd::kBlocksLibraryDelete)
            ShootCommand(id, way, prompts);
        // Revert takes back the preset's edits: one is made first, so that its picture shows it taken back.
        else if (id == app::cmd::kRevertPreset)
            ShootCommand(id, TurnAKnob() + ", then " + way, prompts);
}

void GalleryRun::ManagerQuestions()
{
    const juce::String way = "Tools > Manage Presets (ctrl + M) > select preset 001, Delete";
    std::cout << "  " << way << std::endl;
    const auto panelsBefore = ShownPanels(*m_rig.content);
    m_rig.Perform(app::cmd::kManagePresets);
    Settle();
    auto* manager = m_rig.content->GetManager();
    auto* list = manager != nullptr && manager->isVisible() ? manager->GetList() : nullptr;
    if (list == nullptr || list->cells.size() < 2)
    {
        m_index.AddMissing("Windows and dialogs", way, "the Manage window did not show its list");
        m_rig.content->CloseAllDialogs(true, true);
        return;
    }
    list->SetCellSelected(1, true, true, false);
    manager->keyPressed(juce::KeyPress(juce::KeyPress::deleteKey));
    Settle();
    ShootMainWindow(way, panelsBefore, {}, testsupport::LightPatches(*m_rig.window));
    {
        PromptPictures prompts(m_rig, m_index);
        prompts.SetWay(way + ", then ctrl + shift + Z");
        manager->keyPressed(
            juce::KeyPress('z', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0));
        prompts.SetWay(way + ", then quit");
        m_rig.window->PrepareToQuit();
        if (prompts.Taken() < 2)
            m_index.AddMissing("Alerts, questions and file choosers", way,
                               "the undo question or the quit question did not show");
    }
    manager->DiscardChanges();
    manager->Close();
    Settle();
}

void GalleryRun::ShootCommand(int id, const juce::String& way, PromptPictures& prompts)
{
    std::cout << "  " << way << std::endl;
    prompts.SetWay(way);
    const auto before = ShownTopLevels();
    const auto panelsBefore = ShownPanels(*m_rig.content);
    const auto promptsBefore = m_rig.rig.prompts.shown.size();
    const auto promptPictures = prompts.Taken();
    int taken = 0;
    {
        ModalCatcher catcher([&] {
            taken += ShootNewWindows(before, "Windows and dialogs", way, {});
            ShootOtherPages(before, way);
        });
        // The About box is opened by the running application, which this program is not: it is opened here as
        // its command opens it.
        if (id == kAboutCommand)
            mainwindow::ShowAboutBox(&m_rig.look, &m_rig.rig.launcher, nullptr, m_rig.window.get());
        else
            m_rig.Perform(id);
        Settle();
    }
    // Revert is pictured once the device's state no longer marks the preset edited.
    std::vector<testsupport::ScreenFault> commandFaults;
    if (id == app::cmd::kRevertPreset && !m_rig.BeatUntil([this] { return !PresetEdited(); }, 20000))
        commandFaults.push_back({ "edit kept", "the preset is still marked edited" });
    // The device picker scans the ports on a thread of its own: its list is pictured once the scan has ended.
    if (auto* picker = m_rig.content->GetDevicePicker();
        id == app::cmd::kShowAvailableDevices && picker != nullptr && picker->GetProgressBar() != nullptr)
        m_rig.BeatUntil([picker] { return !picker->GetProgressBar()->isVisible(); }, 20000);
    const auto notes = PromptsSince(promptsBefore);
    taken += ShootNewWindows(before, "Windows and dialogs", way, notes);
    const bool newPanels = !NewlyShown(panelsBefore, ShownPanels(*m_rig.content)).empty();
    if (newPanels || (taken == 0 && prompts.Taken() == promptPictures))
    {
        for (const auto& patch : testsupport::LightPatches(*m_rig.window))
            commandFaults.push_back(patch);
        ShootMainWindow(way, panelsBefore, notes, commandFaults);
    }
    if (id == kPreferencesCommand)
        PreferencesPages(way, panelsBefore);
    if (id == app::cmd::kTuner)
        TunerSettings(way, panelsBefore);
    if (id == app::cmd::kExportPresetBundle)
        BundleImport(before, panelsBefore, way);
    CloseNewWindows(before);
}

// The bundle import window: the bundle the export window shows is written by its Export button and opened by
// Preset > Import Preset..., each file chooser answered with the same file.
void GalleryRun::BundleImport(const std::set<juce::Component*>& before, const std::set<juce::Component*>& panelsBefore,
                              const juce::String& exportWay)
{
    const juce::String way = exportWay + " > Export, then Preset > Import Preset... with that file";
    std::vector<juce::Component*> shown;
    testsupport::AddShownDescendants(*m_rig.content, 2, shown);
    bundleui::PresetCabBundleExport* exporter = nullptr;
    for (auto* component : shown)
        if (auto* found = dynamic_cast<bundleui::PresetCabBundleExport*>(component))
            exporter = found;
    if (exporter == nullptr || exporter->GetExportButton() == nullptr)
    {
        m_index.AddMissing("Windows and dialogs", way, "the bundle export window did not show");
        return;
    }
    const auto file = m_rig.rig.temp.child("Gallery Bundle").withFileExtension(bundle::kBundleExtension);
    const auto promptsBefore = m_rig.rig.prompts.shown.size();
    m_rig.rig.prompts.fileAnswers.push_back(file);
    exporter->GetExportButton()->triggerClick();
    Settle();
    CloseNewWindows(before);
    if (!file.existsAsFile())
    {
        m_rig.rig.prompts.fileAnswers.clear();
        m_index.AddMissing("Windows and dialogs", way, "the export wrote no bundle file");
        return;
    }
    m_rig.rig.prompts.fileAnswers.push_back(file);
    m_rig.Perform(app::cmd::kImportPreset);
    Settle();
    m_rig.rig.prompts.fileAnswers.clear();
    const auto notes = PromptsSince(promptsBefore);
    if (ShootNewWindows(before, "Windows and dialogs", way, notes) == 0
        || !NewlyShown(panelsBefore, ShownPanels(*m_rig.content)).empty())
        ShootMainWindow(way, panelsBefore, notes, testsupport::LightPatches(*m_rig.window));
}

void GalleryRun::BlockPages(const std::vector<int>& blockTypes)
{
    testsupport::PageWalk walk(m_rig.WalkLinks());
    const auto panelsBefore = ShownPanels(*m_rig.content);
    std::vector<juce::Component*> pagePanels;
    const int opened = walk.Walk(
        blockTypes,
        [this, &panelsBefore, &pagePanels](const testsupport::WalkedPage& page) {
            // The page is pictured at rest: its values and its graphs' curves read.
            m_rig.Beat();
            auto faults = WaitForRest();
            const auto way = PageWay(page);
            std::cout << "  " << way << std::endl;
            auto& editor = *m_rig.content->GetBlockEditor();
            // What the gallery's checks find on the page goes with its picture.
            for (const auto& finding : PageFindings(editor, page, BlockGains(m_rig, page.effectId)))
                faults.push_back(finding);
            // A curve of the same shape as another block's stands in for the block's own.
            for (const auto& [graph, shape] : CurveShapes(editor))
            {
                const auto first = m_curveShapes.emplace(shape, page.layout->name).first;
                if (first->second != page.layout->name)
                    faults.push_back({ "stand-in curve", graph + " draws the " + first->second + " block's curve" });
            }
            m_index.Add("Block pages (channel A)", way, ShotOf(editor), {}, faults);
            ShootShortLists(page);
            // A page that opens a dialog over the content (the sequencer's) is pictured with it as it opens.
            const auto panels = NewlyShown(panelsBefore, ShownPanels(*m_rig.content));
            if (!panels.empty() && panels != pagePanels)
                ShootMainWindow(way, panelsBefore, {}, testsupport::LightPatches(*m_rig.window));
            pagePanels = panels;
            // The player closes the sequencer dialog (its close button) before clicking another tab: while it
            // covers the editor, the editor polls nothing.
            if (auto* sequencer = m_rig.content->Setlists().GetSequencerDialog();
                sequencer != nullptr && sequencer->isVisible())
                sequencer->CloseDialog();
        },
        [this](const testsupport::WalkedPage& page, const juce::String& problem) {
            const auto name = page.layout != nullptr ? PageWay(page) : juce::String("Grid: click a block");
            std::cout << "  " << name << ": " << problem << std::endl;
            m_index.AddMissing("Block pages (channel A)", name, problem);
        });
    std::cout << "block pages opened: " << opened << std::endl;
}

// The tuner's settings page, opened by its Settings button.
void GalleryRun::TunerSettings(const juce::String& way, const std::set<juce::Component*>& panelsBefore)
{
    auto* tuner = m_rig.content->GetTuner();
    if (tuner == nullptr || !tuner->isVisible() || tuner->GetSettingsButton() == nullptr)
    {
        m_index.AddMissing("Windows and dialogs", way + " > Settings", "the tuner shows no Settings button");
        return;
    }
    tuner->GetSettingsButton()->triggerClick();
    Settle();
    ShootMainWindow(way + " > Settings", panelsBefore, {}, testsupport::LightPatches(*m_rig.window));
}

void GalleryRun::PageDialogs()
{
    // The block the grid's menu was pictured for (the amp) is open in the editor.
    auto* editor = m_rig.content->GetBlockEditor();
    const auto panelsBefore = ShownPanels(*m_rig.content);
    const auto shootOver = [&](const juce::String& way) {
        std::cout << "  " << way << std::endl;
        const auto before = ShownTopLevels();
        Settle();
        if (ShootNewWindows(before, "Windows and dialogs", way, {}) == 0
            || !NewlyShown(panelsBefore, ShownPanels(*m_rig.content)).empty())
            ShootMainWindow(way, panelsBefore, {}, testsupport::LightPatches(*m_rig.window));
        CloseNewWindows(before);
    };
    // The menus of the editor's header arrows: beside Channel and beside Library.
    for (const auto& [id, beside] : { std::pair<const char*, const char*> { "editor.channelArrow", "Channel" },
                                      std::pair<const char*, const char*> { "library.arrow", "Library" } })
        if (auto* arrow = FindById(*m_rig.content, id); arrow != nullptr && arrow->isShowing())
            ShootPromptedMenu(OpenBlockWay() + " > click the arrow beside " + beside, [arrow] {
                if (auto* control = dynamic_cast<LUMEffectParam*>(arrow))
                    control->PostChangeOf(Activated, 0, true);
            });
    // The first drop-down whose list a player picks from in the shared picker (the amp's type), clicked; a shorter
    // list opens as a menu, which the scripted prompts dismiss.
    for (auto* control : editor->GetParamControls())
        if (auto* dropDown = dynamic_cast<paramctrl::KvDropDownCtrl*>(control);
            dropDown != nullptr && dropDown->isShowing())
        {
            dropDown->showPopup();
            if (!dropDown->IsPickerOpen())
                continue;
            shootOver(OpenBlockWay() + " > click \"" + control->paramName + "\"");
            break;
        }
    // The modifier dialog of the first knob that takes one, as its modifier key or its right click asks for it.
    for (auto* control : editor->GetParamControls())
        if (auto* component = dynamic_cast<juce::Component*>(control);
            component != nullptr && component->isShowing() && control->modifierAssignable != 0
            && control->WidgetKind() == ParamWidgetKind::Knob)
        {
            control->PostChangeOf(ModifierRequested);
            shootOver(OpenBlockWay() + " > right-click \"" + control->paramName + "\" > modifier");
            break;
        }
    // A cabinet's Pick Cab button.
    juce::Array<device::GridCell> cells;
    m_rig.rig.device->CurrentPreset().GetGridCells(cells);
    for (const auto& cell : cells)
        if (const auto* block = emulator::EffectCatalogue::BuiltIn().FindBlockOfEffect(cell.effectId);
            block != nullptr && block->blockType == kestrel::kBlockTypeCabinet)
        {
            m_rig.WalkLinks().select(cell.effectId);
            Settle();
            for (auto* control : editor->GetParamControls())
                if (auto* button = dynamic_cast<juce::Button*>(control);
                    button != nullptr && button->isShowing() && control->paramName.startsWith("Pick Cab"))
                {
                    button->triggerClick();
                    shootOver("Grid: click the " + block->name + " block > click \"" + control->paramName + "\"");
                    return;
                }
            break;
        }
    m_index.AddMissing("Windows and dialogs", "Grid: click the Cab block > click \"Pick Cab\"",
                       "no cabinet with a Pick Cab button shows");
}

void GalleryRun::PreferencesPages(const juce::String& way, const std::set<juce::Component*>& panelsBefore)
{
    auto* preferences = m_rig.content->GetPreferences();
    if (preferences == nullptr || !preferences->isVisible())
        return;
    // The first page's drop-downs: a MIDI port's list and a setting's choices.
    const auto* first = preferences->GetCategoryLabel(0);
    for (const auto* id : { "prefs.btnMidiIn", "prefs.btnKnobControl" })
        if (auto* button = dynamic_cast<juce::Button*>(FindById(*preferences, id));
            button != nullptr && button->isShowing())
            ShootPromptedMenu(way + " > " + (first != nullptr ? first->getText() : juce::String(0)) + " > click \""
                                  + button->getButtonText() + "\"",
                              [button] { button->triggerClick(); });
    for (int index = 1; index < preferences->GetCategoryCount(); ++index)
    {
        preferences->SelectCategory(index);
        for (int beat = 0; beat < 3; ++beat)
            m_rig.Beat();
        const auto* label = preferences->GetCategoryLabel(index);
        const auto page = label != nullptr ? label->getText() : juce::String(index);
        ShootMainWindow(way + " > " + page, panelsBefore, {}, testsupport::LightPatches(*m_rig.window));
    }
}

// The other pages of a window that runs its own modal loop: the transfer tool's "Receive", its backup selection and
// release notes. This runs inside a timer callback, where the tool's own timer comes late if at all, so each step is
// followed by one tick of the tool, as its timer would give it, before the picture is taken.
void GalleryRun::ShootOtherPages(const std::set<juce::Component*>& before, const juce::String& way)
{
    for (auto* window : NewlyShown(before, ShownTopLevels()))
    {
        std::vector<juce::Component*> shown;
        testsupport::AddShownDescendants(*window, 3, shown);
        for (auto* component : shown)
            if (auto* transferTool = dynamic_cast<transfer::PakrunDialog*>(component))
                ShootTransferPages(*transferTool, *window, way);
    }
}

void GalleryRun::ShootTransferPages(transfer::PakrunDialog& tool, juce::Component& window, const juce::String& way)
{
    const auto refresh = [&tool] {
        tool.Tick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(100);
    };
    const auto click = [&](const char* name) {
        auto* button = dynamic_cast<juce::Button*>(tool.FindWidget(name));
        if (button == nullptr || button->onClick == nullptr)
            return false;
        button->onClick();
        refresh();
        return true;
    };
    // A picture named for a mode notes it when the tool shows the other one.
    const auto modeNotes = [&tool](bool send) {
        const auto* tab = dynamic_cast<juce::Button*>(tool.FindWidget(send ? "btnTabSend" : "btnTabRecv"));
        return tab != nullptr && tab->getToggleState()
                   ? juce::StringArray()
                   : juce::StringArray(send ? "the send page is not shown" : "the Receive page is not shown");
    };
    const auto title = " [" + window.getName() + "]";
    const auto shoot = [&](const juce::String& page, const juce::StringArray& notes) {
        m_index.Add("Windows and dialogs", way + page + title, ShotOf(window), notes,
                    PartFindings(window, window, true, true));
    };
    if (!click("btnTabRecv"))
        return;
    shoot(" > Receive", modeNotes(false));
    // Begin in receive mode asks what to back up.
    click("btnBegin");
    if (tool.IsBackupPanelShown())
    {
        shoot(" > Receive > Begin", modeNotes(false));
        // One preset by number, and the edit buffer, whose number field is then dimmed.
        for (const auto* name : { "PresetToggle", "PresetCurrentToggle" })
            if (auto* option = dynamic_cast<juce::Button*>(FindById(tool, juce::String("transfer.backup.") + name)))
            {
                option->setToggleState(true, juce::sendNotificationSync);
                refresh();
                shoot(" > Receive > Begin > " + option->getButtonText(), modeNotes(false));
            }
        tool.panelShowSendMode();
    }
    click("btnTabSend");
    if (click("btnCopyright"))
    {
        shoot(" > Release notes", {});
        tool.panelShowSendMode();
    }
}
}
