#pragma once
#include "comm/engine/CommContext.h"

namespace device
{
class KvDeviceManager;

// The device model as the request mix-in sees it: the current channel of a block, from the block
// states the polling worker read last.
class DeviceModelLink : public comm::CommDeviceModel
{
public:
    explicit DeviceModelLink(const KvDeviceManager& model) : m_model(model) {}

    bool GetBlockChannel(juce::uint16 effectId, int& channel) const override;

private:
    const KvDeviceManager& m_model;
};
}
