#pragma once
#include "emulator/BlockStateCommands.h"
#include "emulator/CabCommands.h"
#include "emulator/CommandReplies.h"
#include "emulator/GridCommands.h"
#include "emulator/ModifierCommands.h"
#include "emulator/ParameterCommands.h"
#include "emulator/PresetCommands.h"

namespace emulator
{
// Answers command messages (function 01) from the device state: every request gets one reply that echoes
// its command id, with status 0 and the requested data, or a non-zero status. Each group of commands has its
// own handler; this one hands every request to the handler of its command id.
class CommandProcessor
{
public:
    CommandProcessor(DeviceState& state, const EffectCatalogue& catalogue);

    DeviceCommand Handle(const DeviceCommand& request);

private:
    DeviceState& m_state;
    ParameterCommands m_parameters;
    BlockStateCommands m_blocks;
    ModifierCommands m_modifiers;
    PresetCommands m_presets;
    CabCommands m_cabs;
    GridCommands m_grid;
};
}
