#pragma once
#include "mainwindow/requests/PanelVisit.h"
#include <array>

namespace mainwindow::requests
{
// The registered visit of each slot, run in slot order. Message thread only.
class PanelVisitList
{
public:
    // One visit per slot: registering again replaces it; null empties the slot.
    void Register(VisitSlot slot, PanelVisit* visit);
    // Empties the slot when it still holds this visit.
    void Unregister(VisitSlot slot, const PanelVisit* visit);
    PanelVisit* Get(VisitSlot slot) const { return m_visits[Index(slot)]; }

    // Every registered visit in slot order; a visit may register or unregister slots while it runs.
    void VisitConnected(const VisitTick& tick) const;
    // The reply collection of the slots that collect offline, in slot order.
    void CollectReplies() const;

private:
    static size_t Index(VisitSlot slot) { return static_cast<size_t>(slot); }

    std::array<PanelVisit*, kVisitSlotCount> m_visits {};
};
}
