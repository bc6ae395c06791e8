#pragma once
#include "blockeditor/KvEffectEditorContent.h"
#include "device/DeviceTestFixture.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/BlockChangeCounters.h"
#include "emulator/DeviceState.h"
#include "blockeditor/requests/BlockEditorVisit.h"
#include "paramctrl/KvControlManager.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/EngineIdle.h"
#include "support/EditorSkin.h"

namespace blockeditortest
{
// The first block of the current preset's grid in column order (top to bottom, left to right); 0 when none.
inline juce::uint16 FirstBlockOfPreset(const device::NexoDeviceManager& device)
{
    juce::Array<device::GridCell> cells;
    device.CurrentPreset().GetGridCells(cells);
    for (const auto& cell : cells)
        if (cell.effectId != 0 && cell.effectId < 1024)
            return cell.effectId;
    return 0;
}

// True once the device model holds the state record of the preset's first block: the polling job reads the
// block states after the preset, so the grid can be known while the records are still empty.
inline bool FirstBlockStateArrived(const device::NexoDeviceManager& device)
{
    const auto first = FirstBlockOfPreset(device);
    device::BlockStateRecord state;
    return first != 0 && device.CurrentPreset().GetBlockState(first, state) && state.EffectId() == first;
}

// The heartbeat's poll intervals at refresh factor 1.
inline visits::PollIntervals HeartbeatIntervals()
{
    visits::PollIntervals intervals;
    intervals.paramPollMs = 100;
    intervals.meterPollMs = 33;
    intervals.fastPollMs = 33;
    intervals.modifierPollMs = 600;
    intervals.panelPollMs = 100;
    intervals.songPollMs = 500;
    return intervals;
}

// The block editor over the device model of an identified, initialised emulated Kestrel.
class EditorRig : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
        if (shareDefinitions)
            UseModelWithSharedDefinitions();
        effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts);
        paramctrl::ControlManagerServices services;
        services.skin = &testsupport::EditorSkin();
        services.effects = &effects;
        services.layouts = &layouts;
        services.device = manager.get();
        services.prompts = &prompts;
        controls = std::make_unique<paramctrl::KvControlManager>(services);
        controls->LoadGenericControls(&testsupport::EditorSkin());
        ASSERT_TRUE(Identify());
        ASSERT_TRUE(
            manager->OnDeviceIdentified()); // initialization, the polling job and the definitions (read or cached)
        // The polling job reads the current preset and its block states on the manual clock's schedule.
        ASSERT_TRUE(PumpUntil([this] {
            clock.Advance(33);
            testsupport::WaitUntilEngineIdle(*engine);
            return manager->CurrentPreset().IsValid() && blockeditortest::FirstBlockStateArrived(*manager)
                   && manager->Operations().ActiveCount() == 0;
        }));
        PublishDefinitions();
        MakeEditor(Services());
    }

    // The editor over these services, with the heartbeat's visit of it.
    void MakeEditor(const blockeditor::EditorServices& services)
    {
        visit.reset();
        editor = std::make_unique<blockeditor::KvEffectEditorContent>(services);
        visit = std::make_unique<blockeditor::requests::BlockEditorVisit>(
            *editor, [this] { editor->RefreshFromDevice(covered); }, [this] { return covered; });
    }

    void TearDown() override
    {
        visit.reset();
        editor.reset();
        manager->StopThreads();
    }

    blockeditor::EditorServices Services()
    {
        blockeditor::EditorServices services;
        services.skin = &testsupport::EditorSkin();
        services.device = manager.get();
        services.effects = &effects;
        services.layouts = &layouts;
        services.controls = controls.get();
        services.engine = engine.get();
        services.prompts = &prompts;
        services.clock = &clock;
        return services;
    }

    // One heartbeat's visit of the editor, connected, at the clock's time. As the heartbeat does, the polls
    // pause while the device model runs an operation.
    void VisitEditor()
    {
        visits::VisitTick tick;
        tick.nowMs = static_cast<juce::uint32>(clock.NowMs());
        if (manager->Operations().ActiveCount() == 0)
            tick.intervals = HeartbeatIntervals();
        tick.device = manager.get();
        tick.engine = engine.get();
        visit->VisitConnected(tick);
    }

    // Visits the editor as the heartbeat does, 33 ms apart, until done() holds (bounded in real time).
    bool RefreshUntil(const std::function<bool()>& done)
    {
        return PumpUntil([&] {
            clock.Advance(33);
            testsupport::WaitUntilEngineIdle(*engine);
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
            VisitEditor();
            return done();
        });
    }

    // The emulator's stored value of a block's parameter in its channel, -1 when none is stored.
    float EmulatorValue(int effectId, int paramId, int channel)
    {
        float value = -1.0f;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            if (auto* block = emulator::FindLiveBlock(state, effectId))
            {
                const auto& values = block->values[static_cast<size_t>(channel)];
                const auto found = values.find(paramId);
                value = found == values.end() ? -1.0f : found->second;
            }
        });
        return value;
    }

    void SetEmulatorValue(int effectId, int paramId, int channel, float value)
    {
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            if (auto* block = emulator::FindLiveBlock(state, effectId))
            {
                block->values[static_cast<size_t>(channel)][paramId] = value;
                emulator::NoteBlockChanged(state, *block);
            }
        });
    }

    template <typename Widget>
    Widget* FindControl() const
    {
        for (auto* control : editor->GetParamControls())
            if (auto* widget = dynamic_cast<Widget*>(control))
                return widget;
        return nullptr;
    }

    effects::KvEffectLayoutManager layouts;
    std::unique_ptr<paramctrl::KvControlManager> controls;
    std::unique_ptr<blockeditor::KvEffectEditorContent> editor;
    std::unique_ptr<blockeditor::requests::BlockEditorVisit> visit;
    // Whether the visit finds a dialog over the editor.
    bool covered = false;
    // Whether the rig starts from the definitions the rigs share; a rig over another firmware reads its own.
    bool shareDefinitions = true;
};
}
