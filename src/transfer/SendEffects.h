#pragma once

namespace transfer
{
// What a send of one kind (pkDevice::FileType) changed once the device took it whole: the host reloads the
// presets, cabs or NAM models it wrote and learns that firmware went out.
struct SendEffects
{
    bool presets = false;
    bool cabs = false;
    bool namModels = false;
    bool firmware = false;
    // The device programs the firmware and restarts: the window waits for it before it tells the update is done.
    bool awaitsReboot = false;

    bool operator==(const SendEffects& other) const
    {
        return presets == other.presets && cabs == other.cabs && namModels == other.namModels
               && firmware == other.firmware && awaitsReboot == other.awaitsReboot;
    }
};

SendEffects EffectsOfFinishedSend(int kind);
}
