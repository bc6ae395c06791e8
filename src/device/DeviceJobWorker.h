#pragma once
#include <juce_core/juce_core.h>

namespace device
{
class DeviceJobInputs;
class DeviceJobResults;
class PolledStateSource;

// A worker that runs one long device job for an operation step. The executor hands it its data before
// StartJob and reads its results only after it has stopped. Its members are called on the message thread.
class DeviceJobWorker
{
public:
    virtual ~DeviceJobWorker() = default;

    virtual void StartJob(juce::uint32 jobCode, juce::uint32 argument) = 0;
    virtual bool IsRunning() const = 0;
    // Asks the job to stop and waits at most timeoutMs; true when it has stopped.
    virtual bool Stop(int timeoutMs) = 0;
    virtual juce::String GetProgressText() const = 0;
    // False when the job ended without finishing its work (a request failed or was refused).
    virtual bool Succeeded() const = 0;

    // The data the executor hands the worker before StartJob, the results it reads after the job, and what a
    // polling job publishes; null for a worker that has none of them.
    virtual DeviceJobInputs* Inputs() { return nullptr; }
    virtual const DeviceJobResults* Results() const { return nullptr; }
    virtual PolledStateSource* PolledState() { return nullptr; }
};
}
