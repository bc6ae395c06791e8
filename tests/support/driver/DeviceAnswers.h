#pragma once
#include <juce_core/juce_core.h>

namespace comm
{
class CommEffectModel;
}
namespace device
{
class NexoDeviceManager;
}

namespace driver
{
// The driver's "device" requests: the device's state as the editor's device model last had it reported.
//   online                  1 while the editor speaks with a device, else 0
//   operations              how many operations the device model runs (reading the names, changing the preset,
//                           ...); 0 once it has ended them all
//   preset                  the current preset's number
//   scene                   its scene (0 to 7)
//   name                    its name
//   cell <row> <column>     the effect id in that grid cell, 0 for an empty one
//   inputs <row> <column>   the cables into that grid cell: bit r set for one from row r of the column before
//   block <effectId>        the block's channel (0 = A) and bypass (1 = bypassed)
//   param <effectId> <id>   the parameter's value on the block's current channel, as the device last reported it;
//                           an error until the device has reported one
// Any answer but online and operations is an error while the device model holds no valid preset. Message thread only.
juce::String AnswerDevice(const device::NexoDeviceManager* device, const comm::CommEffectModel* effects,
                          const juce::StringArray& words);
}
