#pragma once
#include "device/CabBanks.h"
#include "device/FeatureGates.h"
#include "effects/ParamDefinition.h"
#include "device/NexoDeviceManager.h"
#include "device/worker/WorkerLinks.h"
#include <optional>

namespace device
{
// The Kestrel's answers to the feature gates, by firmware version and memory size.
class KvDeviceManager : public NexoDeviceManager
{
public:
    // The confirmation an amp channel's soft reset carries, from the firmware that has it.
    static constexpr juce::uint32 kAmpSoftResetConfirmation = 16301;

    explicit KvDeviceManager(const DeviceManagerLinks& links) : NexoDeviceManager(links), m_gates(Identity()) {}
    // The workers, the bundle worker among them, end before the model they read is taken apart.
    ~KvDeviceManager() override { JoinWorkers(); }

    void SendResetCommand(juce::uint16 argument) override;
    void SoftResetAmpChannel(juce::uint16 argument) override;

    // The Kestrel's feature gates (FeatureGates.h).
    const DeviceFeatures& Features() const override { return m_gates; }
    void InitCapabilities() override;
    std::unique_ptr<DeviceJobWorker> CreateDeviceThread(const juce::String& name) override;

    // Cab banks.
    bool IsCabBankPresent(juce::uint32 bank) const;
    bool AreCabNamesAvailable() const override;
    bool GetCabBankInfo(juce::uint32 bank, int slot, juce::String& name, juce::uint32& type) const;
    int GetCabNames(juce::uint32 bank, juce::StringArray& names, juce::Array<juce::uint32>& types,
                    juce::Array<juce::uint16>& locations) const;
    bool GetCabBankName(juce::uint32 bank, bool shortName, juce::String& name) const;
    bool IsUserCabBank(juce::uint32 bank) const;
    bool IsWritableCabBank(juce::uint32 bank) const;
    bool IsScratchpadBank(juce::uint32 bank) const { return bank == CAB_BANK_SCRATCHPAD; }
    bool IsLumenBank(juce::uint32 bank) const { return bank == CAB_BANK_USER_3_LM; }
    void GetCabBanks(bool user, bool lumen, bool scratchpad, juce::Array<juce::uint32>& banks) const;
    void SetCabName(juce::uint32 bank, int slot, const juce::String& name, juce::uint32 type);
    juce::uint32 FindEmptyCabSlot(juce::uint32 bank, juce::uint32 from) const;
    juce::uint32 MapCabSlotType(juce::uint32 value) const;
    bool ExportUserCab(juce::uint32 bank, int slot);
    // Uploads a cab already packed as SysEx into a user bank's slot; the slot takes the name and type only
    // once the device has accepted every message.
    bool ImportPackedUserCab(juce::uint32 bank, int slot, const juce::MemoryBlock& sysex, const juce::String& name,
                             juce::uint32 type);
    void SetScratchpadCabNames(const juce::Array<CabNameEntry>& entries);
    // Packs an impulse-response image for a user-bank slot (KvDeviceManagerCabImport.cpp).
    bool PrepareCabUpload(juce::uint32 bank, int slot, const juce::MemoryBlock& image, bool updateName,
                          juce::MemoryBlock& sysex);
    bool ImportUserCab(juce::uint32 bank, int slot, const juce::MemoryBlock& image);

protected:
    bool ParseDeviceInfoReply(comm::SysExTransaction* transaction) override;
    void OnOperationEnded(const PresetStateMachine& op) override;
    void TakeScratchpadCabNames() override;
    bool DescribeWorkers(WorkerLinks& links, comm::FirmwareVersionInfo& facts) override;
    void OnWorkerEnded(DeviceJobWorker& worker) override;

private:
    // The bank's name list of the effect model, or null when it is not defined.
    std::shared_ptr<effects::ParamDefinition> CabNameList(juce::uint32 bank) const;

    KestrelFeatureGates m_gates;
    juce::CriticalSection m_cabLock;

    juce::Array<CabNameEntry> m_scratchpadCabs;

    // The name the slot of a running cab import takes when the import succeeds.
    struct PendingCabName
    {
        juce::uint32 bank = 0;
        int slot = 0;
        CabNameEntry entry;
    };
    std::optional<PendingCabName> m_pendingCabName;
};
}
