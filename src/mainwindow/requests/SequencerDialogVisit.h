#pragma once
#include "visits/PanelVisit.h"
#include "setlists/tools/SequencerDialog.h"

namespace mainwindow::requests
{
// The sequencer dialog's heartbeat visit: while it shows, its values at the parameter interval and its modifier
// states at the modifier interval; the replies on every tick.
class SequencerDialogVisit : public visits::PanelVisit
{
public:
    explicit SequencerDialogVisit(setlists::SequencerDialog& dialog) : m_dialog(dialog) {}

    void VisitConnected(const visits::VisitTick& tick) override
    {
        m_dialog.Visit(tick.nowMs, tick.intervals.paramPollMs, tick.intervals.modifierPollMs);
    }
    void CollectReplies() override { m_dialog.CollectReplies(); }

private:
    setlists::SequencerDialog& m_dialog;
};
}
