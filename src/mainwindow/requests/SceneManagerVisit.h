#pragma once
#include "visits/PanelVisit.h"
#include "visits/PollRules.h"
#include "setlists/scenes/SceneManagerPanel.h"

namespace mainwindow::requests
{
// The scene manager's heartbeat visit, on every tick whether shown or not: its rows poll at the panel
// interval, held back while 20 or more transactions wait in the engine.
class SceneManagerVisit : public visits::PanelVisit
{
public:
    static constexpr int kQueueLimit = 20;

    explicit SceneManagerVisit(setlists::SceneManagerPanel& panel) : m_panel(panel) {}

    void VisitConnected(const visits::VisitTick& tick) override
    {
        m_panel.RefreshFromDevice(tick.nowMs, tick.intervals.panelPollMs,
                                  visits::QueueGatePasses(visits::QueuedTransactions(tick.engine), kQueueLimit));
    }
    void CollectReplies() override { m_panel.RefreshFromDevice(0, 0, false); }

private:
    setlists::SceneManagerPanel& m_panel;
};
}
