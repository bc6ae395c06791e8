#pragma once
#include "device/CabBanks.h"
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
    explicit KvDeviceManager(const DeviceManagerLinks& links) : NexoDeviceManager(links) {}

    void SendResetCommand(juce::uint16 argument) override;
    void SoftResetAmpChannel(juce::uint16 argument) override;
    bool SupportsFw1405() const override;
    bool GetRangeFw10(juce::uint16& a, juce::uint16& b) const override;
    bool GetRangesFw0605(juce::uint16& a, juce::uint16& b, juce::uint16& c, juce::uint16& d) const override;
    bool GetVersionedTableText(int category, int function, int parameter, juce::String& text) const override;
    const FcCategoryRecord* GetVersionedTableValue(int category) const override;
    bool IsLayoutLinkViewSupported(juce::String& text) const override;
    bool IsSceneManagerSupported(juce::String& text) const override;
    bool IsSceneSwapSupported(juce::String& text) const override;
    bool IsPerformanceViewSupported(juce::String& text) const override;
    bool IsPresetBundleSupported(juce::String& text) const override;
    bool IsSetlistsSupported(juce::String& text) const override;
    bool SupportsFw17LargeMemory() const override;
    bool SupportsFw17A() const override;
    bool SupportsFw1701() const override;
    bool SupportsFw1405B() const override { return SupportsFw1405(); }
    bool SupportsFw17B() const override { return SupportsFw17A(); }
    bool SupportsFw20() const override;
    bool IsPivotCabSupported() const override;
    bool IsNamSupported() const override;
    juce::uint32 GetNamSlotCount() const override;
    bool IsAmpSoftResetSupported() const override;
    bool GetRangeFw2808(juce::uint16& effect, juce::uint16& parameter) const override;
    bool SupportsFw31A() const override;
    bool SupportsFw31B() const override { return SupportsFw31A(); }
    bool GetConstantFw1204(juce::uint16& value) const override;
    void InitCapabilities() override;
    bool IsNamAvailable() const override { return IsNamSupported(); }
    void TakeScratchpadCabNames() override;
    std::unique_ptr<DeviceJobWorker> CreateDeviceThread(const juce::String& name) override;
    void OnWorkerEnded(DeviceJobWorker& worker) override;
    // The polling worker's intervals, taken when it is created at initialization.
    void SetPollingIntervals(const PollingIntervals& intervals) { m_pollingIntervals = intervals; }

    // Cab banks.
    bool IsCabBankPresent(juce::uint32 bank) const;
    bool AreCabNamesAvailable() const;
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
    // Packs an impulse-response image for a user-bank slot (CabImport.cpp).
    bool PrepareCabUpload(juce::uint32 bank, int slot, const juce::MemoryBlock& image, bool updateName,
                          juce::MemoryBlock& sysex);
    bool ImportUserCab(juce::uint32 bank, int slot, const juce::MemoryBlock& image);

protected:
    bool ParseDeviceInfoReply(comm::SysExTransaction* transaction) override;
    void OnOperationEnded(const PresetStateMachine& op) override;

private:
    // The bank's name list of the effect model, or null when it is not defined.
    std::shared_ptr<effects::ParamDefinition> CabNameList(juce::uint32 bank) const;

    juce::CriticalSection m_cabLock;

    PollingIntervals m_pollingIntervals;
    juce::Array<CabNameEntry> m_scratchpadCabs;

    // The name the slot of a running cab import takes when the import succeeds.
    struct PendingCabName
    {
        juce::uint32 bank = 0;
        int slot = 0;
        CabNameEntry entry;
    };
    std::optional<PendingCabName> m_pendingCabName;

    bool AtLeast(juce::uint32 major, juce::uint32 minor) const;
    // True from the given firmware on; below it false with the device's text; before the device is known
    // false with the text untouched.
    bool GateWithText(juce::uint32 major, juce::uint32 minor, const char* feature, juce::String& text) const;
};
}
