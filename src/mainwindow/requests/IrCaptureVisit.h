#pragma once
#include "ircapture/IrCaptureDialog.h"
#include "visits/PanelVisit.h"

namespace mainwindow::requests
{
// The capture wizard's heartbeat: while it shows, its polls, fetches and replies run at every tick on the
// window's clock; otherwise, and while the device is away, only its replies are collected.
class IrCaptureVisit : public visits::PanelVisit
{
public:
    explicit IrCaptureVisit(ircapture::IrCaptureDialog& dialog) : m_dialog(dialog) {}

    void VisitConnected(const visits::VisitTick& tick) override { m_dialog.Refresh(tick.nowMs); }
    void CollectReplies() override { m_dialog.CollectReplies(); }

private:
    ircapture::IrCaptureDialog& m_dialog;
};
}
