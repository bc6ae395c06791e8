#pragma once
// Header only, for the test programs that link the editor's controls (paramctrl), the layouts and the device
// model: corvane_test_support itself links none of them.
#include "device/DeviceTestFixture.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/BlockChangeCounters.h"
#include "emulator/DeviceState.h"
#include "paramctrl/KvControlManager.h"
#include "support/EditorSkin.h"
#include "support/EngineIdle.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace testsupport
{
// The device model of an emulated Kestrel with our skin's controls over the compiled-in layouts: the ground of
// the rigs that put a panel or dialog over an identified Kestrel.
class ControlsOverKestrel : public devicetest::DeviceModelFixture
{
protected:
    // The editor's controls over these layouts, from our skin.
    std::unique_ptr<paramctrl::KvControlManager> ControlsOver(effects::KvEffectLayoutManager& over)
    {
        paramctrl::ControlManagerServices services;
        services.skin = &EditorSkin();
        services.effects = &effects;
        services.layouts = &over;
        services.device = manager.get();
        services.prompts = &prompts;
        auto made = std::make_unique<paramctrl::KvControlManager>(services);
        made->LoadGenericControls(&EditorSkin());
        return made;
    }

    // Loads the layouts and the controls, identifies the emulated Kestrel and runs its initialization (the
    // polling job and the definitions, read or cached) on heartbeats until no operation runs and settled(), when
    // given, holds; then offers the definitions to later rigs. Call it with ASSERT_NO_FATAL_FAILURE.
    void StartOverIdentifiedKestrel(const std::function<bool()>& settled = {})
    {
        effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts);
        controls = ControlsOver(layouts);
        ASSERT_TRUE(Identify());
        ASSERT_TRUE(manager->OnDeviceIdentified());
        ASSERT_TRUE(
            HeartbeatsUntil([&] { return (!settled || settled()) && manager->Operations().ActiveCount() == 0; }));
        PublishDefinitions();
    }

    // Heartbeats 33 ms apart on the manual clock, each once the engine is idle, until done() holds (bounded in
    // real time).
    bool HeartbeatsUntil(const std::function<bool()>& done)
    {
        return PumpUntil([&] {
            clock.Advance(33);
            WaitUntilEngineIdle(*engine);
            return done();
        });
    }

    // The emulator keeps a block's value as a fraction of its range, per channel; -1 when none is stored.
    float EmulatorValue(int effectId, int paramId, int channel = 0)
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

    effects::KvEffectLayoutManager layouts;
    std::unique_ptr<paramctrl::KvControlManager> controls;
};
}
