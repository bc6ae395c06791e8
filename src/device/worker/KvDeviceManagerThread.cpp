/*
 * Decides which parameters and cab banks the worker reads on this model. ShouldReadParam looks an
 * index up in per-block tables of ranges. ReadAllCabNames takes the user banks in turn through
 * m_cabList: it clears the list, ReadCabBankNames appends one entry per slot, and RefreshCabList
 * hands the result to the effect store. The list is shared by all banks, so after a run it holds
 * just the last one read.
 */
#include "device/worker/KvDeviceManagerThread.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandReplyDecoders.h"
#include "comm/wire/SysExFunction.h"
#include "device/FirmwareVersion.h"
#include "device/KvDeviceManager.h"
#include "effects/EffectManager.h"

namespace device
{
namespace
{
struct IndexRange
{
    juce::uint32 first;
    juce::uint32 last;
};

// Both ends of a range count: 64 and 66 are read, while 65 falls between two ranges and is
// skipped.
constexpr IndexRange kGlobalParams[] = {
    { 1, 64 },      { 66, 73 },     { 80, 95 },     { 97, 97 },     { 99, 100 },    { 102, 113 },     { 115, 129 },
    { 131, 133 },   { 3598, 3618 }, { 5995, 5995 }, { 6113, 6113 }, { 6979, 6979 }, { 6985, 6986 },   { 7010, 7010 },
    { 7107, 7115 }, { 7498, 7500 }, { 8367, 8367 }, { 8370, 8463 }, { 8465, 8469 }, { 14650, 14652 }, { 14655, 14656 },
};
constexpr IndexRange kFootControllerParams[] = { { 0, 0 }, { 972, 972 }, { 2237, 2240 }, { 5648, 5651 } };
constexpr IndexRange kPresetFcParams[] = { { 0, 0 }, { 216, 216 }, { 1285, 1332 } };

constexpr juce::uint32 kSlotsPerBank = 1024;
constexpr juce::uint32 kUnreadSlotValue = 255;

template <size_t N>
bool InRanges(const IndexRange (&ranges)[N], juce::uint32 index)
{
    for (const auto& range : ranges)
        if (index >= range.first && index <= range.last)
            return true;
    return false;
}

constexpr juce::uint32 kFirmwareWithoutUser2 = 33;
}

bool KvDeviceManagerThread::ShouldReadParam(juce::uint32 blockType, juce::uint32 paramIndex) const
{
    switch (blockType)
    {
        case kestrel::kBlockTypeGlobal: return InRanges(kGlobalParams, paramIndex);
        case kestrel::kBlockTypeFootController: return InRanges(kFootControllerParams, paramIndex);
        case kestrel::kBlockTypePresetFc: return InRanges(kPresetFcParams, paramIndex);
        // Block types without a table are read in full.
        default: return true;
    }
}

bool KvDeviceManagerThread::IsUser2BankPresent() const
{
    const auto* model = dynamic_cast<const KvDeviceManager*>(Links().deviceModel);
    // Without a known version the answer is no, so ReadCabBankNames asks for no User 2 slots.
    if (model == nullptr || !model->Identity().versionKnown)
        return false;
    const auto& firmware = model->Identity().firmware;
    // Bit 0x40 is dropped before the comparison: a major of 0x60 counts as 32 and passes, while
    // 0x61 counts as 33 and passes only on an identified device with the large memory size.
    return firmware.model != comm::MODEL_KESTREL || (firmware.major & ~0x40u) < kFirmwareWithoutUser2
           || (model->Identity().identified
               && model->Identity().deviceInfo.MemorySize() == comm::DeviceInfoRecord::kLargeMemorySize);
}

void KvDeviceManagerThread::ReadCabBankNames(juce::uint32 bank)
{
    const auto* model = Links().deviceModel;
    juce::uint32 slots = 0;
    switch (bank)
    {
        case CAB_BANK_FACTORY_1:
        case CAB_BANK_FACTORY_2:
        case CAB_BANK_USER_1: slots = kSlotsPerBank; break;
        case CAB_BANK_USER_2: slots = IsUser2BankPresent() ? kSlotsPerBank : 0; break;
        case CAB_BANK_LEGACY: slots = model != nullptr && model->Features().SupportsFw1701() ? 199u : 189u; break;
        case CAB_BANK_SCRATCHPAD: slots = (juce::uint32) kScratchpadCabSlots; break;
        case CAB_BANK_USER_3_LM: slots = 64; break;
        // An unlisted bank leaves m_cabList untouched.
        default: return;
    }
    const auto bankName = CabBankLongName(bank);
    const auto* kvModel = dynamic_cast<const KvDeviceManager*>(model);
    for (juce::uint32 slot = 0; slot < slots && !ShouldExit(); ++slot)
    {
        SetProgressText("Reading cabinet names (" + bankName
                        + juce::String::formatted(", slot %d)...", (int) slot + 1));
        // Stays as it is when the read fails, so the slot still has an entry and later names keep
        // their positions.
        CabNameEntry entry { "<UNKNOWN>", kUnreadSlotValue };
        juce::MidiMessage reply;
        juce::String name;
        juce::uint32 number = 0;
        if (RequestReply(
                comm::CommandIds::kCabName, [&](comm::CommandRecord& r) { r.arg3 = slot + bank * kSlotsPerBank; },
                reply)
            && comm::DecodeNamedItemReply(Codec(), reply, name, number) == 0)
        {
            entry.name = name;
            // Without a KvDeviceManager to map it, the device's number is stored as received.
            entry.value = kvModel != nullptr ? kvModel->MapCabSlotType(number) : number;
        }
        Lists().m_cabList.add(entry);
    }
}

void KvDeviceManagerThread::RefreshCabList(juce::uint32 bank)
{
    auto* store = Links().effects;
    if (store == nullptr)
        return;
    ReplaceCabNameList(*store, bank, Lists().m_cabList);
}

void KvDeviceManagerThread::ReadAllCabNames(bool userBanks, bool scratchpad)
{
    const auto* model = Links().deviceModel;
    const bool largeMemory = model != nullptr && model->Features().SupportsFw17LargeMemory();
    const bool user2 = IsUser2BankPresent();
    // A read stopped part-way (the port went away, the program closes) leaves the bank's names as they were: a
    // list cut short would stand for the whole bank, and a window keeping changes by slot would find it too short
    // to show them on.
    const auto readInto = [this](juce::uint32 bank) {
        Lists().m_cabList.clearQuick();
        ReadCabBankNames(bank);
        if (!ShouldExit())
            RefreshCabList(bank);
    };
    if (userBanks)
    {
        readInto(CAB_BANK_USER_1);
        // An absent bank has its stored list cleared, so names from an earlier read do not linger.
        if (user2)
            readInto(CAB_BANK_USER_2);
        else if (Links().effects != nullptr)
            Links().effects->ClearValueLists(kCabNamesEffectId, CabNameListOf(CAB_BANK_USER_2));
        if (largeMemory)
            readInto(CAB_BANK_USER_3_LM);
    }
    if (scratchpad)
    {
        // Scratchpad names stay in m_cabList and are not passed to the effect store here; clearing
        // first drops the last user bank's entries.
        Lists().m_cabList.clearQuick();
        ReadCabBankNames(CAB_BANK_SCRATCHPAD);
    }
}
}
