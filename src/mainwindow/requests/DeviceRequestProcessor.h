#pragma once
#include "app/Clock.h"
#include "mainwindow/requests/VisitSlot.h"
#include "visits/PanelVisit.h"
#include <array>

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
// not, the take-over of the polled live state and one completed request), then the registered panel visits
// in slot order. This is the only place that advances device operations in the running editor. Message thread
// only.
class DeviceRequestProcessor
{
public:
    explicit DeviceRequestProcessor(const RequestLinks& links);

    // connected: the link state the window applied to the device model this tick. Connected, every registered
    // visit runs; not connected, only the slots that collect offline collect their replies. A visit may
    // register or unregister slots while it runs.
    void ProcessDeviceRequests(bool connected);

    // One visit per slot: registering again replaces it.
    void Register(VisitSlot slot, visits::PanelVisit* visit);
    // Empties the slot when it still holds this visit.
    void Unregister(VisitSlot slot, const visits::PanelVisit* visit);
    visits::PanelVisit* GetVisit(VisitSlot slot) const { return m_visits[SlotIndex(slot)]; }

private:
    static size_t SlotIndex(VisitSlot slot) { return static_cast<size_t>(slot); }

    RequestLinks m_links;
    std::array<visits::PanelVisit*, kVisitSlotCount> m_visits {};
};
}
