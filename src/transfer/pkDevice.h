#pragma once
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/DumpRecords.h"
#include "transfer/BackupSelection.h"
#include "transfer/DeviceModelEntry.h"
#include "transfer/TransferPlan.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <memory>

namespace app
{
class Launcher;
}
namespace comm
{
class SysExTransaction;
}

namespace skin
{
class SkinManager;
}

namespace transfer
{
struct SheetContext;
class pkBackupPanel;
class pkMultiFirmwarePanel;

// The transfer tool's device object: everything the transfer window needs to know about one device model
// (its ports, its queries, the models it accepts, its device-specific messages) and the texts it shows after
// a transfer. Message thread only.
class pkDevice
{
public:
    // The kinds of block the tool sends; classification sets the kind of the block being sent.
    enum FILE_TYPE
    {
        FT_NONE = 0,
        FT_REFUSED = 1,
        FT_OTHER_MODEL = 2,
        FT_PRESET = 3,
        FT_PRESET_BANK = 4,
        FT_ALL_PRESET_BANKS = 5,
        FT_FACTORY_PRESET_BANKS = 6,
        FT_CAB = 7,
        FT_CAB_BANK = 8,
        FT_ALL_CAB_BANKS = 9,
        FT_SYSTEM = 10,
        FT_FIRMWARE = 11,
        FT_FIRMWARE_6D = 12,
        FT_FOOT_CONTROLLER_FIRMWARE = 13,
        FT_PIVOTCAB = 14,
        FT_RESERVED_15 = 15,
        FT_RESERVED_16 = 16,
        FT_PRESET_WITH_CABS = 17,
        FT_NAM_MODEL = 18,
        FT_NAM_BANK = 19
    };

    // How many messages of one SysEx function code the last classified block held.
    struct CODE_COUNT
    {
        juce::uint8 code = 0;
        int count = 0;
    };

    // Where the cab and NAM confirmation sends a single item; kept from one send to the next.
    struct DLG_CAB_DATA
    {
        int bankIndex = 0; // the chosen bank; 0 for the scratchpad
        int slotNumber = 1; // user location: 1-based slot; scratchpad: 0-based index
        bool toUserSlot = true;
    };

    pkDevice();
    virtual ~pkDevice();
    pkDevice(const pkDevice&) = delete;
    pkDevice& operator=(const pkDevice&) = delete;

    bool NeedsInputPort() const { return m_needsInputPort; }
    bool NeedsOutputPort() const { return m_needsOutputPort; }
    bool SupportsVersionQuery() const { return m_supportsVersionQuery; }
    bool SupportsDeviceInfoQuery() const { return m_supportsDeviceInfoQuery; }
    bool HasFirmwareOffers() const { return m_hasFirmwareOffers; }
    bool HasEngineOverride() const { return m_hasEngineOverride; }
    int GetEngineOverrideValue() const { return m_engineOverrideValue; }
    int GetRebootWaitMs() const { return m_rebootWaitMs; }

    // The device's transfer-mode switch; the empty message F0 F7 (nothing to send) unless the device has one.
    virtual void BuildTransferModeMessage(bool on, juce::MidiMessage& out) const;
    // The device-specific request sent once after identification; F0 F7 unless the device has one.
    virtual void BuildInfoQuery(const comm::FirmwareVersionInfo& version, juce::MidiMessage& out) const;
    // A completed request the window does not decode itself (may be null).
    virtual void ProcessReply(comm::SysExTransaction* transaction);
    // Stores the device's last replies; the device derives what depends on them.
    virtual void SetDeviceInfo(juce::uint8 model, const comm::FirmwareVersionInfo& version,
                               const comm::DeviceInfoRecord& info);

    // What the block is for the connected device; text says why for FT_REFUSED and FT_OTHER_MODEL and is empty
    // otherwise. Keeps the kind and the code counts for SendFile.
    virtual int ClassifyFile(const juce::MemoryBlock& block, juce::String& text);
    // Turns the classified block into a plan, asking the player where it goes (in sheets) when that is a choice.
    // False when nothing is to be sent (declined, or a kind this device does not send); the plan is reset in any
    // case.
    virtual bool SendFile(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                          const SheetContext& sheets);

    // Creates the device's panels with the window's skin; the device owns them. They show their messages as sheets
    // of the context, which outlives them; their documents open through launcher (nothing opens when null).
    virtual void CreatePanels(const skin::SkinManager* skin, const SheetContext& sheets, app::Launcher* launcher);
    // The backup selection panel; null when the device has none.
    pkBackupPanel* GetBackupPanel() const { return m_backupPanel.get(); }
    // The firmware package panel; null when the device has none.
    pkMultiFirmwarePanel* GetFirmwarePanel() const { return m_firmwarePanel.get(); }
    // Turns the player's backup choice into the script of requests; start names the backup's files.
    virtual void PrepareBackup(const BACKUP_SELECTION& selection, juce::Time start);
    // The next request of the script with what its replies are for; null once the script has ended.
    virtual comm::TransactionPtr NextBackupRequest(BackupRequestInfo& out);

