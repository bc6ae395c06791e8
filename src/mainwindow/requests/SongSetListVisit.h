#pragma once
#include "visits/PanelVisit.h"
#include "visits/PollRules.h"
#include "setlists/songs/SongSetListDlg.h"

namespace mainwindow::requests
{
// The songs and setlists dialog's heartbeat visit: its re-reads at the song interval, held back while 20 or more
// transactions wait in the engine; the worker and the replies are followed on every tick.
class SongSetListVisit : public visits::PanelVisit
{
public:
    static constexpr int kQueueLimit = 20;

    explicit SongSetListVisit(setlists::SongSetListDlg& dialog) : m_dialog(dialog) {}

    void VisitConnected(const visits::VisitTick& tick) override
    {
        m_dialog.UpdateFromDevice(tick.nowMs, tick.intervals.songPollMs,
                                  visits::QueueGatePasses(visits::QueuedTransactions(tick.engine), kQueueLimit));
    }
    void CollectReplies() override { m_dialog.UpdateFromDevice(0, 0, false); }

private:
    setlists::SongSetListDlg& m_dialog;
};
}
