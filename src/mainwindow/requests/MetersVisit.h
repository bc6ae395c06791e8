#pragma once
#include "mainwindow/requests/PanelVisit.h"
#include "mainwindow/requests/PollRules.h"
#include "panels/meters/MetersPanel.h"

namespace mainwindow::requests
{
// The meters window's heartbeat: a polling cycle at the meter interval while it shows and the engine's queue
// is short, and the replies.
class MetersVisit : public PanelVisit
{
public:
    explicit MetersVisit(panels::meters::MetersPanel& panel) : m_panel(panel) {}

    void VisitConnected(const VisitTick& tick) override
    {
        m_panel.PollMeters(tick.nowMs, tick.intervals.meterPollMs, QueuedTransactions(tick.engine));
    }
    void CollectReplies() override { m_panel.PollTransactions(); }

private:
    panels::meters::MetersPanel& m_panel;
};
}
