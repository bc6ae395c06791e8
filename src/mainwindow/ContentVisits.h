#pragma once
#include "mainwindow/requests/VisitSlot.h"
#include <utility>
#include <vector>

namespace visits
{
class PanelVisit;
}

namespace mainwindow
{
namespace requests
{
class DeviceRequestProcessor;
}

// The heartbeat visits of the content's panels, each in its slot. A panel's visit joins when the panel is built,
// at start-up or on its first opening, and steps in the request processing the content is registered with, then
// or as soon as the content registers.
class ContentVisits
{
public:
    // A null visit (a panel without one) is left out.
    void Add(requests::VisitSlot slot, visits::PanelVisit* visit);
    void RegisterWith(requests::DeviceRequestProcessor& processor);
    void UnregisterFrom(requests::DeviceRequestProcessor& processor);

private:
    requests::DeviceRequestProcessor* m_processor = nullptr;
    std::vector<std::pair<requests::VisitSlot, visits::PanelVisit*>> m_visits;
};
}
