#pragma once
#include "device/DeviceRecords.h"

namespace device
{
// What the polling worker publishes for the heartbeat to take over. Called on the message thread; neither
// call waits: each returns false when the worker is publishing at that moment.
class PolledStateSource
{
public:
    virtual ~PolledStateSource() = default;

    // valid is false while the worker has no current-state block yet.
    virtual bool TryReadPublishedBlock(bool& valid, PresetStateBlock& block) = 0;
    virtual bool TryReadPublishedRecords(juce::Array<BlockStateRecord>& records) = 0;
    // Holds back or resumes the polls of the current state and of the block states; the worker reads both
    // flags under its own lock once per pass.
    virtual void SetPollingPaused(bool statePaused, bool blockPaused) = 0;
    // Asks for a poll of the current state that starts after this call, whatever its interval says.
    virtual void AskFreshState() {}
    // True once the poll asked for has published what it read, or while the state polls are held (then none
    // comes); false too when the worker is publishing at that moment. A source that does not poll the device
    // has nothing fresher to give.
    virtual bool TryIsFreshStatePublished() { return true; }
};
}
