#pragma once
#include "visits/PanelVisit.h"
#include "visits/PollRules.h"
#include "panels/meters/MetersPanel.h"

namespace mainwindow::requests
{
// The meters window's heartbeat: a polling cycle at the meter interval while it shows and the engine's queue
// is short, and the replies.
class MetersVisit : public visits::PanelVisit
{
public:
    explicit MetersVisit(panels::meters::MetersPanel& panel) : m_panel(panel) {}

    void VisitConnected(const visits::VisitTick& tick) override
    {
        m_panel.PollMeters(tick.nowMs, tick.intervals.meterPollMs, visits::QueuedTransactions(tick.engine));
    }
    void CollectReplies() override { m_panel.Conversation().PollTransactions(); }

private:
    panels::meters::MetersPanel& m_panel;
};
}
