#pragma once
#include "effects/layouts/LayoutHeaderCheck.h"
#include "panels/overlay/FcOverlayDialog.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/ControlsOverKestrel.h"
#include <type_traits>

namespace fcdialogtest
{
constexpr juce::uint16 kGlobal = 1;

// A foot-controller dialog over the device model of an identified emulated Kestrel (firmware 33.02), with our
// skin and layouts.
template <typename Dialog>
class FcDialogRig : public testsupport::ControlsOverKestrel
{
protected:
    void SetUp() override
    {
        UseModelWithSharedDefinitions();
        // The definitions give the controls their ranges.
        ASSERT_NO_FATAL_FAILURE(StartOverIdentifiedKestrel());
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
        return HeartbeatsUntil([&] {
            dialog->Refresh(static_cast<juce::uint32>(clock.NowMs()), 100);
            return done();
        });
    }

    // The dialogs' values are on channel A.
    void SetEmulatorValue(int effectId, int paramId, float value)
    {
        ControlsOverKestrel::SetEmulatorValue(effectId, paramId, 0, value);
    }

    std::unique_ptr<Dialog> dialog;
};

// The settings store's refresh hold count, as the device model hands it to the panels.
struct RefreshHoldCount : comm::CommSettings
{
    int GetMidiChannel() const override { return 1; }
    int GetRefreshSuspendCount() const override { return count; }
    void SetRefreshSuspendCount(int value) override { count = value; }
    int count = 0;
};

// A rig whose device model hands its dialogs the hold count `hold`.
template <typename Rig>
class WithRefreshHold : public Rig
{
protected:
    WithRefreshHold() { this->refreshHold = &hold; }
    RefreshHoldCount hold;
};
}
