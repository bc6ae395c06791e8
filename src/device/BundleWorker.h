#pragma once
#include "device/worker/WorkerLinks.h"
#include "comm/wire/DumpRecords.h"
#include <functional>
#include <memory>

namespace device
{
class NexoDeviceManager;

// The worker of the preset-bundle operations. The bundle it reads or writes belongs to the bundle code, which
// the device model does not know: the model only starts it, shows its progress and stops it. Its members are
// called on the message thread.
class BundleWorker
{
public:
    virtual ~BundleWorker() = default;

    // Reads the current preset with its IRs and NAM models. Ignored while running.
    virtual void StartExport() = 0;
    // Writes the bundle record, with the destinations the import table gave it, to the device. Ignored while
    // running.
    virtual void StartImport() = 0;
    virtual bool IsRunning() const = 0;
    // Asks the worker to stop and waits at most timeoutMs; true when it has stopped.
    virtual bool Stop(int timeoutMs) = 0;
    virtual juce::String GetProgressText() const = 0;
    // After the end: an export hands the bundle it read to the bundle record.
    virtual void Finish() = 0;
};

// Builds the bundle worker for a device model, with the links and device facts its requests need; null when
// bundles cannot be handled.
using BundleWorkerFactory = std::function<std::unique_ptr<BundleWorker>(
    NexoDeviceManager& model, const WorkerLinks& links, const comm::FirmwareVersionInfo& facts)>;
}
