#pragma once
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include "blockeditor/EditorServices.h"
#include "blockeditor/KvEffectEditorContent.h"
#include "commands/KvMenuBarModel.h"
#include "commands/GridSelection.h"
#include "commands/NexoCommandTarget.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include "corvane/CommandWindowActions.h"
#include "corvane/EditorBlockMenus.h"
#include "corvane/PresetBundles.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutStartup.h"
#include "effects/library/BlockLibraryManager.h"
#include "grid/BlockActions.h"
#include "grid/GridUnitContent.h"
#include "mainwindow/MainContentComponent.h"
#include "mainwindow/WindowOverRig.h"
#include "mainwindow/controlbar/KvControlUnitContent.h"
#include "paramctrl/KvControlManager.h"
#include "picker/PickerWindow.h"
#include "skin/KvImageDepot.h"
#include "skin/lookandfeel/LumLookAndFeel.h"
#include "support/PageWalk.h"
#include <algorithm>

namespace gallery
{
// The editor's main window and content built as the application builds them (its look, command manager, command
// target, menu bar, block menus, block library, preset bundles, shared picker, layouts and controls) over an emulated Kestrel in
// this process. The heartbeat runs on the rig's manual clocks; questions and file choosers are answered by the
// scripted prompts, which keep what was asked.
class WindowRig
{
public:
    static constexpr int kChannelACommand = 2408;

    WindowRig()
    {
        rig.ShareDefinitionsCache();
        language.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
        language.SetLanguage(1);
        effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), rig.prompts);
        paramctrl::ControlManagerServices controlServices;
        controlServices.skin = &testsupport::EditorSkin();
        controlServices.effects = &rig.effects;
        controlServices.layouts = &layouts;
        controlServices.settings = rig.settings.get();
        controlServices.device = rig.device.get();
        controlServices.images = &imageDepot;
        controlServices.prompts = &rig.prompts;
        controls = std::make_unique<paramctrl::KvControlManager>(controlServices);

        look.SetImageButtonBuilder(controls::TitlebarImageButtonBuilder());
        look.InitializeSkin(&testsupport::EditorSkin());
        juce::LookAndFeel::setDefaultLookAndFeel(&look);
        controls->LoadGenericControls(&testsupport::EditorSkin());

        commands::CommandTargetLinks targetLinks;
        targetLinks.engine = rig.engine.get();
        targetLinks.device = rig.device.get();
        targetLinks.settings = rig.settings.get();
        targetLinks.prompts = &rig.prompts;
        targetLinks.effects = &rig.effects;
        targetLinks.language = &language;
        targetLinks.library = &library;
        target = std::make_unique<commands::NexoCommandTarget>(targetLinks);
        target->SetCommandManager(&commandManager);
        rig.device->addChangeListener(target.get());

        auto links = mwtest::WindowLinksOf(rig);
        links.lookAndFeel = &look;
        links.commandManager = &commandManager;
        links.commandTarget = target.get();
        links.imageDepot = &imageDepot;
        links.effects = &rig.effects;
        links.layouts = &layouts;
        links.controls = controls.get();
        links.language = &language;
        bundles.ConnectWindow(links);
        links.library = &library;
        window = std::make_unique<mainwindow::MainAppWindow>("Corvane", links);
        content = window->GetContent();
        picker = std::make_unique<PickerWindow>(content->getWidth(), content->getHeight(), "PickerWindow",
                                                &testsupport::EditorSkin(), rig.prompts);
        content->addChildComponent(*picker);
        content->AdoptSharedPicker(*picker);
        if (auto* editor = KestrelEditor())
            editor->SetSharedPicker(picker.get());
        target->SetWindow(window.get(), picker.get());
        target->SetBlockLinks(content->GetGridSelection(), [this]() -> juce::uint16 {
            auto* editor = content->GetBlockEditor();
            return editor != nullptr ? editor->GetEffectId() : 0;
        });
        target->SetManager(content->GetManagerPanel());
        target->SetWindowActions(corvane::MakeCommandWindowActions(*window, [] {}));