    // The bank confirmation, a sheet of the context: 1 when "Send" closed it (bankIndex then gets the chosen bank),
    // 0 on "Cancel".
    int DisplayDialogBank(const SheetContext& sheets, juce::uint8 model, int kind, const juce::String& fileName,
                          const juce::String& message, const juce::StringArray& bankNames, int& bankIndex,
                          const char* fileLabel);
    // The single cab or NAM model confirmation: 1 with data written, 0 on "Cancel" with data unchanged.
    static int DisplayDialogCabFile(const SheetContext& sheets, juce::uint8 model, int kind,
                                    const juce::String& fileName, int scratchpadCount,
                                    const juce::StringArray& bankNames, int slotCount, DLG_CAB_DATA& data,
                                    const char* fileLabel);
    int GetLastBankIndex() const { return m_lastBankIndex; }

    // The count of code in the last classified block; -1 when the device does not count that code.
    int CountOf(juce::uint8 code) const;
    const juce::Array<CODE_COUNT>& GetCodeCounts() const { return m_codeCounts; }

    // The notice after a finished send of the current kind; false (out untouched) when nothing is told.
    virtual bool GetTransferCompleteText(juce::String& out) const;
    virtual bool GetTransferCancelledText(juce::String& out) const;
    // The notice once the device has programmed a firmware-type send.
    virtual void GetFirmwareCompleteText(juce::String& out) const;
    virtual juce::String GetErrorStatusText(int code) const;

    bool IsModelSupported(juce::uint8 model) const;
    const juce::Array<DeviceModelEntry>& GetModels() const { return m_models; }
    // The device name of every text: the given name (the older models of the maker have short family names).
    static juce::String GetShortModelName(juce::uint8 model, const juce::String& name);

    // The kind of the block being sent and its display name, set when a send starts.
    void SetSendKind(int kind) { m_kind = kind; }
    int GetSendKind() const { return m_kind; }
    void SetSendName(const juce::String& name) { m_sendName = name; }

    juce::uint8 GetModel() const { return m_model; }
    const comm::FirmwareVersionInfo& GetVersion() const { return m_version; }
    const comm::DeviceInfoRecord& GetDeviceInfo() const { return m_deviceInfo; }
    // A value learned from a device reply (the Kestrel's display offset).
    int GetDeviceValue() const { return m_deviceValue; }

protected:
    juce::String MakeUpdateCompleteText() const;
    juce::String MakeProgrammingDoneText() const;
    // N of the texts: the short name of the connected model.
    juce::String DeviceName() const;
    juce::String TransferBody() const;

    bool m_needsInputPort = false;
    bool m_needsOutputPort = false;
    bool m_hasEngineOverride = false;
    int m_engineOverrideValue = 9600;
    bool m_supportsVersionQuery = false;
    bool m_supportsDeviceInfoQuery = false;
    bool m_hasFirmwareOffers = false;
    int m_rebootWaitMs = 0;
    juce::Array<DeviceModelEntry> m_models;
    juce::uint8 m_model = 0;
    comm::FirmwareVersionInfo m_version;
    comm::DeviceInfoRecord m_deviceInfo;
    int m_kind = FT_NONE;
    juce::String m_sendName;
    int m_deviceValue = 0;
    juce::Array<CODE_COUNT> m_codeCounts;
    juce::StringArray m_bankNames;
    int m_lastBankIndex = -1;
    std::unique_ptr<pkBackupPanel> m_backupPanel;
    std::unique_ptr<pkMultiFirmwarePanel> m_firmwarePanel;
};

// Counts the messages of every code in counts (set to 0 first); a message starts at each header of the maker
// and runs to the F7 before the next one. Returns whether the block holds whole dumps only: every dump it opens
// (a header of function h, data of h + 1) is closed by its footer (h + 2) and its last message ends with F7. A
// file cut short while it was saved or copied does not.
bool CountFunctionCodes(const juce::MemoryBlock& block, juce::Array<pkDevice::CODE_COUNT>& counts);

// The empty SysEx message F0 F7: nothing to send.
juce::MidiMessage EmptySysExMessage();
// A message worth sending: starts with F0 and is not the empty message.
bool IsRealSysEx(const juce::MidiMessage& message);
}
