#include "comm/engine/SysExTransaction.h"
#include "comm/wire/DumpRequests.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"
#include "transfer/KestrelBackupDialog.h"
#include "transfer/KestrelMultiFirmwarePanel.h"
#include "transfer/KestrelDevice.h"

namespace transfer
{
namespace
{
constexpr int kBankPresets = 128;
constexpr int kCabBankSlots = 1024;
constexpr int kLumenScriptBank = 6;
constexpr int kSecondCabBankId = 3;

comm::TransactionPtr MakeRequest(const comm::DumpRequest& dump)
{
    auto transaction = std::make_shared<comm::SysExTransaction>(KestrelDevice::kBackupRequestTimeoutMs);
    transaction->request = dump.request;
    if (dump.expectedReplies)
        transaction->SetExpectedReplies(*dump.expectedReplies);
    return transaction;
}

comm::TransactionPtr SystemRequest(juce::uint8 model)
{
    comm::DumpRequest dump;
    comm::BuildSysExMessage(dump.request, comm::FN_SYSTEM_REQUEST, nullptr, 0, model);
    return MakeRequest(dump);
}
}

void KestrelDevice::CreatePanels(const skin::SkinManager* skin, const SheetContext& sheets, app::Launcher* launcher)
{
    m_backupPanel = std::make_unique<KestrelBackupDialog>(skin, sheets);
    m_firmwarePanel = std::make_unique<KestrelMultiFirmwarePanel>(sheets, launcher);
    m_firmwarePanel->InitializeSkinComponents(skin);
}

juce::Array<int> KestrelDevice::BackupScriptFor(const BACKUP_SELECTION& selection) const
{
    juce::Array<int> script;
    const auto add = [&script](bool wanted, int step) {
        if (wanted)
            script.add(step);
    };
    add(selection.system, kStepSystem);
    add(selection.editBuffer, kStepEditBuffer);
    for (int bank = 0; bank < 8; ++bank)
        add(selection.presetBank[static_cast<size_t>(bank)], kStepFirstBank + bank);
    add(selection.userCabBank1, kStepCabBank1);
    add(selection.userCabBank2 && m_hasSecondCabBank, kStepCabBank2);
    add(selection.userCabBankFR, kStepLumenBank);
    add(selection.singlePreset, kStepSinglePreset);
    add(selection.singleUserCab && (selection.userCabNumber / kCabBankSlots != kSecondCabBankId || m_hasSecondCabBank),
        kStepSingleCab);
    add(selection.singleNam, kStepSingleNam);
    add(selection.namBank, kStepNamBank);
    return script;
}

void KestrelDevice::PrepareBackup(const BACKUP_SELECTION& selection, juce::Time start)
{
    m_backupSelection = selection;
    m_backupBaseName = start.formatted("%y%m%d") + "-" + start.formatted("%H%M%S");
    m_backupScript = BackupScriptFor(selection);
    m_stepIndex = 0;
}

comm::TransactionPtr KestrelDevice::NextBackupRequest(BackupRequestInfo& out)
{
    out = {};
    const juce::String prefix =
        m_deviceInfo.MemorySize() == comm::DeviceInfoRecord::kLargeMemorySize ? "KSMk2-" : "KS-";
    if (m_backupScript.isEmpty())
        return nullptr;
    const int step = m_backupScript.getFirst();
    const int i = m_stepIndex;
    const auto named = [&](const char* suffix) { return prefix + m_backupBaseName + suffix + ".syx"; };
    int count = 1; // requests of the step
    comm::TransactionPtr request;
    if (step >= kStepFirstBank && step <= kStepLastBank)
    {
        const int bank = step - kStepFirstBank;
        const auto letter = static_cast<char>('A' + bank);
        count = kBankPresets;
        request = MakeRequest(
            comm::RequestPresetDump(kModel, static_cast<juce::uint32>(bank), static_cast<juce::uint32>(i), 0));
        out.fileName = prefix + m_backupBaseName + "-bank-" + juce::String::charToString(letter) + ".syx";
        out.progressText = juce::String::formatted("Bank %c, patch %d (%d of %d)", letter,
                                                   bank * kBankPresets + i + m_deviceValue, i + 1, kBankPresets);
    }
    else if (step == kStepSinglePreset)
    {
        const int n = m_backupSelection.presetNumber - m_deviceValue;
        request = MakeRequest(comm::RequestPresetDump(kModel, static_cast<juce::uint32>(n / kBankPresets),
                                                      static_cast<juce::uint32>(n % kBankPresets), 1));
        out.prefix = prefix;
        out.progressText = "Preset";
    }
    else if (step == kStepEditBuffer)
    {
        request = MakeRequest(comm::RequestPresetDump(kModel, 0x7F, 0, 0));
        out.prefix = prefix;
        out.progressText = "Preset";
    }
    else if (step == kStepSystem)
    {
        request = SystemRequest(kModel);
        out.fileName = named("-system+gb+fc");
        out.progressText = "System + Global Blocks + FC";
    }
    else if (step == kStepCabBank1 || step == kStepCabBank2)
    {
        const int bankNumber = step - 11;
        count = kCabBankSlots;
        request =
            MakeRequest(comm::RequestCabDump(kModel, static_cast<juce::uint32>(step * kCabBankSlots + i - 10240)));
        out.fileName = prefix + m_backupBaseName + "-user-cab-bank-" + juce::String(bankNumber) + ".syx";
        out.progressText = juce::String::formatted("User Cab Bank %d: slot %d of %d", bankNumber, i + 1, kCabBankSlots);
    }
    else if (step == kStepLumenBank)
    {
        count = kLumenBankSize;
        request = MakeRequest(comm::RequestLumenIrDump(kModel, kLumenScriptBank, static_cast<juce::uint32>(i)));
        out.fileName = named("-user-cab-bank-fr");
        out.progressText = juce::String::formatted("User Cab Bank FR: slot %d of %d", i + 1, kLumenBankSize);
    }
    else if (step == kStepSingleCab)
    {
        const int u = m_backupSelection.userCabNumber;
        const bool lumen = (u & ~0x3FF) == kLumenScriptBank * kCabBankSlots;
        request = lumen ? MakeRequest(
                      comm::RequestLumenIrDump(kModel, kLumenScriptBank, static_cast<juce::uint32>((u & 0x3FF) - 1)))
                        : MakeRequest(comm::RequestCabDump(kModel, static_cast<juce::uint32>(u - 1)));
        out.prefix = prefix;
        out.progressText = lumen ? "Lumen(tm) User Cab" : "User Cab";
    }
    else if (step == kStepNamBank)
    {
        count = juce::jmax(1, m_namBankSize);
        request = MakeRequest(comm::RequestNamModelDump(kModel, 0, static_cast<juce::uint32>(i)));
        out.fileName = named("-nam-bank");
        out.progressText = juce::String::formatted("NAM Bank: slot %d of %d", i + 1, m_namBankSize);
    }
    else if (step == kStepSingleNam)
    {
        request = MakeRequest(
            comm::RequestNamModelDump(kModel, 0, static_cast<juce::uint32>(m_backupSelection.namNumber - 1)));
        out.prefix = prefix + "nam-";
        out.progressText = "NAM Model";
    }
    else
        return nullptr;

    if (count > 1)
    {
        out.progress = static_cast<double>(i + 1) / count;
        m_stepIndex = static_cast<juce::uint16>(i + 1);
    }
    if (count == 1 || i + 1 >= count)
    {
        m_backupScript.remove(0);
        m_stepIndex = 0;
        out.stepDone = true;
    }
    return request;
}
}
