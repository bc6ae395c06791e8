#pragma once
#include "mainwindow/EmulatedRig.h"
#include "mainwindow/Heartbeat.h"

namespace mwtest
{
// The window's side of the heartbeat: the link state goes to the device model as the window applies it; no
// dialog shows and nothing pauses.
struct LinkHost : mainwindow::HeartbeatHost
{
    explicit LinkHost(device::NexoDeviceManager& model) : m_model(model) {}
    void UpdateConnectionState(bool connected) override
    {
        if (connected != m_connected)
            m_model.SetOnline(connected);
        m_connected = connected;
    }
    bool ArePortsHeldElsewhere() const override { return false; }
    bool IsAnyDialogVisible() const override { return false; }
    void RefusePause() override {}
    bool IsPausedViewShowing() const override { return false; }
    void ShowPaused(bool) override {}
    void StartJob(int) override {}

    device::NexoDeviceManager& m_model;
    bool m_connected = false;
};

// The heartbeat's links to the rig's engine, device model, settings and manual clocks.
inline mainwindow::HeartbeatLinks HeartbeatLinksOf(EmulatedRig& rig)
{
    mainwindow::HeartbeatLinks links;
    links.engine = rig.engine.get();
    links.device = rig.device.get();
    links.settings = rig.settings.get();
    links.clock = &rig.clock;
    links.wallClock = &rig.wallClock;
    return links;
}
}
