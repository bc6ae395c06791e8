#pragma once
#include <gtest/gtest.h>
#include "mainwindow/HeartbeatOverRig.h"
#include "comm/engine/DeviceConversation.h"
#include "device/DeviceOperation.h"
#include "device/OperationRunner.h"
#include "effects/ReplyValueRules.h"

namespace mwtest
{
// The window's side of the heartbeat: applies the link state and starts the initialization once the device
// is identified, as the window does.
struct SessionHost : LinkHost, juce::ChangeListener
{
    explicit SessionHost(device::NexoDeviceManager& model) : LinkHost(model) { m_model.addChangeListener(this); }
    ~SessionHost() override { m_model.removeChangeListener(this); }

    void changeListenerCallback(juce::ChangeBroadcaster*) override
    {
        if (m_model.Operations().CurrentStatus(nullptr, nullptr) == app::kStatusQueryDeviceVersionEnd)
            m_model.OnDeviceIdentified();
    }
};

// A whole session with the emulated Kestrel on the window's heartbeat, for the visits a test registers.
class LiveRefresh : public ::testing::Test
{
protected:
    LiveRefresh() : host(*rig.device), heartbeat(HeartbeatLinksOf(rig)) {}

    void Tick()
    {
        rig.clock.Advance(mainwindow::Heartbeat::kTickMs);
        rig.wallClock.Advance(mainwindow::Heartbeat::kTickMs);
        heartbeat.Tick(host);
        rig.WaitForAnswers();
    }

    // Ticks until done() holds: a whole session, with the definitions read from the device, runs inside one wait.
    bool TickUntil(const std::function<bool()>& done)
    {
        return EmulatedRig::RunUntil(done, [this] { Tick(); });
    }

    // Connects, identifies and initialises the emulated Kestrel until the current preset is known.
    void StartSession()
    {
        rig.clock.Advance(1001);
        heartbeat.Tick(host);
        ASSERT_TRUE(TickUntil([this] {
            return rig.device->Identity().versionKnown && rig.device->Operations().ActiveCount() == 0
                   && rig.device->CurrentPreset().IsValid();
        }));
    }

    emulator::KestrelEmulator& Emulator() { return rig.backend->Device(1).Emulator(); }

    comm::CommContext Context()
    {
        comm::CommContext context;
        context.engine = rig.engine.get();
        context.device = rig.device.get();
        context.clock = &rig.clock;
        context.prompts = &rig.prompts;
        context.valueRules = effects::ApplyReplyValueRules;
        return context;
    }

    EmulatedRig rig;
    SessionHost host;
    mainwindow::Heartbeat heartbeat;
};
}
