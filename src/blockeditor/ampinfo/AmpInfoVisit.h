#pragma once
#include "blockeditor/ampinfo/AmpInfoPopup.h"
#include "visits/PanelVisit.h"

namespace blockeditor::ampinfo
{
// The amp info pop-up's heartbeat: its amps' dumps at the panel interval while it is shown, and its replies.
class AmpInfoVisit : public visits::PanelVisit
{
public:
    explicit AmpInfoVisit(AmpInfoPopup& popup) : m_popup(popup) {}

    void VisitConnected(const visits::VisitTick& tick) override
    {
        m_popup.Poll(tick.nowMs, tick.intervals.panelPollMs);
    }
    void CollectReplies() override { m_popup.Conversation().PollTransactions(); }

private:
    AmpInfoPopup& m_popup;
};
}
