#pragma once
#include "device/DeviceTestFixture.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/BlockChangeCounters.h"
#include "emulator/DeviceState.h"
#include "panels/overlay/FcOverlayDialog.h"
#include "paramctrl/KvControlManager.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/EngineIdle.h"
#include <type_traits>
#include "support/EditorSkin.h"

namespace fcdialogtest
{
constexpr juce::uint16 kGlobal = 1;

// A foot-controller dialog over the device model of an identified emulated Kestrel (firmware 33.02), with our
// skin and layouts.
template <typename Dialog>
class FcDialogRig : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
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
        ASSERT_TRUE(manager->OnDeviceIdentified()); // the definitions give the controls their ranges
        ASSERT_TRUE(PumpUntil([this] {
            clock.Advance(33);
            testsupport::WaitUntilEngineIdle(*engine);
            return manager->Operations().ActiveCount() == 0;
        }));
        PublishDefinitions();
        dialog = MakeDialog(Links(&testsupport::EditorSkin()));
    }

    // A dialog that needs more than the shared links builds them here.
    virtual std::unique_ptr<Dialog> MakeDialog(const panels::FcDialogLinks& links)
    {
        if constexpr (std::is_constructible_v<Dialog, const panels::FcDialogLinks&>)
            return std::make_unique<Dialog>(links);
        else
            return nullptr;
    }

    void TearDown() override
    {
        dialog.reset();
        manager->StopThreads();
    }

    panels::FcDialogLinks Links(const skin::SkinManager* skin)
    {
        panels::FcDialogLinks links;
        links.skin = skin;
        links.device = manager.get();
        links.effects = &effects;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        links.layouts = &layouts;
        links.controls = controls.get();
        return links;
    }

    // Heartbeats of 33 ms at the 100 ms refresh until done() holds (bounded in real time).
    bool BeatUntil(const std::function<bool()>& done)
    {
        return PumpUntil([&] {
            clock.Advance(33);
            testsupport::WaitUntilEngineIdle(*engine);
            dialog->Refresh(static_cast<juce::uint32>(clock.NowMs()), 100);
            return done();
        });
    }

    // The emulator keeps a block's value as a fraction of its range; -1 when none is stored.
    float EmulatorValue(int effectId, int paramId)
    {
        float value = -1.0f;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            if (auto* block = emulator::FindLiveBlock(state, effectId))
            {
                const auto found = block->values[0].find(paramId);
                value = found == block->values[0].end() ? -1.0f : found->second;
            }
        });
        return value;
    }

    void SetEmulatorValue(int effectId, int paramId, float value)
    {
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            if (auto* block = emulator::FindLiveBlock(state, effectId))
            {
                block->values[0][paramId] = value;
                emulator::NoteBlockChanged(state, *block);
            }
        });
    }

    effects::KvEffectLayoutManager layouts;
    std::unique_ptr<paramctrl::KvControlManager> controls;
    std::unique_ptr<Dialog> dialog;
};
}
