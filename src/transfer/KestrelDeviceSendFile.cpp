#include "comm/wire/SysExStreamSplitter.h"
#include "comm/wire/SysExFunction.h"
#include "ir/CabSysex.h"
#include "nam/NamSysEx.h"
#include "transfer/KestrelDevice.h"
#include "transfer/TransferTexts.h"
#include "transfer/pkSheet.h"

namespace transfer
{
namespace
{
constexpr int kScratchpadSlots = 16;
constexpr int kCabSlots = 1024;
constexpr int kFirstUserCabBank = 2;
constexpr int kScratchpadBank = 5;
constexpr int kLumenBank = 6;
constexpr int kCabModeScratchpad = 1;
constexpr int kCabModeLocation = 3;
constexpr juce::uint32 kClosingAckMs = 60000;
constexpr juce::uint32 kFootControllerWaitMs = 3000;
constexpr size_t kPresetHeaderSize = 13;

const juce::uint8* Bytes(const juce::MemoryBlock& block)
{
    return static_cast<const juce::uint8*>(block.getData());
}

juce::uint8 Checksum(const juce::uint8* bytes, size_t count)
{
    juce::uint8 sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum ^= bytes[i];
    return sum & 0x7F;
}

// Every start of the six bytes F0 00 6E 2B model function in the block, in order.
std::vector<size_t> FindHeaders(const juce::MemoryBlock& block, juce::uint8 model, juce::uint8 function)
{
    const juce::uint8 pattern[] = { 0xF0, 0x00, 0x6E, 0x2B, model, function };
    std::vector<size_t> found;
    const auto* bytes = Bytes(block);
    const auto size = block.getSize();
    for (size_t i = 0; i + sizeof(pattern) <= size;)
    {
        if (std::memcmp(bytes + i, pattern, sizeof(pattern)) == 0)
        {
            found.push_back(i);
            i += sizeof(pattern);
        }
        else
            ++i;
    }
    return found;
}

juce::String OverwriteWarning(int count, const juce::String& what, const juce::String& device)
{
    return "Warning!\n\nIf you continue, you will permanently overwrite " + juce::String(count) + " " + what
           + " in your " + device + ".";
}
}

bool KestrelDevice::SendFile(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                             const SheetContext& sheets)
{
    plan.Reset();
    plan.leadInAwaitsReply = 0;
    switch (m_kind)
    {
        case FT_PRESET:
        {
            plan.data = block;
            const auto model = block.getSize() > 4 ? Bytes(block)[4] : kModel;
            const size_t headerSize = model < 16 ? kPresetHeaderSize - 1 : kPresetHeaderSize;
            if (plan.data.getSize() < headerSize)
                plan.data.setSize(headerSize, true);
            auto* bytes = static_cast<juce::uint8*>(plan.data.getData());
            bytes[6] = 0x7F;
            bytes[headerSize - 2] = Checksum(bytes, headerSize - 2);
            bytes[headerSize - 1] = 0xF7;
            return true;
        }
        case FT_PRESET_BANK:
        case FT_ALL_PRESET_BANKS: return PlanPresetBank(name, block, plan, sheets);
        case FT_CAB: return PlanCab(name, block, plan, sheets);
        case FT_CAB_BANK: return PlanCabBank(name, block, plan, sheets);
        case FT_SYSTEM: return PlanSystem(name, block, plan, sheets);
        case FT_FIRMWARE:
        case FT_FIRMWARE_6D:
        case FT_PIVOTCAB:
        {
            plan.data = block;
            const juce::uint8 closing = m_kind == FT_FIRMWARE ? 0x7F : m_kind == FT_FIRMWARE_6D ? 0x6F : 0x5F;
            plan.rules.add({ closing, kClosingAckMs });
            return true;
        }
        case FT_FOOT_CONTROLLER_FIRMWARE:
        {
            plan.data = block;
            const juce::uint8 bytes[] = { 0xF0, 0x00, 0x6E, 0x2B, m_model, 0x04, 0x04, 0x04, 0x00, 0x00, 0, 0xF7 };
            juce::uint8 message[sizeof(bytes)];
            std::memcpy(message, bytes, sizeof(bytes));
            message[10] = Checksum(message, 10);
            plan.leadIn = juce::MidiMessage(message, static_cast<int>(sizeof(message)), 0.0);
            plan.leadInWaitMs = kFootControllerWaitMs;
            return true;
        }
        case FT_NAM_MODEL: return PlanNamModel(name, block, plan, sheets);
        case FT_NAM_BANK: return PlanNamBank(name, block, plan, sheets);
        default: return false;
    }
}

bool KestrelDevice::PlanPresetBank(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                                   const SheetContext& sheets)
{
    const bool allBanks = m_kind == FT_ALL_PRESET_BANKS;
    const int count = CountOf(0x77);
    const juce::StringArray destinations =
        allBanks ? juce::StringArray() : (m_isMarkII ? m_presetBankNamesMarkII : m_presetBankNamesMarkI);
    int bankIndex = 0;
    if (DisplayDialogBank(sheets, m_model, m_kind, name, OverwriteWarning(count, "presets", PlainModelName()),
                          destinations, bankIndex, nullptr)
        == 0)
        return false;
    const int first = allBanks ? 0 : bankIndex * 128;
    plan.data = block;
    auto* bytes = static_cast<juce::uint8*>(plan.data.getData());
    int k = 0;
    for (const auto at : FindHeaders(plan.data, m_model, 0x77))
    {
        if (at + kPresetHeaderSize > plan.data.getSize())
            break;
        const int preset = first + k++;
        bytes[at + 6] = static_cast<juce::uint8>((preset / 128) & 0x7F);
        bytes[at + 7] = static_cast<juce::uint8>(preset % 128);
        bytes[at + 11] = Checksum(bytes + at, 11);
        bytes[at + 12] = 0xF7;
    }
    return true;
}

bool KestrelDevice::PlanCab(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                            const SheetContext& sheets)
{
    const bool lumen = Bytes(block)[5] == comm::FN_LUMEN_IR_HEADER;
    juce::StringArray banks;
    int slots = kCabSlots;
    const char* label = nullptr;
    if (!lumen)
        banks = m_cabBankShortNames;
    else if (m_lumenBankSupported)
    {
        banks = m_lumenBankShortNames;
        slots = kLumenBankSize;
        label = "Lumen(tm) Cab File";
    }
    else if (m_lumenIrSupported)
    {
        slots = 0;
        label = "Lumen(tm) Cab File";
    }
    else
        return false;
    if (DisplayDialogCabFile(sheets, m_model, FT_CAB, name, kScratchpadSlots, banks, slots, m_cabDialogData, label)
        == 0)
        return false;
    const auto& choice = m_cabDialogData;
    int mode = kCabModeLocation;
    int number = 0;
    if (!lumen)
    {
        if (choice.toUserSlot)
            number = (choice.bankIndex + kFirstUserCabBank) * 1024 + choice.slotNumber - 1;
        else
        {
            mode = kCabModeScratchpad;
            number = choice.slotNumber;
        }
    }
    else
        number =
            choice.toUserSlot ? kLumenBank * 1024 + choice.slotNumber - 1 : kScratchpadBank * 1024 + choice.slotNumber;
    auto version = m_version;
    version.major &= ~0x40u;
    if (!ir::ConvertCabSysexForModel(block, mode, static_cast<uint16_t>(number), version, m_deviceInfo.values.data(),
                                     plan.data))
    {
        // Nothing converted is nothing to send: say so instead of starting an empty send.
        plan.data.reset();
        ShowSheetMessage(sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle,
                         "The cab file could not be converted for the connected device.", "OK", nullptr);
        return false;
    }
    return true;
}

bool KestrelDevice::PlanCabBank(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                                const SheetContext& sheets)
{
    const int standard = CountOf(0x7A);
    const int lumen = CountOf(0x5A);
    if (standard > 0 && lumen > 0)
        return false;
    int bank = kLumenBank;
    int bankIndex = 0;
    if (standard == 0)
    {
        if (DisplayDialogBank(sheets, m_model, m_kind, name, OverwriteWarning(lumen, "Lumen(tm) IRs", PlainModelName()),
                              m_lumenBankNames, bankIndex, "Lumen(tm) Cab Bank file")
            == 0)
            return false;
    }
    else
    {
        if (DisplayDialogBank(sheets, m_model, m_kind, name, OverwriteWarning(standard, "IRs", PlainModelName()),
                              m_cabBankNames, bankIndex, nullptr)
            == 0)
            return false;
        bank = bankIndex + kFirstUserCabBank;
    }
    std::vector<juce::MemoryBlock> pieces;
    comm::SplitSysExStream(Bytes(block), block.getSize(), standard == 0 ? 0x5A : 0x7A, Bytes(block)[4], pieces);
    // Bytes ahead of the first header form a piece of their own; only pieces that start with a header are IRs.
    pieces.erase(
        std::remove_if(pieces.begin(), pieces.end(),
                       [](const juce::MemoryBlock& piece) { return piece.getSize() < 6 || Bytes(piece)[0] != 0xF0; }),
        pieces.end());
    auto version = m_version;
    version.major &= ~0x40u;
    int failures = 0;
    // Gathered in a stream, which grows ahead of its contents: appended to the plan one by one, the IRs of a full
    // bank would be copied over again with each one.
    juce::MemoryOutputStream convertedBank;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        juce::MemoryBlock converted;
        const auto number = static_cast<uint16_t>((bank & 0x3F) * 1024 + static_cast<int>(i));
        if (ir::ConvertCabSysexForModel(pieces[i], kCabModeLocation, number, version, m_deviceInfo.values.data(),
                                        converted))
            convertedBank << converted;
        else
            ++failures;
    }
    plan.data.append(convertedBank.getData(), convertedBank.getDataSize());
    if (failures > 0)
        ShowSheetMessage(sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle,
                         "An error occurred while processing the cab bank.\n\n" + juce::String(failures) + " of "
                             + juce::String(static_cast<int>(pieces.size())) + " IRs could not be converted.",
                         "OK", nullptr);
    return true;
}

