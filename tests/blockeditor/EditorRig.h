#pragma once
#include "blockeditor/KvEffectEditorContent.h"
#include "device/DeviceTestFixture.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/DeviceState.h"
#include "paramctrl/KvControlManager.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/EngineIdle.h"

namespace blockeditortest
{
// The first block of the current preset's grid in column order (top to bottom, left to right); 0 when none.
inline juce::uint16 FirstBlockOfPreset(const device::NexoDeviceManager& device)
{
    juce::Array<device::GridCell> cells;
    device.GetGridCells(cells);
    for (const auto& cell : cells)
        if (cell.effectId != 0 && cell.effectId < 1024)
            return cell.effectId;
    return 0;
}

// Our editor skin, loaded once per test program.
inline skin::KvSkinManager& EditorSkin()
{
    static skin::KvSkinManager manager;
    static const bool loaded = skin::LoadEditorSkin(manager).wasOk();
    EXPECT_TRUE(loaded);
    return manager;
}

// The block editor over the device model of an identified, initialised emulated Kestrel.
class EditorRig : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
        UseModelWithSharedDefinitions();
        effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts);
        paramctrl::ControlManagerServices services;
        services.skin = &EditorSkin();
        services.effects = &effects;
        services.layouts = &layouts;
        services.device = manager.get();
        controls = std::make_unique<paramctrl::KvControlManager>(services);
        controls->LoadGenericControls(&EditorSkin());
        ASSERT_TRUE(Identify());
        ASSERT_TRUE(
            manager->OnDeviceIdentified()); // initialization, the polling job and the definitions (read or cached)
        // The polling job reads the current preset on the manual clock's schedule.
        ASSERT_TRUE(PumpUntil([this] {
            clock.Advance(33);
            testsupport::WaitUntilEngineIdle(*engine);
            return manager->IsPresetValid() && blockeditortest::FirstBlockOfPreset(*manager) != 0
                   && manager->GetActiveOperationCount() == 0;
        }));
        PublishDefinitions();
        editor = std::make_unique<blockeditor::KvEffectEditorContent>(Services());
    }

    void TearDown() override
    {
        editor.reset();
        manager->StopThreads();
    }

    blockeditor::EditorServices Services()
    {
        blockeditor::EditorServices services;
        services.skin = &EditorSkin();
        services.device = manager.get();
        services.effects = &effects;
        services.layouts = &layouts;
        services.controls = controls.get();
        services.engine = engine.get();
        services.prompts = &prompts;
        services.clock = &clock;
        return services;
    }

    // Refreshes the editor as the heartbeat does, 33 ms apart, until done() holds (bounded in real time).
    bool RefreshUntil(const std::function<bool()>& done)
    {
        return PumpUntil([&] {
            clock.Advance(33);
            testsupport::WaitUntilEngineIdle(*engine);
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
            editor->RefreshFromDevice();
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
                ++block->changeCounter;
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
};
}
