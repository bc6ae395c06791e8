#pragma once
// Includes Xlib: a file includes it after every other header, and compiles apart from the unity build.
#include "blockeditor/EffectEditorContent.h"
#include "commands/NexoCommandTarget.h"
#include "corvane/CommandWindowActions.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutStartup.h"
#include "paramctrl/KvControlManager.h"
#include "grid/GridUnitContent.h"
#include "mainwindow/MainContentComponent.h"
#include "mainwindow/WindowOverRig.h"
#include "mainwindow/controlbar/KvControlUnitContent.h"
#include "support/Display.h"
#include <X11/Xlib.h>

namespace contenttest
{
constexpr juce::uint16 kFirstAmp = 58;

// The real main window and content over the emulated Kestrel, with the command target and the effect model wired as
// the editor wires them (the device model, the window and the command target share one); the heartbeat runs on the
// rig's manual clocks.
class ContentCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        commands::CommandTargetLinks targetLinks;
        targetLinks.engine = rig.engine.get();
        targetLinks.device = rig.device.get();
        targetLinks.settings = rig.settings.get();
        targetLinks.prompts = &rig.prompts;
        targetLinks.effects = &rig.effects;
        target = std::make_unique<commands::NexoCommandTarget>(targetLinks);
        rig.device->addChangeListener(target.get());
        rig.ShareDefinitionsCache();
        auto links = mwtest::WindowLinksOf(rig);
        effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), rig.prompts);
        links.layouts = &layouts;
        paramctrl::ControlManagerServices controlServices;
        controlServices.skin = &testsupport::EditorSkin();
        controlServices.effects = &rig.effects;
        controlServices.layouts = &layouts;
        controlServices.device = rig.device.get();
        controlServices.prompts = &rig.prompts;
        controls = std::make_unique<paramctrl::KvControlManager>(controlServices);
        controls->LoadGenericControls(&testsupport::EditorSkin());
        links.controls = controls.get();
        links.commandTarget = target.get();
        links.effects = &rig.effects;
        window = std::make_unique<mainwindow::MainAppWindow>("Corvane", links);
        content = window->GetContent();
        ASSERT_NE(content, nullptr);
        target->SetWindow(content, nullptr);
        target->SetBlockLinks(content->GetGridSelection(), [this]() -> juce::uint16 {
            auto* editor = content->GetBlockEditor();
            return editor != nullptr ? editor->GetEffectId() : 0;
        });
        target->SetWindowActions(corvane::MakeCommandWindowActions(*window, [] {}));
        target->SetManager(content->GetManagerPanel());
    }

    void TearDown() override
    {
        if (target != nullptr)
        {
            rig.device->removeChangeListener(target.get());
            target->SetWindowActions({});
            target->SetManager(nullptr);
            target->SetBlockLinks(nullptr, {});
            target->SetWindow(nullptr, nullptr);
        }
        window.reset();
    }

    void Beat()
    {
        mwtest::BeatWindow(rig, *window);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    }

    bool BeatUntil(const std::function<bool()>& done)
    {
        return mwtest::EmulatedRig::RunUntil(done, [this] { Beat(); });
    }

    bool Connected()
    {
        return rig.device->CurrentPreset().IsValid() && !rig.device->Operations().IsRunning(device::OP_INITIALIZATION)
               && rig.device->Operations().ActiveCount() == 0 && content->GetControlBar()->AreControlsEnabled();
    }

    void Perform(int id)
    {
        juce::ApplicationCommandTarget::InvocationInfo info(id);
        info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
        target->perform(info);
    }

    // Gives the block editor the keyboard focus, which makes its history the one Undo and Redo act on.
    bool FocusBlockEditor()
    {
        auto* editor = content->GetBlockEditor();
        window->setVisible(true);
        window->toFront(true);
        editor->setWantsKeyboardFocus(true);
        return BeatUntil([&] {
            if (!editor->hasKeyboardFocus(true))
                editor->grabKeyboardFocus();
            return content->GetActiveUndoManager() == &editor->GetUndoManager();
        });
    }

    // Whether the command's menu item and key are offered.
    bool Offered(int id)
    {
        juce::ApplicationCommandInfo info(id);
        target->getCommandInfo(id, info);
        return (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
    }

    template <class T>
    T Emulated(const std::function<T(emulator::DeviceState&)>& read)
    {
        T value {};
        rig.backend->Device(1).Emulator().WithState([&](emulator::DeviceState& state) { value = read(state); });
        return value;
    }

    mwtest::EmulatedRig rig;
    // The block pages' layouts, compiled into the program, and the controls they are built of.
    effects::KvEffectLayoutManager layouts;
    std::unique_ptr<paramctrl::KvControlManager> controls;
    std::unique_ptr<commands::NexoCommandTarget> target;
    std::unique_ptr<mainwindow::MainAppWindow> window;
    mainwindow::MainContentComponent* content = nullptr;
};
}
