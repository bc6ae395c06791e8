#pragma once
#include <cstdint>

namespace comm
{
// A command id per device model that has the command set (16, 17, 18); every other model gets 0.
struct CommandIdByModel
{
    uint16_t model16;
    uint16_t model17;
    uint16_t model18;

    uint32_t For(uint8_t model) const;
};

// The same id for models 16, 17 and 18.
constexpr CommandIdByModel SameId(uint16_t id)
{
    return { id, id, id };
}

namespace CommandIds
{
constexpr CommandIdByModel ChangeScene = SameId(36);
constexpr CommandIdByModel SavePreset = SameId(38);
constexpr CommandIdByModel ChangePreset = SameId(39);
constexpr CommandIdByModel SetPresetName = SameId(40);
constexpr CommandIdByModel PresetName = SameId(42);
constexpr CommandIdByModel SetSceneName = SameId(43);
constexpr CommandIdByModel GridEdit = SameId(48);
constexpr CommandIdByModel InsertBlock2 = SameId(50);
constexpr CommandIdByModel DeleteBlock = SameId(51);
constexpr CommandIdByModel ResetBlock = SameId(52);
constexpr CommandIdByModel MoveBlock = SameId(54);
constexpr CommandIdByModel InsertBlock = SameId(56);
constexpr CommandIdByModel SetChannel = SameId(22);
constexpr CommandIdByModel Bypass = SameId(18);
constexpr CommandIdByModel BypassQuery = SameId(20);
constexpr CommandIdByModel CopyChannel = SameId(78);
constexpr CommandIdByModel DefaultParameterSet = SameId(82);

constexpr CommandIdByModel SwapBlocks { 122, 122, 129 };
constexpr CommandIdByModel SetListValue { 104, 159, 164 };
constexpr CommandIdByModel SwapScenes { 131, 156, 149 };
constexpr CommandIdByModel GeneralCommand { 114, 114, 121 };
constexpr CommandIdByModel GlobalBlockLinkQuery { 115, 115, 122 };
constexpr CommandIdByModel QueryBlockValues { 132, 131, 123 };
constexpr CommandIdByModel NamModelName { 136, 0, 177 };

// Written without the model rule: the same id for every model.
constexpr uint32_t kTempoAndSettings = 9;
constexpr uint32_t kAmpChannelSoftReset = 135;

// Plain ids of the commands that carry one id for every model.
constexpr uint32_t kReadBack = 0; // a parameter record that only asks for the value back
constexpr uint32_t kBlockState = 1;
constexpr uint32_t kSetValue = 9; // 9 to 16 write a parameter and answer with its value
constexpr uint32_t kStepUpShift = 10;
constexpr uint32_t kStepDownShift = 11;
constexpr uint32_t kStepUp = 12;
constexpr uint32_t kStepDown = 13;
constexpr uint32_t kPressAction = 16; // runs an action parameter (a MIDI block's test message)
constexpr uint32_t kLastValueCommand = 16;
constexpr uint32_t kResetValue = 15;
constexpr uint32_t kSetBypass = Bypass.model16;
constexpr uint32_t kSetChannel = SetChannel.model16;
constexpr uint32_t kQueryChannel = 23;
constexpr uint32_t kReadValue = 25;
constexpr uint32_t kGetValue = 26;
constexpr uint32_t kGetInteger = 27;
constexpr uint32_t kDefinition = 28;
constexpr uint32_t kValueString = 31;
constexpr uint32_t kCurveRevision = 34;
constexpr uint32_t kCurveData = 35;
constexpr uint32_t kMeterLevel = 76; // a meter's level, as a linear float
constexpr uint32_t kPresetSummary = 104; // the 640-byte information record of one preset
constexpr uint32_t kChangeScene = ChangeScene.model16;
constexpr uint32_t kQueryScene = 37;
constexpr uint32_t kSavePreset = SavePreset.model16;
constexpr uint32_t kChangePreset = ChangePreset.model16;
constexpr uint32_t kSetPresetName = SetPresetName.model16;
constexpr uint32_t kPresetName = PresetName.model16;
constexpr uint32_t kSetSceneName = SetSceneName.model16;
constexpr uint32_t kCurrentState = 46;
constexpr uint32_t kSelectCell = GridEdit.model16;
constexpr uint32_t kInsertBlock2 = InsertBlock2.model16;
constexpr uint32_t kDeleteBlock = DeleteBlock.model16;
constexpr uint32_t kResetBlock = ResetBlock.model16;
constexpr uint32_t kConnect = 53;
constexpr uint32_t kInsertBlock = InsertBlock.model16;
constexpr uint32_t kModifierOf = 57;
constexpr uint32_t kAssignModifier = 58;
constexpr uint32_t kRemoveModifier = 59;
constexpr uint32_t kCabName = 75;
constexpr uint32_t kCopyScene = 79;
constexpr uint32_t kToneMatchName = 80;
constexpr uint32_t kToneMatchExport = 81;
constexpr uint32_t kSetValueAsPanel = DefaultParameterSet.model16;
constexpr uint32_t kResetDevice = 86; // with its confirmation code; firmware from 11.02
constexpr uint32_t kSetSceneChannel = 87; // sets the channel a block takes in a scene
constexpr uint32_t kSceneChannelOf = 88; // the channel a block takes in a scene
constexpr uint32_t kSetSceneBypass = 89; // sets whether a block is bypassed in a scene
constexpr uint32_t kSceneBypassOf = 90; // whether a block is bypassed in a scene
constexpr uint32_t kGlobalBlockLinkQuery = GlobalBlockLinkQuery.model16;
constexpr uint32_t kQueryBlockValues = QueryBlockValues.model16;
}
}