        commands::MenuBarLinks menuLinks;
        menuLinks.commandTarget = target.get();
        menuLinks.deviceManager = rig.device.get();
        menuLinks.commandManager = &commandManager;
        menuLinks.presetNumberOffset = [] { return 0; };
        menuLinks.insertMenu = [this] {
            return std::unique_ptr<juce::PopupMenu>(blockMenus.CreateInsertBlockMenu(nullptr));
        };
        menuLinks.libraryMenu = [this] { return blockMenus.CreateBlockLibraryMenu(); };
        menuBar = std::make_unique<commands::KvMenuBarModel>(menuLinks);
        menuBar->setApplicationCommandManagerToWatch(&commandManager);
        window->SetMenuBar(menuBar.get());
        content->GetGrid()->SetBlockActions(BlockActions());
    }

    ~WindowRig()
    {
        juce::PopupMenu::dismissAllActiveMenus();
        window->setMenuBar(nullptr);
        menuBar.reset();
        rig.device->removeChangeListener(target.get());
        target->SetWindowActions({});
        target->SetManager(nullptr);
        target->SetBlockLinks(nullptr, {});
        target->SetWindow(nullptr, nullptr);
        if (auto* editor = KestrelEditor())
            editor->SetSharedPicker(nullptr);
        // The content lists the picker among its dialogs: the window goes first.
        window.reset();
        picker.reset();
        rig.device->StopThreads();
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    }

    blockeditor::KvEffectEditorContent* KestrelEditor() const
    {
        return dynamic_cast<blockeditor::KvEffectEditorContent*>(content->GetBlockEditor());
    }

    // One heartbeat 33 ms later, then the messages it posted.
    void Beat()
    {
        mwtest::BeatWindow(rig, *window);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    }

    // Beats until done() holds or the real time limit has passed.
    bool BeatUntil(const std::function<bool()>& done, int limitMs = 60000)
    {
        const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(limitMs);
        while (!done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            Beat();
        }
        return true;
    }

    // The device is read: the preset is valid, nothing runs and the control bar takes input.
    bool Connected() const
    {
        return rig.device->CurrentPreset().IsValid() && !rig.device->Operations().IsRunning(device::OP_INITIALIZATION)
               && rig.device->Operations().ActiveCount() == 0 && content->GetControlBar()->AreControlsEnabled();
    }

    // Waits until the emulated Kestrel is read and its definitions are offered to later rigs.
    bool Connect()
    {
        window->setVisible(true);
        if (!BeatUntil([this] { return Connected(); }, 300000))
            return false;
        rig.PublishDefinitionsCache();
        return true;
    }

    // The grid's block menu and drops over the rig's command manager, prompts, library and block menus.
    grid::BlockActions BlockActions()
    {
        grid::BlockActions actions;
        actions.commandManager = &commandManager;
        actions.prompts = &rig.prompts;
        actions.library = &library;
        actions.libraryMenu = [this] { return blockMenus.CreateBlockLibraryMenu(); };
        actions.addInsertItems = [this](juce::PopupMenu& menu) { blockMenus.CreateInsertBlockMenu(&menu); };
        return actions;
    }

    // The effect id of the block selected in the grid; 0 when none is.
    juce::uint16 SelectedGridBlock() const
    {
        auto* selection = content != nullptr ? content->GetGridSelection() : nullptr;
        return selection != nullptr ? selection->GetFirstSelectedButtonEffectId() : juce::uint16 { 0 };
    }

    // Carries out a command as its menu item does.
    void Perform(int id)
    {
        juce::ApplicationCommandTarget::InvocationInfo info(id);
        info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
        target->perform(info);
    }

    // The page walk over the content's block editor; blocks are opened by a click in the grid.
    testsupport::PageWalkLinks WalkLinks(int limitMs = 20000)
    {
        testsupport::PageWalkLinks links;
        links.editor = content->GetBlockEditor();
        links.layouts = &layouts;
        appui::PanelServices services;
        services.device = rig.device.get();
        links.firmware = blockeditor::FirmwareOf(services);
        links.withState = [this](const std::function<void(emulator::DeviceState&)>& change) {
            rig.backend->Device(1).Emulator().WithState(change);
        };
        links.place = [this](juce::uint16 effectId) { InsertBlock(effectId); };
        links.select = [this](juce::uint16 effectId) {
            // What a block before opened over the editor (the tuner's panel, the IR capture dialog) is closed.
            content->CloseAllDialogs(true, true);
            // A block of the preset's grid is clicked there; one the walk placed is opened in the editor.
            content->GetGrid()->SelectBlockById(effectId, false);
            auto* editor = content->GetBlockEditor();
            if (editor->GetEffectId() != effectId)
                editor->SelectBlock(effectId, true);
            // The pages are shown on channel A: Block > Channel > Channel A when the scene uses another.
            BeatUntil([&] { return editor->GetBlockType() != 0; }, 10000);
            if (editor->GetChannel() != 0)
            {
                Perform(kChannelACommand);
                BeatUntil([&] { return editor->GetChannel() == 0; }, 10000);
            }
        };
        links.refreshUntil = [this, limitMs](const std::function<bool()>& done) { return BeatUntil(done, limitMs); };
        return links;
    }

    // Whether the preset's grid, as the device model last read it, holds the block.
    bool InGrid(juce::uint16 effectId) const
    {
        juce::Array<device::GridCell> cells;
        rig.device->CurrentPreset().GetGridCells(cells);
        return std::any_of(cells.begin(), cells.end(), [&](const auto& cell) { return cell.effectId == effectId; });
    }

    // Inserts a grid block as the player does: a click on an empty cell off the main row, then Block > Insert.
    void InsertBlock(juce::uint16 effectId)
    {
        constexpr int kRows = 6;
        juce::Array<device::GridCell> cells;
        rig.device->CurrentPreset().GetGridCells(cells);
        for (int index = 0; index < cells.size(); ++index)
        {
            const int row = index % kRows, column = index / kRows;
            if (cells[index].effectId != 0 || row == 2 || column == 0 || column >= cells.size() / kRows - 1)
                continue;
            content->GetGrid()->SelectCell(static_cast<juce::uint32>(row), static_cast<juce::uint32>(column), false);
            target->Insertion().InsertBlock(effectId);
            // The block's state (its channels) comes with the preset's next state: until then the editor shows the
            // block without its channel buttons.
            BeatUntil(
                [&] {
                    device::BlockStateRecord state;
                    return InGrid(effectId) && rig.device->Operations().ActiveCount() == 0
                           && rig.device->CurrentPreset().GetBlockState(effectId, state)
                           && state.EffectId() == effectId;
                },
                20000);
            return;
        }
    }

    // Preset bundles as the application connects them; they outlive the device model and the window.
    corvane::PresetBundles bundles;
    mwtest::EmulatedRig rig { 1, [this](device::DeviceManagerLinks& links) { bundles.ConnectDevice(links); } };
    app::LanguageManager language { rig.temp.child("languages") };
    effects::KvEffectLayoutManager layouts;
    skin::KvImageDepot imageDepot;
    effects::KvBlockLibraryManager library;
    std::unique_ptr<paramctrl::KvControlManager> controls;
    skin::LumLookAndFeel look;
    juce::ApplicationCommandManager commandManager;
    std::unique_ptr<commands::NexoCommandTarget> target;
    std::unique_ptr<mainwindow::MainAppWindow> window;
    mainwindow::MainContentComponent* content = nullptr;
    std::unique_ptr<PickerWindow> picker;
    corvane::EditorBlockMenus blockMenus { { &commandManager, rig.device.get(), &imageDepot, &library,
                                             [this] { return SelectedGridBlock(); } } };
    std::unique_ptr<commands::KvMenuBarModel> menuBar;
};
}
