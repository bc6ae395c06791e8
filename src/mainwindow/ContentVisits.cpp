/*
 * Remembers each visit with its slot, so panels may be built before or after a processor is
 * registered.
 */
#include "mainwindow/ContentVisits.h"
#include "mainwindow/requests/DeviceRequestProcessor.h"

namespace mainwindow
{
void ContentVisits::Add(requests::VisitSlot slot, visits::PanelVisit* visit)
{
    if (visit == nullptr)
        return;
    m_visits.emplace_back(slot, visit);
    if (m_processor != nullptr)
        m_processor->Register(slot, visit);
}

void ContentVisits::RegisterWith(requests::DeviceRequestProcessor& processor)
{
    m_processor = &processor;
    for (const auto& [slot, visit] : m_visits)
        processor.Register(slot, visit);
}

void ContentVisits::UnregisterFrom(requests::DeviceRequestProcessor& processor)
{
    // Forgets the processor only if it is the current one; visits added afterwards wait in the
    // list for the next RegisterWith.
    if (m_processor == &processor)
        m_processor = nullptr;
    for (const auto& [slot, visit] : m_visits)
        processor.Unregister(slot, visit);
}
}
