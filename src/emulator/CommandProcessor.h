#pragma once
#include "emulator/DeviceCommand.h"
#include "emulator/DeviceState.h"
#include "emulator/EffectCatalogue.h"

namespace emulator
{
namespace status
{
constexpr uint32_t kOk = 0;
constexpr uint32_t kUnknownCommand = 1;
constexpr uint32_t kBadArgument = 2;
constexpr uint32_t kRefused = 3;
}

// Answers command messages (function 01) from the device state: every request gets one reply that echoes
// its command id, with status 0 and the requested data, or a non-zero status.
class CommandProcessor
{
public:
    CommandProcessor(DeviceState& state, const EffectCatalogue& catalogue);

    DeviceCommand Handle(const DeviceCommand& request);

private:
    // Parameters and block state.
    DeviceCommand BlockStateReply(const DeviceCommand& request);
    DeviceCommand SetValue(const DeviceCommand& request);
    // The soft reset of an amp's current channel (135): its values back to the defaults, only with the
    // device's confirmation value.
    DeviceCommand SoftResetAmpChannel(const DeviceCommand& request);
    // The request for a block's current values (86): accepted for a catalogued block with one of the two
    // codes the editor sends (10001, 16301); the values stay readable through the parameter queries.
    DeviceCommand BlockValuesRequest(const DeviceCommand& request);
    // Steps (10 to 13) and the reset to the default (15) of a catalogued parameter.
    DeviceCommand StepOrReset(const DeviceCommand& request);
    DeviceCommand ReadValue(const DeviceCommand& request);
    DeviceCommand SetPlainSetting(const DeviceCommand& request, BlockState& block);
    DeviceCommand ReadPlainSetting(const DeviceCommand& request, const BlockState& block);
    DeviceCommand Definition(const DeviceCommand& request);
    DeviceCommand ValueString(const DeviceCommand& request);
    // Bypass and channel of a block in one scene: the current one (18, 20, 22, 23) or the scene index that
    // the request's payload names (87 to 90); a scene of -1 is a missing or bad index.
    DeviceCommand SetBypass(const DeviceCommand& request, int scene);
    DeviceCommand QueryBypass(const DeviceCommand& request, int scene);
    DeviceCommand SetChannel(const DeviceCommand& request, int scene);
    DeviceCommand QueryChannel(const DeviceCommand& request, int scene);
    static int SceneOfPayload(const DeviceCommand& request);
    // A level meter's reading (76): the meter id back in argument 2, its linear level as a float in argument 3.
    // Output meters read silence while the running tuner mutes the outputs.
    DeviceCommand MeterLevel(const DeviceCommand& request);
    static bool IsOutputMeter(uint32_t meterIndex);
    bool TunerMutesOutputs();
    // A block's reset (52): the values of its current channel back to the defaults.
    DeviceCommand ResetBlock(const DeviceCommand& request);
    DeviceCommand CopyChannel(const DeviceCommand& request);
    DeviceCommand ModifierOf(const DeviceCommand& request);
    DeviceCommand CreateModifier(const DeviceCommand& request);
    DeviceCommand RemoveModifier(const DeviceCommand& request);
    DeviceCommand ChangeCounter(const DeviceCommand& request);
    DeviceCommand CurveRevision(const DeviceCommand& request);
    DeviceCommand CurveData(const DeviceCommand& request);

    // Presets, scenes and names.
    DeviceCommand CurrentState(const DeviceCommand& request);
    DeviceCommand ChangePreset(const DeviceCommand& request);
    DeviceCommand SavePreset(const DeviceCommand& request);
    DeviceCommand PresetName(const DeviceCommand& request);
    // The 640-byte summary of a stored preset (104): number, default scene, scene names.
    DeviceCommand PresetSummary(const DeviceCommand& request);
    DeviceCommand SetPresetName(const DeviceCommand& request);
    DeviceCommand ChangeScene(const DeviceCommand& request);
    DeviceCommand QueryScene(const DeviceCommand& request);
    DeviceCommand SetSceneName(const DeviceCommand& request);
    DeviceCommand CopyScene(const DeviceCommand& request);
    DeviceCommand SwapScenes(const DeviceCommand& request);
    DeviceCommand GlobalLink(const DeviceCommand& request);
    DeviceCommand LinkGlobal(const DeviceCommand& request);
    DeviceCommand CabName(const DeviceCommand& request);
    DeviceCommand NamRecord(const DeviceCommand& request);
    // The Tone Match export: the name of the cab it will write (80, a 32-byte blank-padded name), and the
    // export itself (81) into the cab bank and slot that the preset's Tone Match block chooses.
    DeviceCommand SetToneMatchName(const DeviceCommand& request);
    DeviceCommand ExportToneMatch(const DeviceCommand& request);

    // The grid.
    DeviceCommand SetGridPosition(const DeviceCommand& request);
    DeviceCommand Availability(const DeviceCommand& request);
    DeviceCommand InsertBlock(const DeviceCommand& request);
    DeviceCommand DeleteBlock(const DeviceCommand& request);
    DeviceCommand MoveBlock(const DeviceCommand& request);
    DeviceCommand SwapBlocks(const DeviceCommand& request);
    DeviceCommand ConnectCells(const DeviceCommand& request);

    // The block as it is now: in the working preset, on the device, or null when the preset lacks it.
    BlockState* FindBlock(int effectId);
    uint32_t CurrentChannel(int effectId);
    float StoredValue(int effectId, int paramId, uint32_t channel);
    bool GridHolds(int effectId) const;
    int FreeEffectIdOfType(int blockType) const;
    // The lowest shunt id no cell holds, or -1.
    int FreeShuntId() const;
    bool InsertAllowed(int effectId) const;

    DeviceState& m_state;
    const EffectCatalogue& m_catalogue;
    uint32_t m_meterReads = 0; // how often a meter was read: the meters move with it
};

DeviceCommand ReplyTo(const DeviceCommand& request);
DeviceCommand FailureOf(const DeviceCommand& request, uint32_t statusCode);
}
