/*
 * Handles two requests that meet in m_state.toneMatchName: one sets the name, the other gives it
 * to the cab slot selected on the tone match block.
 */
#include "emulator/BlockTypes.h"
#include "emulator/CommandProcessor.h"
#include "emulator/ParamValues.h"

namespace emulator
{
namespace
{
constexpr int kToneMatchBlockType = 51;
constexpr int kToneMatchBankParam = 18;
constexpr int kToneMatchSlotParam = 19;
constexpr size_t kToneMatchNameBytes = 32;
}

DeviceCommand CommandProcessor::SetToneMatchName(const DeviceCommand& request)
{
    // The field must be exactly 32 bytes. The text ends at the first zero, or fills the field if
    // there is none; the top bit of a byte is dropped, so 0xC1 becomes "A".
    if (request.payload.size() != kToneMatchNameBytes)
        return FailureOf(request, status::kBadArgument);
    juce::String name;
    for (const auto byte : request.payload)
    {
        if (byte == 0)
            break;
        name += juce::String::charToString(static_cast<juce::juce_wchar>(byte & 0x7F));
    }
    m_state.toneMatchName = name.trimEnd();
    return ReplyTo(request);
}

DeviceCommand CommandProcessor::ExportToneMatch(const DeviceCommand& request)
{
    int effectId = -1;
    // The first candidate found on the grid wins; later ones are passed over.
    for (const int candidate : EffectIdsOfType(kToneMatchBlockType))
        if (effectId < 0 && GridHolds(candidate))
            effectId = candidate;
    const auto* bankParam = m_catalogue.FindParam(effectId, kToneMatchBankParam);
    const auto* slotParam = m_catalogue.FindParam(effectId, kToneMatchSlotParam);
    if (effectId < 0 || bankParam == nullptr || slotParam == nullptr)
        return FailureOf(request, status::kRefused);
    // Bank and slot come from the block's current channel, so changing channel can change the
    // export's target.
    const uint32_t channel = CurrentChannel(effectId);
    const int bank = IntegerValue(*bankParam, StoredValue(effectId, kToneMatchBankParam, channel));
    const int slot = IntegerValue(*slotParam, StoredValue(effectId, kToneMatchSlotParam, channel));
    if (slot < 0 || slot >= CabBankSlotCount(bank))
        return FailureOf(request, status::kBadArgument);
    // Bank 2, slot 12 gives cab 2060.
    const int cabNumber = bank * 1024 + slot;
    m_state.cabNames[cabNumber] = m_state.toneMatchName.isEmpty() ? juce::String("Tone Match") : m_state.toneMatchName;
    // The slot's previous dump must not stay behind under the new name.
    m_state.cabDumps.erase(cabNumber);
    return ReplyTo(request);
}
}
