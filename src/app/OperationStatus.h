#pragma once
#include "app/OperationStatusCodes.h"
#include <juce_core/juce_core.h>
#include <initializer_list>

namespace app
{
enum class StatusEdge
{
    None,
    Started,
    Ended
};

// How a published status code bears on a set of tracked operations, each given by its odd start code: the
// start code starts it, the following even end code ends it, and so does a failed or cancelled operation,
// which publishes kStatusOperationEnded instead of its end code.
inline StatusEdge EdgeOfStatus(juce::uint32 status, std::initializer_list<juce::uint32> trackedStartCodes)
{
    if (status == kStatusOperationEnded)
        return StatusEdge::Ended;
    for (auto start : trackedStartCodes)
    {
        if (status == start)
            return StatusEdge::Started;
        if (status == start + 1)
            return StatusEdge::Ended;
    }
    return StatusEdge::None;
}
}
