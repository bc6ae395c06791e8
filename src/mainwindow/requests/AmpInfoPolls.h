#pragma once
#include "comm/wire/BlockTypeIds.h"
#include "device/DeviceRecords.h"
#include <vector>

namespace mainwindow::requests
{
constexpr juce::uint16 kFirstAmpId = kestrel::kFirstEffectIdAmplifier;
constexpr juce::uint16 kSecondAmpId = kestrel::kFirstEffectIdAmplifier + 1;

// One amp the amp info pop-up follows at a pass, and whether the current preset's grid holds it: a held amp
// is read with the block-data request when its record is due, a missing one is shown as not used.
struct AmpInfoStep
{
    juce::uint16 effectId = 0;
    bool present = false;
};

// Amp 1, then Amp 2 when the pop-up shows a second amp.
std::vector<AmpInfoStep> AmpInfoPlan(const std::array<device::GridCell, device::kGridCellCount>& cells, bool secondAmp);
}
