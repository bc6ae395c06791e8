#pragma once
#include "emulator/CommandReplies.h"
#include "emulator/DeviceState.h"

namespace emulator
{
// The commands on presets and scenes: the current-state record, preset changes and saves, names, summaries,
// and the scene changes, copies and swaps.
class PresetCommands
{
public:
    explicit PresetCommands(DeviceState& state);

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

private:
    DeviceState& m_state;
};
}
