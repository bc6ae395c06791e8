/*
 * Recognizes reads of the foot controller's status words and count, and answers them from the
 * device identity.
 */
#include "emulator/ControllerStatus.h"

namespace emulator
{
namespace
{
constexpr int kFootControllerBlock = 199;
constexpr int kFirstStatusParam = 5594;
constexpr int kControllerCountParam = 2236;
}

bool IsControllerStatusRead(int effectId, int paramId)
{
    return effectId == kFootControllerBlock && paramId >= kFirstStatusParam && paramId < kFirstStatusParam + 4;
}

uint32_t ControllerStatusWord(const DeviceState& state, int paramId)
{
    // The index is not checked here, so call IsControllerStatusRead first: 5596 reads word 2.
    return state.identity.controllerStatus[static_cast<size_t>(paramId - kFirstStatusParam)];
}

bool IsControllerCountRead(int effectId, int paramId)
{
    return effectId == kFootControllerBlock && paramId == kControllerCountParam;
}

int ConnectedControllerCount(const DeviceState& state)
{
    int count = 0;
    // A word of 0 means no controller, so gaps between positions don't matter.
    for (const auto word : state.identity.controllerStatus)
        count += word != 0 ? 1 : 0;
    return count;
}
}
