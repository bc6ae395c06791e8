/*
 * Answers requests for cab names and NAM records, and exports the Tone Match block into a cab
 * slot. A cab is known by one number, bank * 1024 + slot, which CabName splits and ExportToneMatch
 * builds. SetToneMatchName only stores a name; a later export gives it to the cab slot, where
 * CabName then finds it ahead of the factory name.
 */
#include "emulator/CabCommands.h"
#include "emulator/BlockTypes.h"
#include "emulator/ParamValues.h"
#include <cmath>
#include <cstring>

namespace emulator
{
namespace
{
constexpr int kToneMatchBlockType = 51;
constexpr int kToneMatchBankParam = 18;
constexpr int kToneMatchSlotParam = 19;
constexpr size_t kToneMatchNameBytes = 32;

// The record of a NAM slot that holds no model: blank, with its four values not a number.
Bytes EmptyNamRecord()
{
    Bytes record(kNamRecordSize, 0);
    const float nan = std::nanf("");
    // The four floats fill bytes 256 to 271, so kNamRecordSize must be at least 272.
    for (size_t i = 0; i < 4; ++i)
        std::memcpy(record.data() + 256 + 4 * i, &nan, sizeof nan);
    return record;
}
}

CabCommands::CabCommands(DeviceState& state, const EffectCatalogue& catalogue)
    : m_state(state), m_catalogue(catalogue), m_blocks(state, catalogue)
{
}

DeviceCommand CabCommands::CabName(const DeviceCommand& request)
{
    const int cabNumber = static_cast<int>(request.arg3);
    // Number 2053 is bank 2, slot 5, and is accepted only if bank 2 has more than 5 slots.
    if (cabNumber % 1024 >= CabBankSlotCount(cabNumber / 1024))
        return FailureOf(request, status::kBadArgument);
    const auto renamed = m_state.cabNames.find(cabNumber);
    const auto name = renamed != m_state.cabNames.end() ? renamed->second : FactoryCabName(cabNumber);
    auto reply = ReplyTo(request);
    reply.arg3 = name.isEmpty() ? 0 : 1;
    reply.payload = NameField(name);
    return reply;
}

DeviceCommand CabCommands::NamRecord(const DeviceCommand& request)
{
    // Slots 0 .. count-1, then the scratchpad.
    const auto slotCount = static_cast<uint32_t>(m_state.identity.NamSlotCount());
    // A value equal to slotCount is allowed, as it names the scratchpad. A device without NAM
    // slots refuses every request, the scratchpad included.
    if (slotCount == 0 || request.arg3 > slotCount)
        return FailureOf(request, status::kBadArgument);
    const auto found = m_state.namRecords.find(static_cast<int>(request.arg3));
    auto reply = ReplyTo(request);
    reply.payload = found != m_state.namRecords.end() ? found->second : EmptyNamRecord();
    return reply;
}

DeviceCommand CabCommands::SetToneMatchName(const DeviceCommand& request)
{
    if (request.payload.size() != kToneMatchNameBytes)
        return FailureOf(request, status::kBadArgument);
    juce::String name;
    for (const auto byte : request.payload)
    {
        // The name ends at the first zero byte; one that fills all 32 bytes needs none.
        if (byte == 0)
            break;
        name += juce::String::charToString(static_cast<juce::juce_wchar>(byte & 0x7F));
    }
    m_state.toneMatchName = name.trimEnd();
    return ReplyTo(request);
}

DeviceCommand CabCommands::ExportToneMatch(const DeviceCommand& request)
{
    int effectId = -1;
    // The ids ascend and the first match is kept, so the lowest instance on the grid is exported.
    for (const int candidate : EffectIdsOfType(kToneMatchBlockType))
        if (effectId < 0 && m_blocks.GridHolds(candidate))
            effectId = candidate;
    // With no such block on the grid these lookups receive -1; the test below then refuses the
    // request.
    const auto* bankParam = m_catalogue.FindParam(effectId, kToneMatchBankParam);
    const auto* slotParam = m_catalogue.FindParam(effectId, kToneMatchSlotParam);
    if (effectId < 0 || bankParam == nullptr || slotParam == nullptr)
        return FailureOf(request, status::kRefused);
    const uint32_t channel = m_blocks.CurrentChannel(effectId);
    const int bank = IntegerValue(*bankParam, m_blocks.StoredValue(effectId, kToneMatchBankParam, channel));
    const int slot = IntegerValue(*slotParam, m_blocks.StoredValue(effectId, kToneMatchSlotParam, channel));
    // Checked before anything is stored, so a refused export leaves names and dumps as they were.
    if (slot < 0 || slot >= CabBankSlotCount(bank))
        return FailureOf(request, status::kBadArgument);
    // Bank 1, slot 3 gives 1027.
    const int cabNumber = bank * 1024 + slot;
    m_state.cabNames[cabNumber] = m_state.toneMatchName.isEmpty() ? juce::String("Tone Match") : m_state.toneMatchName;
    // The dump kept under this number belongs to the slot's earlier content, so it is dropped.
    m_state.cabDumps.erase(cabNumber);
    return ReplyTo(request);
}
}
