#include "mainwindow/requests/DeviceRequestProcessor.h"
#include "device/NexoDeviceManager.h"

namespace mainwindow::requests
{
bool IsCollectedOffline(VisitSlot slot)
{
    switch (slot)
    {
        case VisitSlot::Grid:
        case VisitSlot::QuickBuild:
        case VisitSlot::LevelingWindow:
        case VisitSlot::MetersWindow:
        case VisitSlot::BundleImportDlg: return false;
        case VisitSlot::ControlBar:
        case VisitSlot::BlockEditor:
        case VisitSlot::Tuner:
        case VisitSlot::ModifierDialog:
        case VisitSlot::SequencerDialog:
        case VisitSlot::AmpInfoPopup:
        case VisitSlot::FcSwitchEditor:
        case VisitSlot::FcDevicesDlg:
        case VisitSlot::FcConfigDlg:
        case VisitSlot::FcCsMidiDlg:
        case VisitSlot::FcLayoutLinksDlg:
        case VisitSlot::PPSwitchEditor:
        case VisitSlot::PerformPanel:
        case VisitSlot::SceneManager:
        case VisitSlot::IrCaptureDlg:
        case VisitSlot::Manager:
        case VisitSlot::SongSetListDlg: return true;
    }
    return false;
}

DeviceRequestProcessor::DeviceRequestProcessor(const RequestLinks& links) : m_links(links)
{
    jassert(links.clock != nullptr);
}

void DeviceRequestProcessor::Register(VisitSlot slot, visits::PanelVisit* visit)
{
    jassert(visit != nullptr);
    m_visits[SlotIndex(slot)] = visit;
}

void DeviceRequestProcessor::Unregister(VisitSlot slot, const visits::PanelVisit* visit)
{
    if (m_visits[SlotIndex(slot)] == visit)
        m_visits[SlotIndex(slot)] = nullptr;
}

void DeviceRequestProcessor::ProcessDeviceRequests(bool connected)
{
    if (m_links.device != nullptr)
        m_links.device->Pump();

    if (!connected)
    {
        for (size_t i = 0; i < m_visits.size(); ++i)
            if (auto* visit = m_visits[i]; visit != nullptr && IsCollectedOffline(static_cast<VisitSlot>(i)))
                visit->CollectReplies();
        return;
    }
    visits::VisitTick tick;
    tick.nowMs = m_links.clock != nullptr ? static_cast<juce::uint32>(m_links.clock->NowMs()) : 0;
    tick.intervals = visits::PollIntervals::From(m_links.settings);
    tick.device = m_links.device;
    tick.engine = m_links.engine;
    for (size_t i = 0; i < m_visits.size(); ++i)
        if (auto* visit = m_visits[i])
            visit->VisitConnected(tick);
}
}
