#pragma once
#include "device/worker/DeviceManagerThread.h"

namespace device
{
// The Kestrel's worker: which parameters of its Global, Foot Controller and Preset FC blocks exist,
// and how its cab banks are read.
class KvDeviceManagerThread : public DeviceManagerThread
{
public:
    using DeviceManagerThread::DeviceManagerThread;
    ~KvDeviceManagerThread() override { StopAndWait(); }

    bool ShouldReadParam(juce::uint32 blockType, juce::uint32 paramIndex) const override;
    void ReadAllCabNames(bool userBanks, bool scratchpad) override;
    void ReadCabBankNames(juce::uint32 bank) override;

private:
    bool IsUser2BankPresent() const;
    // Replaces the value texts and numbers of the bank's cab name list by the cab list, in one step: Manage Cabs
    // and the cab drop-downs on the message thread find the bank's names whole, as they were or as read.
    void RefreshCabList(juce::uint32 bank);
};
}
