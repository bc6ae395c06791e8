#pragma once
#include "visits/PanelVisit.h"
#include "setlists/perform/PerformCtrlsPanel.h"
#include <functional>

namespace mainwindow::requests
{
// The performance panel's heartbeat visit: while it shows and no dialog covers the window, its slots are
// re-read and their values polled at the panel interval, after the hold-off of a bulk change.
class PerformPanelVisit : public visits::PanelVisit
{
public:
    // applyPageRule is told on every tick whether the panel shows.
    PerformPanelVisit(setlists::PerformCtrlsPanel& panel, std::function<bool()> overlaysHidden,
                      std::function<void(bool)> applyPageRule)
        : m_panel(panel), m_overlaysHidden(std::move(overlaysHidden)), m_applyPageRule(std::move(applyPageRule))
    {
    }

    void VisitConnected(const visits::VisitTick& tick) override
    {
        if (m_applyPageRule)
            m_applyPageRule(m_panel.isVisible());
        m_panel.RefreshFromDevice(tick.nowMs, tick.intervals.panelPollMs, !m_overlaysHidden || m_overlaysHidden());
    }
    void CollectReplies() override { m_panel.RefreshFromDevice(0, 0, false); }

private:
    setlists::PerformCtrlsPanel& m_panel;
    std::function<bool()> m_overlaysHidden;
    std::function<void(bool)> m_applyPageRule;
};
}
