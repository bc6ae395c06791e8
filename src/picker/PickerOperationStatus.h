#pragma once

namespace picker
{
// Whether a device status code changes the picker's controls: the name refreshes disable them while they run
// (19 presets, 21 cabinets) and enable them when they end (20, 22) or when an operation failed (1), so a failed
// refresh never leaves the picker disabled. Returns false when the code leaves them alone.
inline bool ControlsEnabledAfterStatus(int status, bool& enabled)
{
    switch (status)
    {
        case 19:
        case 21: enabled = false; return true;
        case 1:
        case 20:
        case 22: enabled = true; return true;
        default: return false;
    }
}
}
