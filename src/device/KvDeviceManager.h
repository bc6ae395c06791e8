#pragma once
#include "device/CabBanks.h"
#include "effects/ParamDefinition.h"
#include "device/NexoDeviceManager.h"
#include "device/recent/MostRecentPresetList.h"
#include "device/worker/WorkerLinks.h"

namespace device
{
class DeviceManagerThread;

// The Kestrel's answers to the feature gates, by firmware version and memory size.
class KvDeviceManager : public NexoDeviceManager
{
public:
    explicit KvDeviceManager(const DeviceManagerLinks& links);
    ~KvDeviceManager() override;

    bool SupportsFw1405() const override;
    bool IsLayoutLinkViewSupported(juce::String& text) const override;
    bool IsSceneManagerSupported(juce::String& text) const override;
    bool IsSceneSwapSupported(juce::String& text) const override;
    bool IsPerformanceViewSupported(juce::String& text) const override;
    bool IsPresetBundleSupported(juce::String& text) const override;
    bool IsSetlistsSupported(juce::String& text) const override;
    bool SupportsFw17LargeMemory() const override;
    bool SupportsFw17A() const override;
    bool SupportsFw1701() const override;
    bool SupportsFw20() const override;
    bool IsPivotCabSupported() const override;
    bool IsNamSupported() const override;
    juce::uint32 GetNamSlotCount() const override;
    bool IsAmpSoftResetSupported() const override;
    bool GetRangeFw2808(juce::uint16& effect, juce::uint16& parameter) const override;
    bool SupportsFw31A() const override;
    void InitCapabilities() override;
    std::unique_ptr<DeviceJobWorker> CreateDeviceThread(const juce::String& name) override;
    void StartPollingWorker() override;
    void TakePolledState() override;
    void OnWorkerEnded(DeviceJobWorker& worker) override;
    // The polling worker: its intervals (before initialization), its pause flags, and the block states it polled last.
    void SetPollingIntervals(const PollingIntervals& intervals) { m_pollingIntervals = intervals; }
    void PausePolling(bool statePolling, bool blockPolling);
    juce::Array<BlockStateRecord> GetPolledBlockStates() const;
    void StopPollingWorker();
    MostRecentPresetList& GetRecentPresets() { return m_recentPresets; }
    bool IsNamAvailable() const { return IsNamSupported(); }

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
    void SetScratchpadCabNames(const juce::Array<CabNameEntry>& entries);

protected:
    bool ParseDeviceInfoReply(comm::SysExTransaction* transaction) override;

private:
    // The bank's name list of the effect model, or null when it is not defined.
    std::shared_ptr<effects::ParamDefinition> CabNameList(juce::uint32 bank) const;

    juce::CriticalSection m_cabLock;

    std::unique_ptr<DeviceManagerThread> m_pollingWorker;
    PollingIntervals m_pollingIntervals;
    juce::CriticalSection m_blockStateLock;
    juce::Array<BlockStateRecord> m_polledBlockStates;
    bool m_polledStateTaken = false;
    std::array<juce::uint8, PresetStateBlock::kSize> m_lastPolledState {};
    MostRecentPresetList m_recentPresets;
    juce::Array<CabNameEntry> m_scratchpadCabs;

    bool AtLeast(juce::uint32 major, juce::uint32 minor) const;
    // True from the given firmware on; below it false with the device's text; before the device is known
    // false with the text untouched.
    bool GateWithText(juce::uint32 major, juce::uint32 minor, const char* feature, juce::String& text) const;
};
}