bool KestrelDevice::PlanSystem(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                               const SheetContext& sheets)
{
    pkSheet sheet(sheets);
    sheet.AddHeading("SEND SYSTEM FILE");
    sheet.AddAccentLine(name);
    sheet.AddBullet("Restoring a System backup replaces all global and system settings on your "
                    + GetShortModelName(m_model, PlainModelName()) + ".");
    sheet.AddBullet("A system file does not modify any presets, cabs, or the firmware version.");
    sheet.AddBullet("System backups from earlier versions are generally compatible with newer firmware, but some "
                    "settings may need to be reviewed or adjusted.");
    sheet.SetButtons("Send", "Cancel");
    if (sheet.RunModal() == 0)
        return false;
    plan.data = block;
    return true;
}

bool KestrelDevice::PlanNamModel(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                                 const SheetContext& sheets)
{
    if (DisplayDialogCabFile(sheets, m_model, FT_NAM_MODEL, name, 0, m_namBankNames, m_namBankSize, m_cabDialogData,
                             nullptr)
            == 0
        || !m_cabDialogData.toUserSlot)
        return false;
    return LUM_NAM::RetargetNamModelSyx(Bytes(block), block.getSize(), m_cabDialogData.bankIndex,
                                        m_cabDialogData.slotNumber - 1, static_cast<int>(m_version.model), plan.data);
}

bool KestrelDevice::PlanNamBank(const juce::String& name, const juce::MemoryBlock& block, TransferPlan& plan,
                                const SheetContext& sheets)
{
    if (m_namBankSize <= 0)
        return false;
    const int count = CountOf(0x54);
    int bankIndex = 0;
    if (DisplayDialogBank(sheets, m_model, m_kind, name, OverwriteWarning(count, "NAM models", PlainModelName()), {},
                          bankIndex, nullptr)
        == 0)
        return false;
    plan.data = block;
    auto* bytes = static_cast<juce::uint8*>(plan.data.getData());
    int k = 0;
    for (const auto at : FindHeaders(plan.data, Bytes(block)[4], 0x54))
    {
        juce::MidiMessage header;
        LUM_NAM::BuildNamHeaderMessage(header, k / m_namBankSize, k % m_namBankSize, m_model);
        ++k;
        const auto size = static_cast<size_t>(header.getRawDataSize());
        if (at + size > plan.data.getSize())
            break;
        std::memcpy(bytes + at, header.getRawData(), size);
    }
    BuildTransferModeMessage(true, plan.firstRequest);
    return true;
}
}
