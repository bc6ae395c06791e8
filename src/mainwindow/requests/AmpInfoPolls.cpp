#include "mainwindow/requests/AmpInfoPolls.h"
#include <algorithm>

namespace mainwindow::requests
{
std::vector<AmpInfoStep> AmpInfoPlan(const std::array<device::GridCell, device::kGridCellCount>& cells, bool secondAmp)
{
    const auto holds = [&cells](juce::uint16 effectId) {
        return std::any_of(cells.begin(), cells.end(),
                           [effectId](const device::GridCell& cell) { return cell.effectId == effectId; });
    };
    std::vector<AmpInfoStep> plan { { kFirstAmpId, holds(kFirstAmpId) } };
    if (secondAmp)
        plan.push_back({ kSecondAmpId, holds(kSecondAmpId) });
    return plan;
}
}
