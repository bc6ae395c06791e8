/*
 * Answers which cab banks the connected device has, reads and changes the names and types of their
 * slots, and starts cab exports and imports. Scratchpad names live in m_scratchpadCabs under
 * m_cabLock, while the other banks' names sit in value lists of the effect model, reached through
 * CabNameList. An import keeps its slot's new name pending until OnOperationEnded sees the result,
 * and only a completed import passes it to SetCabName.
 */
#include "device/KvDeviceManager.h"
#include "comm/wire/SysExFunction.h"
#include "device/DeviceJobResults.h"
#include "effects/EffectManager.h"

namespace device
{
namespace
{
constexpr juce::uint32 kNoSlot = 0xFFFFFFFFu;
constexpr juce::uint16 kScratchpadLocationBase = 5120;
constexpr juce::uint32 kNoCabType = 255;

// A slot of a bank's name list as one read of both its lists holds it; a slot without a type value has none.
CabNameEntry EntryAt(const effects::ValueLists& lists, int slot)
{
    CabNameEntry entry { lists.texts[slot], kNoCabType };
    if (juce::isPositiveAndBelow(slot, static_cast<int>(lists.numbers.size())))
        entry.value = lists.numbers[static_cast<size_t>(slot)];
    return entry;
}
}

bool KvDeviceManager::IsCabBankPresent(juce::uint32 bank) const
{
    if (bank >= kCabBankCount)
        return false;
    if (bank != CAB_BANK_USER_2)
        return true;
    // With bit 6 of the major cleared, a Kestrel from 33 on has user bank 2 only if it is
    // identified and has the large memory. Lower firmware or another model has it as soon as the
    // version is known.
    const bool olderOrOther = (Identity().firmware.major & ~0x40u) < 33 || GetModelId() != comm::MODEL_KESTREL;
    return Identity().versionKnown && (Identity().identified || olderOrOther)
           && (olderOrOther || Identity().deviceInfo.MemorySize() == comm::DeviceInfoRecord::kLargeMemorySize);
}

std::shared_ptr<effects::ParamDefinition> KvDeviceManager::CabNameList(juce::uint32 bank) const
{
    // Null covers a missing effect model, a bank without a name list and an absent bank, so
    // callers need a single test.
    const auto list = CabNameListOf(bank);
    if (Effects() == nullptr || list == 0 || !IsCabBankPresent(bank))
        return nullptr;
    return Effects()->FindParamDef(kCabNamesEffectId, list);
}

bool KvDeviceManager::AreCabNamesAvailable() const
{
    // An absent user bank 2 does not hold up the answer, and user bank 3 counts only where the
    // large-memory feature is supported.
    return CabNameList(CAB_BANK_USER_1) != nullptr
           && (CabNameList(CAB_BANK_USER_2) != nullptr || !IsCabBankPresent(CAB_BANK_USER_2))
           && (!Features().SupportsFw17LargeMemory() || CabNameList(CAB_BANK_USER_3_LM) != nullptr);
}

bool KvDeviceManager::GetCabBankInfo(juce::uint32 bank, int slot, juce::String& name, juce::uint32& type) const
{
    name.clear();
    type = kNoCabType;
    if (!IsCabBankPresent(bank))
        return false;
    CabNameEntry entry { {}, kNoCabType };
    if (bank == CAB_BANK_SCRATCHPAD)
    {
        const juce::ScopedLock lock(m_cabLock);
        if (juce::isPositiveAndBelow(slot, m_scratchpadCabs.size()))
            entry = m_scratchpadCabs[slot];
    }
    else if (const auto list = CabNameList(bank))
        entry = EntryAt(list->GetValueLists(), slot);
    name = DisplayedCabName(entry.name);
    type = entry.value;
    // True says that the bank is present, not that the slot exists: a scratchpad slot out of range
    // also ends here, with type 255.
    return true;
}

// Appends to the three arrays without clearing them and returns the number of slots added. An
// index equals its slot only if the arrays came in empty.
int KvDeviceManager::GetCabNames(juce::uint32 bank, juce::StringArray& names, juce::Array<juce::uint32>& types,
                                 juce::Array<juce::uint16>& locations) const
{
    if (!IsCabBankPresent(bank))
        return 0;
    juce::Array<CabNameEntry> cabs;
    if (bank == CAB_BANK_SCRATCHPAD)
    {
        const juce::ScopedLock lock(m_cabLock);
        // Copied under the lock so that the loop below can run without holding it.
        cabs = m_scratchpadCabs;
    }
    else if (const auto list = CabNameList(bank))
    {
        // One read of both lists: a refresh replacing them meanwhile leaves every slot as before it or as after it.
        const auto lists = list->GetValueLists();
        for (int slot = 0; slot < lists.texts.size(); ++slot)
            cabs.add(EntryAt(lists, slot));
    }
    // Outside the scratchpad each bank spans 1024 locations, so slot 5 of a bank numbered 2 is at
    // 2053.
    const auto base = bank == CAB_BANK_SCRATCHPAD ? kScratchpadLocationBase : (juce::uint16)(bank * 1024);
    for (int slot = 0; slot < cabs.size(); ++slot)
    {
        names.add(DisplayedCabName(cabs[slot].name));
        types.add(cabs[slot].value);
        locations.add((juce::uint16)(base + slot));
    }
    return cabs.size();
}

bool KvDeviceManager::GetCabBankName(juce::uint32 bank, bool shortName, juce::String& name) const
{
    if (!IsCabBankPresent(bank))
        return false;
    name = shortName ? CabBankShortName(bank) : CabBankLongName(bank);
    return true;
}

// Wider than IsWritableCabBank: the scratchpad and user bank 3 count as user banks too, without a
// presence check.
bool KvDeviceManager::IsUserCabBank(juce::uint32 bank) const
{
    return bank == CAB_BANK_USER_1 || bank == CAB_BANK_SCRATCHPAD || bank == CAB_BANK_USER_3_LM
           || (bank == CAB_BANK_USER_2 && IsCabBankPresent(bank));
}

bool KvDeviceManager::IsWritableCabBank(juce::uint32 bank) const
{
    return bank == CAB_BANK_USER_1 || (bank == CAB_BANK_USER_2 && IsCabBankPresent(bank));
}

// Appends in a fixed order. Only user bank 2 is checked for presence; the other banks follow from
// the flags alone.
void KvDeviceManager::GetCabBanks(bool user, bool lumen, bool scratchpad, juce::Array<juce::uint32>& banks) const
{
    if (user)
    {
        banks.add(CAB_BANK_USER_1);
        if (IsCabBankPresent(CAB_BANK_USER_2))
            banks.add(CAB_BANK_USER_2);
    }
    if (lumen)
        banks.add(CAB_BANK_USER_3_LM);
    if (scratchpad)
        banks.add(CAB_BANK_SCRATCHPAD);
}

void KvDeviceManager::SetCabName(juce::uint32 bank, int slot, const juce::String& name, juce::uint32 type)
{
    // Held over the whole change, because the numbers are read, altered and written back as one
    // list; two calls interleaving there could lose a type.
    const juce::ScopedLock lock(m_cabLock);
    if (bank == CAB_BANK_SCRATCHPAD)
    {
        if (juce::isPositiveAndBelow(slot, m_scratchpadCabs.size()))
            m_scratchpadCabs.getReference(slot) = { name, type };
        return;
    }
    const auto list = CabNameList(bank);
    if (list == nullptr || slot < 0)
        return;
    list->SetValueText(slot, name);
    auto values = list->GetValueNumbers();
    // A slot beyond the number list gets its name but no type, and EntryAt then reports 255 for
    // it.
    if (slot < (int) values.size())
    {
        values[(size_t) slot] = type;
        list->SetValueNumbers(std::move(values));
    }
    list->SetChanged(true);
}

juce::uint32 KvDeviceManager::FindEmptyCabSlot(juce::uint32 bank, juce::uint32 from) const
{
    if (!(IsWritableCabBank(bank) || bank == CAB_BANK_SCRATCHPAD || bank == CAB_BANK_USER_3_LM))
        return kNoSlot;
    juce::StringArray names;
    juce::Array<juce::uint32> types;
    juce::Array<juce::uint16> locations;
    const auto count = GetCabNames(bank, names, types, locations);
    // Clamping while still unsigned keeps a huge start from turning negative: 0xFFFFFFFF becomes
    // count, and the loop does not run. Slots before the start are not searched, and the test sees
    // the displayed name, not the stored one.
    for (int slot = (int) juce::jmin<juce::uint32>(from, (juce::uint32) count); slot < count; ++slot)
        if (IsFreeCabName(names[slot]))
            return (juce::uint32) slot;
    return kNoSlot;
}

juce::uint32 KvDeviceManager::MapCabSlotType(juce::uint32 value) const
{
    if (!IsDeviceKnown())
        return 255;
    // From major 17 the values 0 to 2 pass through unchanged. Before that, bit 4 or 5 means type
    // 1, so 16 maps to 1 on old firmware but to 255 on newer, and 5 maps to 255 on both.
    if ((Identity().firmware.major & ~0x40u) >= 17)
        return value < 3 ? value : 255;
    if ((value & 0x30) != 0)
        return 1;
    return value == 0 ? 0 : 255;
}

// Slot 5 of user bank 1 is exported from 2053. User bank 3 is refused, although IsUserCabBank
// accepts it.
bool KvDeviceManager::ExportUserCab(juce::uint32 bank, int slot)
{
    juce::uint32 base = 0;
    if (bank == CAB_BANK_USER_1)
        base = 2048;
    else if (bank == CAB_BANK_USER_2 && IsCabBankPresent(bank))
        base = 3072;
    else if (bank == CAB_BANK_SCRATCHPAD)
        base = 4096;
    else
        return false;
    return slot >= 0 && StartCabExport(base + (juce::uint32) slot);
}

void KvDeviceManager::SetScratchpadCabNames(const juce::Array<CabNameEntry>& entries)
{
    const juce::ScopedLock lock(m_cabLock);
    m_scratchpadCabs.clearQuick();
    // Entries beyond kScratchpadCabSlots are ignored, and a shorter array leaves a shorter list.
    for (int i = 0; i < juce::jmin(kScratchpadCabSlots, entries.size()); ++i)
        m_scratchpadCabs.add(entries[i]);
}

void KvDeviceManager::TakeScratchpadCabNames()
{
    const auto* worker = JobWorker();
    if (worker == nullptr)
        return;
    const juce::ScopedLock lock(m_cabLock);
    // Cleared before the worker's state is checked, so a worker still running or without results
    // leaves the list empty; with no worker at all the old names stay.
    m_scratchpadCabs.clearQuick();
    const auto* results = worker->Results();
    if (worker->IsRunning() || results == nullptr)
        return;
    const auto entries = results->GetCabNameEntries();
    // All or nothing: a set even one entry short is not taken, unlike in SetScratchpadCabNames.
    if (entries.size() >= kScratchpadCabSlots)
        for (int i = 0; i < kScratchpadCabSlots; ++i)
            m_scratchpadCabs.add(entries[i]);
}

bool KvDeviceManager::ImportPackedUserCab(juce::uint32 bank, int slot, const juce::MemoryBlock& sysex,
                                          const juce::String& name, juce::uint32 type)
{
    // The start comes last, so a bad bank or slot sends nothing. A refused start also leaves the
    // pending name of an earlier import in place.
    if (!IsUserCabBank(bank) || slot < 0 || !StartCabImport(sysex))
        return false;
    m_pendingCabName = PendingCabName { bank, slot, { name, type } };
    return true;
}

void KvDeviceManager::OnOperationEnded(const PresetStateMachine& op)
{
    // Operations are told apart by address. An import started without a pending name changes no
    // slot.
    if (&op != &Operations().Get(OP_IMPORT_USER_CAB) || !m_pendingCabName.has_value())
        return;
    const auto pending = *m_pendingCabName;
    // Cleared whatever the result, so a failed import's name cannot reach a slot through a later
    // one.
    m_pendingCabName.reset();
    if (op.m_result == app::kStateMachineCompleted)
        SetCabName(pending.bank, pending.slot, pending.entry.name, pending.entry.value);
}
}
