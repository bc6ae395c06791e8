#pragma once
#include "emulator/CommandReplies.h"
#include "emulator/DeviceState.h"
#include "emulator/EffectCatalogue.h"

namespace emulator
{
// The modifiers of the working preset: which one a parameter has, and their creation and removal.
class ModifierCommands
{
public:
    ModifierCommands(DeviceState& state, const EffectCatalogue& catalogue);

    DeviceCommand ModifierOf(const DeviceCommand& request);
    DeviceCommand CreateModifier(const DeviceCommand& request);
    DeviceCommand RemoveModifier(const DeviceCommand& request);

private:
    DeviceState& m_state;
    const EffectCatalogue& m_catalogue;
};
}
