#pragma once
#include "comm/wire/CommandRecord.h"
#include "comm/wire/SysExFunction.h"
#include "transfer/pkDevice.h"

namespace transfer
{
// The transfer tool's device object for the Kestrel (model 16): its facts, the feature gates it derives from
// the device's replies, the destination lists the confirmations show, its transfer-mode switch and its
// display-offset query and reply.
class KestrelDevice : public pkDevice
{
public:
    static constexpr juce::uint8 kModel = comm::MODEL_KESTREL;
    static constexpr int kLumenBankSize = 64;

    static constexpr juce::uint32 kBackupRequestTimeoutMs = 3000;
    // Steps of a backup script: 1 to 8 are the preset banks A to H.
    enum BackupStep
    {
        kStepFirstBank = 1,
        kStepLastBank = 8,
        kStepSinglePreset = 9,
        kStepEditBuffer = 10,
        kStepSystem = 11,
        kStepCabBank1 = 12,
        kStepCabBank2 = 13,
        kStepLumenBank = 14,
        kStepSingleCab = 15,
        kStepNamBank = 16,
        kStepSingleNam = 17
    };

    KestrelDevice();

    void BuildTransferModeMessage(bool on, juce::MidiMessage& out) const override;
    void BuildInfoQuery(const comm::FirmwareVersionInfo& version, juce::MidiMessage& out) const override;
    void ProcessReply(comm::SysExTransaction* transaction) override;
    void SetDeviceInfo(juce::uint8 model, const comm::FirmwareVersionInfo& version,
                       const comm::DeviceInfoRecord& info) override;
    void GetFirmwareCompleteText(juce::String& out) const override;
    int ClassifyFile(const juce::MemoryBlock& block, juce::String& text) override;
    bool SendFile(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                  const SheetContext& sheets) override;
    void CreatePanels(const skin::SkinManager* skin, const SheetContext& sheets, app::Launcher* launcher) override;
    void PrepareBackup(const BACKUP_SELECTION& selection, juce::Time start) override;
    comm::TransactionPtr NextBackupRequest(BackupRequestInfo& out) override;
    // The steps a choice gives on the connected device, in the order they run.
    juce::Array<int> BackupScriptFor(const BACKUP_SELECTION& selection) const;
    const juce::Array<int>& GetBackupScript() const { return m_backupScript; }

    bool IsMarkII() const { return m_isMarkII; }
    bool IsLumenBankSupported() const { return m_lumenBankSupported; }
    bool IsLumenIrSupported() const { return m_lumenIrSupported; }
    bool IsPivotCabSupported() const { return m_pivotCabSupported; }
    bool IsNamSupported() const { return m_namSupported; }
    bool HasSecondCabBank() const { return m_hasSecondCabBank; }
    int GetNamBankSize() const { return m_namBankSize; }

    const juce::StringArray& GetPresetBankNames(bool markII) const
    {
        return markII ? m_presetBankNamesMarkII : m_presetBankNamesMarkI;
    }
    const juce::StringArray& GetCabBankShortNames() const { return m_cabBankShortNames; }
    const juce::StringArray& GetLumenBankShortNames() const { return m_lumenBankShortNames; }
    const juce::StringArray& GetNamBankNames() const { return m_namBankNames; }
    const juce::StringArray& GetCabBankNames() const { return m_cabBankNames; }
    const juce::StringArray& GetLumenBankNames() const { return m_lumenBankNames; }

    // The SysEx function codes the device object counts in a file, in their order.
    const juce::Array<juce::uint8>& GetCountedCodes() const { return m_countedCodes; }

    // The last confirmed destination of a single cab or NAM model.
    const DLG_CAB_DATA& GetCabDialogData() const { return m_cabDialogData; }

private:
    void RebuildCabLists();
    // "Kestrel Mark I" or "Kestrel Mark II".
    juce::String RevisionName() const;
    // The plain model name of the warnings.
    juce::String PlainModelName() const;
    bool PlanPresetBank(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                        const SheetContext& sheets);
    bool PlanCab(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                 const SheetContext& sheets);
    bool PlanCabBank(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                     const SheetContext& sheets);
    bool PlanSystem(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                    const SheetContext& sheets);
    bool PlanNamModel(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                      const SheetContext& sheets);
    bool PlanNamBank(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                     const SheetContext& sheets);

    juce::StringArray m_presetBankNamesMarkI;
    juce::StringArray m_presetBankNamesMarkII;
    juce::StringArray m_cabBankShortNames;
    juce::StringArray m_lumenBankShortNames;
    juce::StringArray m_namBankNames;
    juce::StringArray m_cabBankNames;
    juce::StringArray m_lumenBankNames;
    juce::Array<juce::uint8> m_countedCodes;
    comm::SysExCodec m_codec;
    DLG_CAB_DATA m_cabDialogData;

    BACKUP_SELECTION m_backupSelection;
    juce::String m_backupBaseName;
    juce::Array<int> m_backupScript;
    juce::uint16 m_stepIndex = 0;

    bool m_isMarkII = false;
    bool m_lumenBankSupported = false;
    bool m_lumenIrSupported = false;
    bool m_pivotCabSupported = false;
    bool m_namSupported = false;
    bool m_hasSecondCabBank = false;
    int m_namBankSize = 0;
};

// "Bank A (Presets 000 - 127)" for bank index 0, and so on by 128 presets a bank.
juce::String PresetBankName(int bankIndex);
}
