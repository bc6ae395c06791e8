#pragma once
#include "visits/PollIntervals.h"

namespace comm
{
class MidiProcessing;
}
namespace device
{
class NexoDeviceManager;
}

namespace visits
{
// What one connected tick gives every visit.
struct VisitTick
{
    // Milliseconds from the window's clock, in unsigned 32-bit time, taken once for the tick.
    juce::uint32 nowMs = 0;
    PollIntervals intervals;
    device::NexoDeviceManager* device = nullptr; // may be null
    comm::MidiProcessing* engine = nullptr; // may be null
};

// What a panel does on each heartbeat. The panel registers it with the request processing in its slot when
// it is built and unregisters it before it goes. Message thread only.
class PanelVisit
{
public:
    virtual ~PanelVisit() = default;

    // Connected tick: polls the device values the panel shows by the shared poll rules, then lets the
    // panel's device conversation process its replies.
    virtual void VisitConnected(const VisitTick& tick) = 0;
    // Tick without the device: only the replies (or their failures) are processed.
    virtual void CollectReplies() = 0;
};
}
