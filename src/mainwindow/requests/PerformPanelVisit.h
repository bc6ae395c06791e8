#pragma once
#include "mainwindow/requests/PanelVisit.h"
#include "setlists/perform/PerformCtrlsPanel.h"
#include <functional>

namespace mainwindow::requests
{
// The performance panel's heartbeat visit: while it shows and no dialog covers the window, its slots are
// re-read and their values polled at the panel interval, after the hold-off of a bulk change.
class PerformPanelVisit : public PanelVisit
{
public:
    PerformPanelVisit(setlists::PerformCtrlsPanel& panel, std::function<bool()> overlaysHidden)
        : m_panel(panel), m_overlaysHidden(std::move(overlaysHidden))
    {
    }

    void VisitConnected(const VisitTick& tick) override
    {
        m_panel.RefreshFromDevice(tick.nowMs, tick.intervals.panelPollMs, !m_overlaysHidden || m_overlaysHidden());
    }
    void CollectReplies() override { m_panel.RefreshFromDevice(0, 0, false); }

private:
    setlists::PerformCtrlsPanel& m_panel;
    std::function<bool()> m_overlaysHidden;
};
}
