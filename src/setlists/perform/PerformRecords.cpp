/*
 * Translates between performance slots or their widgets and the parameter writes sent to the
 * device, and paces the panel's reads. Slot numbers become parameter ids, captions become
 * character values, and widget changes or typed numbers become a ParamSetRequest. The functions
 * keep no state; the poll gate alone does, and its caller supplies the time.
 */
#include "setlists/perform/PerformRecords.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "panels/paramrequests/ParamChangeRequests.h"
#include <cmath>

namespace setlists
{
namespace
{
constexpr int kDecibelDisplayKind = 6;
constexpr int kFractionDisplayKind = 5;

// The parameters of a type-31 block whose coarse steps go as fine ones.
bool StepsFinely(const PerformTarget& target)
{
    return target.blockType == kestrel::kBlockTypeSynth
           && (target.parameterId == 3 || target.parameterId == 14 || target.parameterId == 32);
}

// A toggle on the block's bypass parameter sends the state itself, every other toggle its position.
std::uint32_t ValueCommandOf(const PerformTarget& target, const ParamWireValue& wire)
{
    if (target.kind == PerformDropDown)
        return comm::CommandIds::kSetValue;
    if (target.kind == PerformToggle)
    {
        // A negative bypassParam counts as no bypass parameter, so such a block's toggles send
        // their position.
        const auto* info = effects::FindBlockTypeInfo(target.blockType);
        const bool bypass = info != nullptr && info->bypassParam >= 0 && info->bypassParam == target.parameterId;
        return bypass ? comm::CommandIds::kSetValue : comm::CommandIds::kSetValueAsPanel;
    }
    return panels::ValueRequestOf(wire).command;
}
}

PerformSlotIds PerformSlotIdsOf(std::uint32_t slot, bool global)
{
    jassert(slot < kPerformSlotCount);
    // Slot 2 of the preset set gets 2, 12, 22, 62 and 222; in the global set the same slot gets
    // 7150, 7160, 7170, 7210 and 7370. Upper captions take offsets 30 to 189 and lower ones start
    // at 190, so the ranges stay apart only while slot is below 10.
    const std::uint32_t base = global ? 7148 : 0;
    PerformSlotIds ids;
    ids.effectId = global ? kPerformGlobalEffect : kPerformPresetEffect;
    ids.parameters = { static_cast<std::uint16_t>(base + slot), static_cast<std::uint16_t>(base + 10 + slot),
                       static_cast<std::uint16_t>(base + 20 + slot),
                       static_cast<std::uint16_t>(base + 30 + kPerformCaptionLength * slot),
                       static_cast<std::uint16_t>(base + 190 + kPerformCaptionLength * slot) };
    return ids;
}

bool ShowsPerformWidget(int kind, int effectId, int parameterId)
{
    const bool knownKind = kind == PerformKnob || kind == PerformDropDown || kind == PerformToggle;
    return knownKind && effectId != 0 && parameterId != kNoPerformParameter;
}

std::array<float, kPerformCaptionLength> CaptionCharacters(const juce::String& caption)
{
    // Zero-filled first, so a short caption also writes zeros over the remaining characters of a
    // longer one.
    std::array<float, kPerformCaptionLength> characters {};
    for (int k = 0; k < static_cast<int>(kPerformCaptionLength) && k < caption.length(); ++k)
        characters[static_cast<size_t>(k)] = static_cast<float>(caption[k]);
    return characters;
}

juce::String CleanCaption(const juce::String& text)
{
    juce::String clean;
    // The limit counts kept characters, not those read: a tab between A and B is dropped and gives
    // "AB", and characters after a dropped one can still fill the 16 places.
    for (auto c : text)
        if (c >= 0x20 && c <= 0x7E && clean.length() < static_cast<int>(kPerformCaptionLength))
            clean << juce::String::charToString(c);
    return clean;
}

std::optional<comm::ParamSetRequest> PerformChangeRequest(const PerformTarget& target, std::uint16_t effectId,
                                                          std::uint32_t changeCode, const ParamWireValue& wire)
{
    // Typed values go through PerformTypedRequest, which needs the number itself.
    if (changeCode == ValueTyped)
        return std::nullopt;
    auto request = panels::RequestForChange(changeCode, wire, 0.0f);
    if (!request)
        return std::nullopt;
    // Only the command is replaced; the value stays as RequestForChange produced it. Alternate
    // steps on parameters that StepsFinely rejects keep their original command too.
    if (changeCode == ButtonClicked || changeCode == ValueChanged)
        request->command = ValueCommandOf(target, wire);
    else if (changeCode == StepUpAlternate && StepsFinely(target))
        request->command = comm::CommandIds::kStepUpShift;
    else if (changeCode == StepDownAlternate && StepsFinely(target))
        request->command = comm::CommandIds::kStepDownShift;
    return comm::ParamSetRequest { effectId, target.parameterId, request->command, request->value };
}

comm::ParamSetRequest PerformTypedRequest(const PerformTarget& target, std::uint16_t effectId, float typed,
                                          const effects::EffectManager* effects, bool firmware31)
{
    const auto request = [&](std::uint32_t command, float value) {
        return comm::ParamSetRequest { effectId, target.parameterId, command, value };
    };
    // Maps -50 to 0, 0 to 0.5 and 25 to 0.75, without limiting the result. This comes before the
    // definition lookup, so it works without an effect manager.
    if (target.blockType == kestrel::kBlockTypeCrossover && target.parameterId >= 6 && target.parameterId <= 9)
        return request(comm::CommandIds::kSetValueAsPanel, (typed + 50.0f) / 100.0f);
    const auto definition = effects != nullptr ? effects->FindParamDef(effectId, target.parameterId) : nullptr;
    if (definition == nullptr)
        return request(comm::CommandIds::kSetValue, typed);
    const auto info = definition->GetInfo();
    // A divisor of zero is taken as 1, which keeps the divisions below finite.
    const float divisor = info.third != 0.0f ? info.third : 1.0f;
    switch (info.ValueKind())
    {
        // With firmware31 the typed decibels are only divided by the divisor; otherwise they
        // become a linear gain, so 20 sends 10 and -20 sends 0.1.
        case kDecibelDisplayKind:
            return request(comm::CommandIds::kSetValue, firmware31 ? typed / divisor : std::pow(10.0f, typed / 20.0f));
        // A typed 5 sends 0.5, and 12 is limited to 1. The divisor is not used here.
        case kFractionDisplayKind:
            return request(comm::CommandIds::kSetValueAsPanel, juce::jlimit(0.0f, 1.0f, typed / 10.0f));
        default: return request(comm::CommandIds::kSetValue, typed / divisor);
    }
}

void PerformPollGate::StartHoldOff(std::uint32_t nowMs)
{
    // Starting again during a hold-off restarts the full time from nowMs.
    m_busy = true;
    m_busyStamp = nowMs;
}

bool PerformPollGate::IsHoldingOff(std::uint32_t nowMs)
{
    if (!m_busy)
        return false;
    // Unsigned subtraction survives a wrap of the clock: a stamp of 0xFFFFFF00 and a time of 0x100
    // give 512 ms.
    if (nowMs - m_busyStamp < kHoldOffMs)
        return true;
    // The flag is cleared by this call, not by time passing, so IsBusy stays true after the
    // hold-off has run out until someone asks here.
    m_busy = false;
    return false;
}

bool PerformPollGate::TakePoll(std::uint32_t nowMs, std::uint32_t intervalMs)
{
    // The first poll passes whatever the time is. After a poll at 1000 with an interval of 500,
    // 1500 is refused and 1501 passes.
    if (m_polledOnce && nowMs - m_pollStamp <= intervalMs)
        return false;
    m_polledOnce = true;
    m_pollStamp = nowMs;
    return true;
}
}
