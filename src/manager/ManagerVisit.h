#pragma once
#include "manager/TulvarManageDialog.h"
#include "visits/PanelVisit.h"

namespace manager
{
// The manager window's heartbeat visit: while it shows, its status line and the NAM metadata panel follow the selection, an
// audition the browser asked for goes to the device, and controls a finished device operation held come back. The window sends its requests through its own worker and
// the device model, so there are no replies to collect.
class ManagerVisit : public visits::PanelVisit
{
public:
    explicit ManagerVisit(TulvarManageDialog& manager) : m_manager(manager) {}

    void VisitConnected(const visits::VisitTick&) override
    {
        if (!m_manager.isVisible())
            return;
        m_manager.UpdateSelectionStatus();
        m_manager.UpdateNamMetadataPanel();
        m_manager.ServeAuditionRequest();
        m_manager.ReleaseAfterDeviceOperation();
    }
    void CollectReplies() override {}

private:
    TulvarManageDialog& m_manager;
};
}
