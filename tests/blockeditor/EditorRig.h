#pragma once
#include "blockeditor/KvEffectEditorContent.h"
#include "effects/EffectTypes.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/PageElements.h"
#include "emulator/DeviceState.h"
#include "blockeditor/requests/BlockEditorVisit.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/ControlsOverKestrel.h"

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
class EditorRig : public testsupport::ControlsOverKestrel
{
protected:
    void SetUp() override
    {
        if (shareDefinitions)
            UseModelWithSharedDefinitions();
        // The polling job reads the current preset and its block states on the manual clock's schedule.
        ASSERT_NO_FATAL_FAILURE(StartOverIdentifiedKestrel([this] {
            return manager->CurrentPreset().IsValid() && blockeditortest::FirstBlockStateArrived(*manager);
        }));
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

    // Builds every control of every page of every layout variant with the editor's control factory, for its block
    // type's first block, and hands each to take with the layout, the variant and the entry it comes from; entries
    // of no parameter are left out, and so are those the factory builds nothing for.
    void ForEveryLayoutControl(const std::function<void(const effects::EffectLayout&, const effects::EffectVariant&,
                                                        const effects::EditorControl&, LUMEffectParam&)>& take)
    {
        for (const auto& layout : layouts.Layouts())
        {
            const auto effectId = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(layout->blockType));
            for (const auto& variant : layout->variants)
                for (const auto* entry : ::effects::EveryControlOf(*variant))
                {
                    if (entry->parameterId == effects::kNoParameter)
                        continue;
                    if (auto widget = controls->CreateParameterCtrl(effectId, entry, nullptr, false))
                        take(*layout, *variant, *entry, *widget);
                }
        }
    }

    // Visits the editor as the heartbeat does, 33 ms apart, until done() holds (bounded in real time).
    bool RefreshUntil(const std::function<bool()>& done)
    {
        return HeartbeatsUntil([&] {
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
            VisitEditor();
            return done();
        });
    }

    // Puts the block in the preset on the device, in row 4 of the cell's column from column 2 on, when the preset
    // has none, and selects it in the editor.
    void SelectPlacedBlock(juce::uint16 effectId, int cell)
    {
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            if (emulator::FindLiveBlock(state, effectId) != nullptr)
                return;
            state.working.grid[static_cast<size_t>(4 + emulator::kGridRows * (2 + cell))].effectId = effectId;
            state.working.blocks[effectId] = emulator::BlockState {};
        });
        editor->SelectBlock(effectId, true);
    }

    template <typename Widget>
    Widget* FindControl() const
    {
        for (auto* control : editor->GetParamControls())
            if (auto* widget = dynamic_cast<Widget*>(control))
                return widget;
        return nullptr;
    }

    std::unique_ptr<blockeditor::KvEffectEditorContent> editor;
    std::unique_ptr<blockeditor::requests::BlockEditorVisit> visit;
    // Whether the visit finds a dialog over the editor.
    bool covered = false;
    // Whether the rig starts from the definitions the rigs share; a rig over another firmware reads its own.
    bool shareDefinitions = true;
};
}
