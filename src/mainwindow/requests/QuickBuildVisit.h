#pragma once
#include "visits/PanelVisit.h"
#include "setlists/tools/QuickBuildPanel.h"

namespace mainwindow::requests
{
// The quick-build palette's heartbeat visit: while it shows, its blocks follow what the preset can still take
// at the panel interval. It has no replies to collect.
class QuickBuildVisit : public visits::PanelVisit
{
public:
    explicit QuickBuildVisit(setlists::QuickBuildPanel& panel) : m_panel(panel) {}

    void VisitConnected(const visits::VisitTick& tick) override
    {
        m_panel.PollAvailability(tick.nowMs, tick.intervals.panelPollMs);
    }
    void CollectReplies() override {}

private:
    setlists::QuickBuildPanel& m_panel;
};
}
