#pragma once
#include "app/OperationStatus.h"

namespace picker
{
// Whether a device status code changes the picker's controls: the name refreshes disable them while they run
// (19 presets, 21 cabinets) and enable them when they end (20, 22) or when an operation failed (1), so a failed
// refresh never leaves the picker disabled. Returns false when the code leaves them alone.
inline bool ControlsEnabledAfterStatus(int status, bool& enabled)
{
    const auto edge = app::EdgeOfStatus(static_cast<juce::uint32>(status),
                                        { app::kStatusRefreshPresetNamesBegin, app::kStatusRefreshCabNamesBegin });
    if (edge == app::StatusEdge::None)
        return false;
    enabled = edge == app::StatusEdge::Ended;
    return true;
}
}
