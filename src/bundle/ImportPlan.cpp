#include "bundle/ImportPlan.h"
#include "comm/wire/SysExFunction.h"

namespace bundle
{
namespace
{
constexpr juce::uint8 kFullResolutionFunction = comm::FN_LUMEN_IR_HEADER;
constexpr int kRawMarkerOffset = 64;
constexpr juce::uint32 kRawFullResolutionMarker = 0x10000;
constexpr int kKestrelModel = comm::MODEL_KESTREL;

bool HasDumpHeader(const juce::MemoryBlock& data)
{
    const auto* bytes = static_cast<const juce::uint8*>(data.getData());
    return data.getSize() >= 6 && bytes[0] == 0xF0 && bytes[1] == 0x00 && bytes[2] == 0x6E && bytes[3] == 0x2B;
}

bool IsPlaceholderName(const juce::String& name)
{
    return name == kEmptySlotName || name == "EMPTY";
}

// Groups the non-null entries of one list by member name: each group becomes a row made by makeRow.
template <typename Entry, typename MakeRow>
void GroupBySameFile(const juce::OwnedArray<Entry>& entries, ImportRows& rows, MakeRow&& makeRow)
{
    juce::Array<bool> grouped;
    grouped.insertMultiple(0, false, entries.size());
    for (int i = 0; i < entries.size(); ++i)
    {
        if (entries[i] == nullptr || grouped[i])
            continue;
        auto row = makeRow(i);
        for (int j = i + 1; j < entries.size(); ++j)
            if (entries[j] != nullptr && !grouped[j] && entries[j]->file == entries[i]->file)
            {
                row.sameFile.add(j);
                grouped.set(j, true);
            }
        rows.add(row);
    }
}

// Calls visit for the row's own entry and each entry sharing it.
template <typename Entry, typename Visit>
void ForEachEntryOfRow(juce::OwnedArray<Entry>& entries, int first, const juce::Array<int>& sameFile, Visit&& visit)
{
    if (auto* entry = entries[first])
        visit(*entry);
    for (const auto index : sameFile)
        if (auto* entry = entries[index])
            visit(*entry);
}

void RelocatePerRow(BUNDLE_DATA& bundle, const ImportRows& rows, const ImportDeviceFacts& facts)
{
    int standardCounter = 0;
    int fullCounter = 0;
    for (const auto& row : rows)
    {
        const auto* entry = row.cabIndex >= 0 ? bundle.cabs[row.cabIndex] : nullptr;
        if (entry == nullptr)
            continue;
        const bool full = IsFullResolutionCab(entry->data);
        const auto& banks = full ? facts.fullResolutionBanks : facts.userBanks;
        if (banks.isEmpty())
            continue;
        auto& counter = full ? fullCounter : standardCounter;
        const int bank = static_cast<int>(banks.getFirst());
        const int number = counter++;
        ForEachEntryOfRow(bundle.cabs, row.cabIndex, row.sameFile, [&](BUNDLE_CAB_DATA& cab) {
            cab.bank = bank;
            cab.number = number;
        });
    }
}

void ClearSelections(BUNDLE_DATA& bundle)
{
    bundle.importPreset = false;
    for (auto* cab : bundle.cabs)
        if (cab != nullptr)
            cab->selected = false;
    for (auto* nam : bundle.nams)
        if (nam != nullptr)
            nam->selected = false;
}
}

bool IsNamRow(const BUNDLE_ROW& row)
{
    return row.namIndex >= 0;
}

bool IsFullResolutionCab(const juce::MemoryBlock& data)
{
    if (HasDumpHeader(data))
        return static_cast<const juce::uint8*>(data.getData())[5] == kFullResolutionFunction;
    if (data.getSize() < static_cast<size_t>(kRawMarkerOffset + 4))
        return false;
    const auto* bytes = static_cast<const juce::uint8*>(data.getData());
    return juce::ByteOrder::littleEndianInt(bytes + kRawMarkerOffset) == kRawFullResolutionMarker;
}

int SlotIndexLimitOf(bool identified, int modelId)
{
    if (!identified)
        return 0;
    if (modelId == kKestrelModel)
        return 4;
    return modelId == 8 || modelId == 17 || modelId == 18 || modelId == 20 ? 2 : 0;
}

ImportRows PrepareImport(BUNDLE_DATA& bundle, const ImportDeviceFacts& facts)
{
    bool relocate = false;
    for (int i = bundle.cabs.size(); --i >= 0;)
    {
        const auto* cab = bundle.cabs[i];
        if (cab == nullptr)
            continue;
        if (!facts.isWritableBank || !facts.isWritableBank(cab->bank))
            relocate = true;
        if (static_cast<juce::uint32>(cab->slotIndex) >= static_cast<juce::uint32>(facts.slotIndexLimit)
            && IsPlaceholderName(cab->name))
            bundle.cabs.remove(i);
    }

    if (facts.namSupported)
    {
        for (auto* nam : bundle.nams)
            if (nam != nullptr && static_cast<juce::uint32>(nam->slot) >= facts.namSlotCount)
                nam->slot = 0;
    }
    else
        bundle.nams.clear();

    ImportRows rows;
    rows.add(BUNDLE_ROW {});
    GroupBySameFile(bundle.cabs, rows, [](int i) {
        BUNDLE_ROW row;
        row.cabIndex = i;
        return row;
    });
    GroupBySameFile(bundle.nams, rows, [](int i) {
        BUNDLE_ROW row;
        row.namIndex = i;
        return row;
    });
    if (relocate)
        RelocatePerRow(bundle, rows, facts);
    ClearSelections(bundle);
    return rows;
}

void SetDestination(BUNDLE_DATA& bundle, ImportRows& rows, int row, int destination)
{
    if (!juce::isPositiveAndBelow(row, rows.size()))
        return;
    auto& target = rows.getReference(row);
    target.picked = true;
    if (row == 0)
    {
        bundle.location = destination;
        bundle.importPreset = true;
        return;
    }
    if (!IsNamRow(target))
    {
        if (target.cabIndex >= 0)
            ForEachEntryOfRow(bundle.cabs, target.cabIndex, target.sameFile, [destination](BUNDLE_CAB_DATA& cab) {
                cab.bank = destination >> 10;
                cab.number = destination & 0x3FF;
                cab.selected = true;
            });
        return;
    }
    ForEachEntryOfRow(bundle.nams, target.namIndex, target.sameFile, [destination](BUNDLE_NAM_DATA& nam) {
        nam.slot = destination;
        nam.selected = true;
    });
}

int CountPicked(const ImportRows& rows)
{
    int count = 0;
    for (const auto& row : rows)
        count += row.picked ? 1 : 0;
    return count;
}

int FirstEmptyPreset(const juce::StringArray& names)
{
    for (int i = 0; i < names.size(); ++i)
        if (names[i].trim() == kEmptySlotName)
            return i;
    return -1;
}

void AutoPickCabs(BUNDLE_DATA& bundle, ImportRows& rows, bool fullResolution, juce::Array<juce::uint32> banks,
                  const std::function<int(juce::uint32 bank, int from)>& firstEmptySlot)
{
    if (banks.isEmpty() || !firstEmptySlot)
        return;
    auto bank = banks.removeAndReturn(0);
    int cursor = 0;
    for (int r = 1; r < rows.size(); ++r)
    {
        const auto& row = rows.getReference(r);
        const auto* cab =
            juce::isPositiveAndBelow(row.cabIndex, bundle.cabs.size()) ? bundle.cabs[row.cabIndex] : nullptr;
        if (cab == nullptr || IsFullResolutionCab(cab->data) != fullResolution)
            continue;
        int slot = firstEmptySlot(bank, cursor);
        while (slot < 0 && !banks.isEmpty())
        {
            bank = banks.removeAndReturn(0);
            cursor = 0;
            slot = firstEmptySlot(bank, cursor);
        }
        if (slot < 0)
            return;
        SetDestination(bundle, rows, r, CabDestination(static_cast<int>(bank), slot));
        cursor = slot + 1;
    }
}

void AutoPickNams(BUNDLE_DATA& bundle, ImportRows& rows, juce::uint32 slotCount,
                  const std::function<bool(int slot)>& isFreeSlot)
{
    if (rows.size() < 2 || slotCount == 0 || !isFreeSlot)
        return;
    juce::uint32 slot = 0;
    for (int r = 1; r < rows.size() && slot < slotCount; ++r)
    {
        if (!IsNamRow(rows.getReference(r)))
            continue;
        while (slot < slotCount && !isFreeSlot(static_cast<int>(slot)))
            ++slot;
        if (slot >= slotCount)
            return;
        SetDestination(bundle, rows, r, static_cast<int>(slot));
        ++slot;
    }
}

void UseCurrentLocations(BUNDLE_DATA& bundle, ImportRows& rows)
{
    for (auto& row : rows)
        row.picked = true;
    bundle.importPreset = true;
    for (auto* cab : bundle.cabs)
        if (cab != nullptr)
            cab->selected = true;
    for (auto* nam : bundle.nams)
        if (nam != nullptr)
            nam->selected = true;
}

bool AnyCabSelected(const BUNDLE_DATA& bundle)
{
    for (const auto* cab : bundle.cabs)
        if (cab != nullptr && cab->selected)
            return true;
    return false;
}

bool AnyNamSelected(const BUNDLE_DATA& bundle)
{
    for (const auto* nam : bundle.nams)
        if (nam != nullptr && nam->selected)
            return true;
    return false;
}
}
