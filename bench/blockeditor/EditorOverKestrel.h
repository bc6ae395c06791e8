#pragma once
#include "blockeditor/KvEffectEditorContent.h"
#include "blockeditor/requests/BlockEditorVisit.h"
#include "support/IdentifiedKestrel.h"
#include <memory>

namespace benchsupport
{
// The block editor over an identified emulated Kestrel, with the heartbeat's visit of it, as the main window
// builds them.
struct EditorOverKestrel
{
    void Build(IdentifiedKestrel& emulated)
    {
        blockeditor::EditorServices services;
        services.skin = &emulated.skin;
        services.device = emulated.manager.get();
        services.effects = &emulated.effectManager;
        services.layouts = &emulated.layouts;
        services.controls = emulated.controls.get();
        services.engine = emulated.engine.get();
        services.prompts = &emulated.prompts;
        services.clock = &emulated.clock;
        editor = std::make_unique<blockeditor::KvEffectEditorContent>(services);
        editor->setSize(1200, 400);
        visit = std::make_unique<blockeditor::requests::BlockEditorVisit>(
            *editor, [this] { editor->RefreshFromDevice(); }, nullptr);
    }

    std::unique_ptr<blockeditor::KvEffectEditorContent> editor;
    std::unique_ptr<blockeditor::requests::BlockEditorVisit> visit;
};
}
