#pragma once
#include "emulator/CommandReplies.h"
#include "emulator/LiveBlocks.h"

namespace emulator
{
// The commands that read and write parameter values: the block state record, values set, stepped, reset and
// read, the settings blocks' plain values, definitions and value strings, and the level meters.
class ParameterCommands
{
public:
    ParameterCommands(DeviceState& state, const EffectCatalogue& catalogue);

    DeviceCommand BlockStateReply(const DeviceCommand& request);
    DeviceCommand SetValue(const DeviceCommand& request);
    // Steps (10 to 13) and the reset to the default (15) of a catalogued parameter.
    DeviceCommand StepOrReset(const DeviceCommand& request);
    DeviceCommand ReadValue(const DeviceCommand& request);
    DeviceCommand Definition(const DeviceCommand& request);
    DeviceCommand ValueString(const DeviceCommand& request);
    // A level meter's reading (76): the meter id back in argument 2, its linear level as a float in argument 3.
    // Output meters read silence while the running tuner mutes the outputs.
    DeviceCommand MeterLevel(const DeviceCommand& request);
    // The request for a block's current values (86): accepted for a catalogued block with one of the two
    // codes the editor sends (10001, 16301); the values stay readable through the parameter queries.
    DeviceCommand BlockValuesRequest(const DeviceCommand& request);

private:
    DeviceCommand SetPlainSetting(const DeviceCommand& request, BlockState& block);
    DeviceCommand ReadPlainSetting(const DeviceCommand& request, const BlockState& block);
    static bool IsOutputMeter(uint32_t meterIndex);
    bool TunerMutesOutputs();

    DeviceState& m_state;
    const EffectCatalogue& m_catalogue;
    LiveBlocks m_blocks;
    uint32_t m_meterReads = 0; // how often a meter was read: the meters move with it
};
}
