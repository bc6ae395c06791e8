#pragma once
// Includes Xlib: a file includes it after every other header, and compiles apart from the unity build.
#include "blockeditor/EffectEditorContent.h"
#include "corvane/CommandWindowActions.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutStartup.h"
#include "paramctrl/KvControlManager.h"
#include "grid/GridUnitContent.h"
#include "mainwindow/controlbar/KvControlUnitContent.h"
#include "CommandWindowFixture.h"

namespace contenttest
{
constexpr juce::uint16 kFirstAmp = 58;

// The command window with the effect model wired as the editor wires it, and the block pages' layouts and controls.
class ContentCommands : public CommandWindow
{
protected:
    void SetUp() override
    {
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        MakeTarget(&rig.effects);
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

    // The block pages' layouts, compiled into the program, and the controls they are built of.
    effects::KvEffectLayoutManager layouts;
    std::unique_ptr<paramctrl::KvControlManager> controls;
};
}
