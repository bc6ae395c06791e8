#pragma once
#include "device/CabBanks.h"
#include "comm/engine/ParamSetRequest.h"
#include "device/DeviceRecords.h"
#include "device/undo/BatchSetOutcome.h"
#include <memory>
#include "device/FcRecords.h"
#include "effects/library/BlockRecord.h"
#include <vector>

namespace device
{
// Lists a job worker fills for the executor, read only after the worker has stopped.
class DeviceJobResults
{
public:
    virtual ~DeviceJobResults() = default;

    // The NAM slots read by the NAM-name job, the scratchpad model last when the device has one.
    virtual juce::Array<NamModelInfo> GetNamModels() const = 0;
    // The cab names read by a cab-name job.
    virtual juce::Array<CabNameEntry> GetCabNameEntries() const = 0;
    // The blocks read by the block-copy job, the first of them for a single copy.
    virtual std::vector<effects::BlockRecord> GetBlockRecords() const = 0;
    virtual FcLayoutList GetLayouts() const = 0;
    // What the layout paste job wrote.
    virtual FcPasteOutcome GetPasteOutcome() const = 0;
    virtual FcSwitchList GetSwitches() const = 0;
    // The text of the preset-and-scene-names job.
    virtual juce::String GetResultText() const = 0;
};

// Data the executor hands a job worker before it starts the job.
class DeviceJobInputs
{
public:
    virtual ~DeviceJobInputs() = default;

    virtual void SetPasteRecord(const effects::BlockRecord& record) = 0;
    virtual void SetLayouts(const FcLayoutList& layouts) = 0;
    virtual void SetSwitches(const FcSwitchList& switches) = 0;
    // The batch set: channel -1 sets every channel; the job records each preset it could not update.
    virtual void SetPresetUpdateList(const juce::Array<juce::uint32>& presets, juce::int32 channel,
                                     const comm::ParamSetRequest& setting,
                                     std::shared_ptr<BatchSetOutcome> outcome) = 0;
};
}
