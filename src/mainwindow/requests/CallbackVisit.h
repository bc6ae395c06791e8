#pragma once
#include "visits/PanelVisit.h"
#include <functional>
#include <utility>

namespace mainwindow::requests
{
// The visit of a panel that is not a visit itself: its connected and offline calls (either may be empty).
class CallbackVisit : public visits::PanelVisit
{
public:
    CallbackVisit(std::function<void()> connected, std::function<void()> offline)
        : m_connected(std::move(connected)), m_offline(std::move(offline))
    {
    }

    void VisitConnected(const visits::VisitTick&) override
    {
        if (m_connected)
            m_connected();
    }
    void CollectReplies() override
    {
        if (m_offline)
            m_offline();
    }

private:
    std::function<void()> m_connected;
    std::function<void()> m_offline;
};
}
