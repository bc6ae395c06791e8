#include "mainwindow/requests/PanelVisitList.h"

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

void PanelVisitList::Register(VisitSlot slot, PanelVisit* visit)
{
    jassert(visit != nullptr);
    m_visits[Index(slot)] = visit;
}

void PanelVisitList::Unregister(VisitSlot slot, const PanelVisit* visit)
{
    if (m_visits[Index(slot)] == visit)
        m_visits[Index(slot)] = nullptr;
}

void PanelVisitList::VisitConnected(const VisitTick& tick) const
{
    for (size_t i = 0; i < m_visits.size(); ++i)
        if (auto* visit = m_visits[i])
            visit->VisitConnected(tick);
}

void PanelVisitList::CollectReplies() const
{
    for (size_t i = 0; i < m_visits.size(); ++i)
        if (auto* visit = m_visits[i]; visit != nullptr && IsCollectedOffline(static_cast<VisitSlot>(i)))
            visit->CollectReplies();
}
}
