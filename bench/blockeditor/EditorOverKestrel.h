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

    // One heartbeat's visit at nowMs, with the main window's poll intervals unless polls are held (as the
    // heartbeat holds them while the device model runs an operation).
    void Visit(IdentifiedKestrel& emulated, juce::uint32 nowMs, bool pollsHeld = false)
    {
        visits::VisitTick tick;
        tick.nowMs = nowMs;
        if (!pollsHeld)
        {
            tick.intervals.paramPollMs = 100;
            tick.intervals.meterPollMs = 33;
            tick.intervals.modifierPollMs = 600;
        }
        tick.device = emulated.manager.get();
        tick.engine = emulated.engine.get();
        visit->VisitConnected(tick);
    }

    std::unique_ptr<blockeditor::KvEffectEditorContent> editor;
    std::unique_ptr<blockeditor::requests::BlockEditorVisit> visit;
};
}
