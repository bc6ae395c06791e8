#pragma once
#include "device/DeviceTestFixture.h"
#include "emulator/FootControllerLayouts.h"
#include "footctrl/editor/FcOperations.h"
#include "footctrl/editor/LayoutClipboards.h"
#include "support/EngineIdle.h"
#include <gtest/gtest.h>

namespace fctest
{
// The layout clipboards over the device model of an identified emulated Kestrel: the statuses reach them as they
// reach the layout editor, through the model's change messages.
class LayoutsOverDevice : public devicetest::DeviceModelFixture, private juce::ChangeListener
{
protected:
    void SetUp() override
    {
        UseModelWithSharedDefinitions();
        ASSERT_TRUE(Identify());
        ASSERT_TRUE(manager->OnDeviceIdentified());
        operations = footctrl::MakeDeviceOperations(*manager);
        clipboards = std::make_unique<footctrl::LayoutClipboards>(*operations, prompts);
        manager->addChangeListener(this);
        ASSERT_TRUE(Settle());
        PublishDefinitions();
    }

    void TearDown() override
    {
        Device().OnRequest({});
        manager->removeChangeListener(this);
        manager->StopThreads();
    }

    // Heartbeats until no operation runs and the last status has been told. Each beat moves the clock on past a
    // slow reply's hold, then waits a while until the Kestrel has answered or taken in the next request, so that
    // the engine's time-outs, 15 beats long, run only on what the Kestrel leaves unanswered.
    bool Settle()
    {
        return PumpUntil([this] {
            testsupport::BeatPastHeldReplies(*engine, Device(), clock);
            return manager->Operations().ActiveCount() == 0 && seen == Status();
        });
    }

    // What the Kestrel holds for a foot-controller parameter.
    int Value(int paramId)
    {
        int value = 0;
        Device().Emulator().WithState(
            [&](emulator::DeviceState& state) { value = emulator::FootControllerValue(state, paramId); });
        return value;
    }

    // Tells the status to what else follows the model's statuses besides the clipboards.
    virtual void OnStatus(juce::uint32) {}

    std::unique_ptr<footctrl::FcOperations> operations;
    std::unique_ptr<footctrl::LayoutClipboards> clipboards;

private:
    void changeListenerCallback(juce::ChangeBroadcaster*) override
    {
        seen = Status();
        clipboards->OnOperationStatus(seen);
        OnStatus(seen);
    }

    juce::uint32 seen = 0;
};
}
