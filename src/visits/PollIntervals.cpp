/*
 * Copies slots 2 to 7 of the settings' refresh periods into a value of its own, so later changes
 * to the settings do not reach a copy already taken.
 */
#include "visits/PollIntervals.h"
#include "app/NexoGlobalConfiguration.h"

namespace visits
{
PollIntervals PollIntervals::From(const app::NexoGlobalConfiguration* settings)
{
    PollIntervals intervals;
    if (settings == nullptr)
        return intervals;
    // Slots 0 and 1 are the polling worker's own periods.
    const auto& periods = settings->m_refreshPeriodsMs;
    intervals.paramPollMs = periods[2];
    intervals.meterPollMs = periods[3];
    intervals.fastPollMs = periods[4];
    intervals.modifierPollMs = periods[5];
    intervals.panelPollMs = periods[6];
    intervals.songPollMs = periods[7];
    return intervals;
}
}
