#pragma once
#include "panels/overlay/FcOverlayDialog.h"
#include "visits/PanelVisit.h"

namespace mainwindow::requests
{
// A foot-controller dialog's heartbeat visit: while it shows, its due controls are read at the parameter
// interval; the replies are handled on every tick.
class FcDialogVisit : public visits::PanelVisit
{
public:
    explicit FcDialogVisit(panels::FcOverlayDialog& dialog) : m_dialog(dialog) {}

    void VisitConnected(const visits::VisitTick& tick) override
    {
        m_dialog.Refresh(tick.nowMs, tick.intervals.paramPollMs);
    }
    void CollectReplies() override { m_dialog.CollectReplies(); }

private:
    panels::FcOverlayDialog& m_dialog;
};
}
