#pragma once
#include "blockeditor/modifier/ModifierDialog.h"
#include "visits/PanelVisit.h"

namespace blockeditor
{
// The modifier dialog's heartbeat visit: its target, value and curve polls at the tick's intervals.
class ModifierDialogVisit : public visits::PanelVisit
{
public:
    explicit ModifierDialogVisit(ModifierDialog& dialog) : m_dialog(dialog) {}

    void VisitConnected(const visits::VisitTick& tick) override
    {
        const auto& intervals = tick.intervals;
        m_dialog.Visit(tick.nowMs, { intervals.fastPollMs, intervals.paramPollMs, intervals.meterPollMs });
    }
    void CollectReplies() override { m_dialog.CollectReplies(); }

private:
    ModifierDialog& m_dialog;
};
}
