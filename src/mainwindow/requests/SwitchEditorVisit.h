#pragma once
#include "visits/PanelVisit.h"
#include "visits/PollRules.h"
#include <functional>

namespace mainwindow::requests
{
// A foot-controller switch editor's heartbeat visit (the layout editor or the per-preset one): while it shows and
// no dialog does, a refresh cycle at the song interval unless 20 or more transactions wait in the engine; the
// replies are handled on every tick.
template <typename Editor>
class SwitchEditorVisit : public visits::PanelVisit
{
public:
    SwitchEditorVisit(Editor& editor, std::function<bool()> isDialogShown)
        : m_editor(editor), m_isDialogShown(std::move(isDialogShown))
    {
    }

    void VisitConnected(const visits::VisitTick& tick) override
    {
        const bool dialogShown = m_isDialogShown != nullptr && m_isDialogShown();
        m_editor.RefreshFromDevice(tick.nowMs, tick.intervals.songPollMs, visits::QueuedTransactions(tick.engine),
                                   dialogShown);
    }
    void CollectReplies() override { m_editor.RefreshFromDevice(0, 0, 0, true); }

private:
    Editor& m_editor;
    std::function<bool()> m_isDialogShown;
};
}
