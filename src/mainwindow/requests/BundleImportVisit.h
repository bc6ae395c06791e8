#pragma once
#include "bundleui/PresetCabBundleImport.h"
#include "visits/PanelVisit.h"

namespace mainwindow::requests
{
// The bundle import dialog's heartbeat: its count of picked locations and its Import button follow the table at
// the parameter interval while it shows. It asks the device nothing itself.
class BundleImportVisit : public visits::PanelVisit
{
public:
    explicit BundleImportVisit(bundleui::PresetCabBundleImport& dialog) : m_dialog(dialog) {}

    void VisitConnected(const visits::VisitTick& tick) override
    {
        m_dialog.UpdateSelectionCount(tick.nowMs, tick.intervals.paramPollMs);
    }
    void CollectReplies() override {}

private:
    bundleui::PresetCabBundleImport& m_dialog;
};
}
