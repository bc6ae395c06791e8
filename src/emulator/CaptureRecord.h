#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace emulator
{
// What the device's impulse-response capture holds: the last test or capture, how long it still reports busy,
// and the location the next store request writes to.
struct CaptureRecord
{
    int busyPollsLeft = 0; // status requests still answered busy
    bool held = false; // a test or capture has produced a result
    bool lumen = false; // the result is full resolution
    uint32_t sweeps = 0; // one more for every test or capture: the revision of the capture curves
    int pendingLocation = -1; // the location the name message named, or -1
    juce::String pendingName;
};
}
