#pragma once
#include "app/Clock.h"
#include "mainwindow/requests/PanelVisitList.h"

namespace app
{
class NexoGlobalConfiguration;
}

namespace mainwindow::requests
{
struct RequestLinks
{
    device::NexoDeviceManager* device = nullptr;
    comm::MidiProcessing* engine = nullptr;
    // The poll intervals; null leaves every poll off.
    const app::NexoGlobalConfiguration* settings = nullptr;
    const app::Clock* clock = nullptr;
};

// The message-thread half of the editor's device traffic, run once per heartbeat tick: the device model's
// request loop (one step of the oldest operation while connected, the wind-down of every operation while
// not, the take-over of the polled live state and one completed request), then the panel visits in their
// fixed order. This is the only place that advances device operations in the running editor.
class DeviceRequestProcessor
{
public:
    explicit DeviceRequestProcessor(const RequestLinks& links);

    // connected: the link state the window applied to the device model this tick.
    void ProcessDeviceRequests(bool connected);

    PanelVisitList& GetVisits() { return m_visits; }

private:
    RequestLinks m_links;
    PanelVisitList m_visits;
};
}
