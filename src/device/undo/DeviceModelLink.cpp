/*
 * Answers a channel lookup by scanning the polled block states in order; the first match wins, and
 * channel stays untouched when none matches.
 */
#include "device/undo/DeviceModelLink.h"
#include "device/KvDeviceManager.h"

namespace device
{
bool DeviceModelLink::GetBlockChannel(juce::uint16 effectId, int& channel) const
{
    for (const auto& state : m_model.GetPolledBlockStates())
        if (state.EffectId() == effectId)
        {
            channel = (int) state.Channel();
            return true;
        }
    return false;
}
}
