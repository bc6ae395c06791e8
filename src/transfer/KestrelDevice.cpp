#include "transfer/KestrelDevice.h"
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/FloatWord.h"
#include "comm/wire/SysExFunction.h"

namespace transfer
{
namespace
{
constexpr juce::uint32 kSetValueCommand = comm::CommandIds::kSetValue;
constexpr juce::uint32 kGetValueCommand = comm::CommandIds::kGetInteger;
constexpr juce::uint32 kSetupBlock = 1;
constexpr juce::uint32 kTransferModeParam = 114;
constexpr juce::uint32 kDisplayOffsetParam = 72;
constexpr int kPresetsPerBank = 128;
constexpr juce::uint8 kCountedCodes[] = { 0x77, 0x7A, 0x5A, 0x7D, 0x51, 0x6D, 0x04, 0x46, 0x5D, 0x54 };

// The major version with the beta mark (bit 6) cleared.
int PlainMajor(const comm::FirmwareVersionInfo& version)
{
    return static_cast<int>(version.major & ~0x40u);
}
}

juce::String PresetBankName(int bankIndex)
{
    const int first = bankIndex * kPresetsPerBank;
    return juce::String::formatted("Bank %c (Presets %0.3d - %.03d)", static_cast<char>('A' + bankIndex), first,
                                   first + kPresetsPerBank - 1);
}

KestrelDevice::KestrelDevice()
{
    m_needsInputPort = true;
    m_needsOutputPort = true;
    m_supportsVersionQuery = true;
    m_supportsDeviceInfoQuery = true;
    m_hasFirmwareOffers = true;
    if (!IsModelSupported(kModel))
    {
        DeviceModelEntry entry;
        entry.model = kModel;
        entry.name = entry.inPortName = entry.outPortName = "Kestrel";
        m_models.add(entry);
    }
    for (auto code : kCountedCodes)
        if (m_countedCodes.addIfNotAlreadyThere(code))
            m_codeCounts.add({ code, 0 });
    for (int bank = 0; bank < 8; ++bank)
    {
        if (bank < 4)
            m_presetBankNamesMarkI.add(PresetBankName(bank));
        m_presetBankNamesMarkII.add(PresetBankName(bank));
    }
    m_namBankNames.add("NAM Bank");
    m_codec.model = kModel;
}

void KestrelDevice::BuildTransferModeMessage(bool on, juce::MidiMessage& out) const
{
    comm::CommandRecord record;
    record.commandId = kSetValueCommand;
    record.arg1 = kSetupBlock;
    record.arg2 = kTransferModeParam;
    record.arg3 = comm::FloatToWord(on ? 1.0f : 0.0f);
    if (!comm::EncodeCommandMessage(m_codec, out, record))
        out = EmptySysExMessage();
}

void KestrelDevice::BuildInfoQuery(const comm::FirmwareVersionInfo&, juce::MidiMessage& out) const
{
    comm::CommandRecord record;
    // Command 27 is the Kestrel family's (models 16 to 18).
    record.commandId = (m_codec.model >= 16 && m_codec.model <= 18) ? kGetValueCommand : 0;
    record.arg1 = kSetupBlock;
    record.arg2 = kDisplayOffsetParam;
    if (!comm::EncodeCommandMessage(m_codec, out, record))
        out = EmptySysExMessage();
}

void KestrelDevice::ProcessReply(comm::SysExTransaction* transaction)
{
    if (transaction == nullptr || transaction->GetRequestFunction() != comm::FN_COMMAND)
        return;
    juce::MidiMessage reply;
    if (!transaction->GetReply(0, reply) || reply.getRawDataSize() < 9)
        return;
    const auto* bytes = reply.getRawData();
    const int command = (bytes[6] & 0x7F) | ((bytes[7] & 0x7F) << 7);
    if (bytes[0] != 0xF0 || bytes[5] != comm::FN_COMMAND || command != static_cast<int>(kGetValueCommand))
        return;
    comm::CommandRecord decoded;
    if (!comm::DecodeCommandMessage(reply, decoded))
        return;
    if (decoded.status == 0 && decoded.arg1 == kSetupBlock && decoded.arg2 == kDisplayOffsetParam)
        m_deviceValue = static_cast<int>(decoded.arg3);
}

void KestrelDevice::SetDeviceInfo(juce::uint8 model, const comm::FirmwareVersionInfo& version,
                                  const comm::DeviceInfoRecord& info)
{
    pkDevice::SetDeviceInfo(model, version, info);
    const int v = PlainMajor(version);
    const bool k = version.model == kModel;
    const bool m = info.MemorySize() == comm::DeviceInfoRecord::kLargeMemorySize;
    m_isMarkII = k && m;
    m_pivotCabSupported = k && v >= 22;
    m_namSupported = k && v >= 33;
    // A Mark I from firmware 33 on has a single standard user cab bank.
    m_hasSecondCabBank = !k || v < 33 || m;
    m_namBankSize = (k && v >= 33) ? (m ? 256 : 128) : 0;
    m_lumenIrSupported = k && v >= 17;
    m_lumenBankSupported = m_lumenIrSupported && m;
    RebuildCabLists();
}

void KestrelDevice::RebuildCabLists()
{
    m_cabBankShortNames = juce::StringArray("User 1");
    m_cabBankNames = juce::StringArray("User Bank 1 (1-1024)");
    if (m_hasSecondCabBank)
    {
        m_cabBankShortNames.add("User 2");
        m_cabBankNames.add("User Bank 2 (1-1024)");
    }
    m_lumenBankShortNames = juce::StringArray("User FR");
    m_lumenBankNames = juce::StringArray(juce::String::formatted("User Bank FR (1-%d)", kLumenBankSize));
}

void KestrelDevice::GetFirmwareCompleteText(juce::String& out) const
{
    out = (m_kind == FT_FIRMWARE || m_kind == FT_PIVOTCAB) ? MakeUpdateCompleteText() : MakeProgrammingDoneText();
}
}
