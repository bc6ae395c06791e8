#include "mainwindow/requests/DeviceRequestProcessor.h"
#include "device/NexoDeviceManager.h"

namespace mainwindow::requests
{
DeviceRequestProcessor::DeviceRequestProcessor(const RequestLinks& links) : m_links(links)
{
    jassert(links.clock != nullptr);
}

void DeviceRequestProcessor::ProcessDeviceRequests(bool connected)
{
    if (m_links.device != nullptr)
        m_links.device->Pump();

    if (!connected)
    {
        m_visits.CollectReplies();
        return;
    }
    VisitTick tick;
    tick.nowMs = m_links.clock != nullptr ? static_cast<juce::uint32>(m_links.clock->NowMs()) : 0;
    tick.intervals = PollIntervals::From(m_links.settings);
    tick.device = m_links.device;
    tick.engine = m_links.engine;
    m_visits.VisitConnected(tick);
}
}
