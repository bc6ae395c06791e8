/*
 * Numbers the device model's operations and the kinds of step they are built from. Operation
 * numbers are what DeviceOperations::Get and IsRunning take as a plain int, which these unscoped
 * enums convert to without a cast. Both lists have gaps and give every value explicitly, so
 * inserting a name does not renumber the ones after it.
 */
#pragma once
#include <juce_core/juce_core.h>

namespace device
{
// The device model's named operations, by number.
enum DeviceOperation : int
{
    OP_QUERY_DEVICE_VERSION = 0,
    OP_INITIALIZATION = 1,
    OP_QUERY_DEVICE_NAME = 2,
    OP_LIBRARY_LOAD = 3,
    OP_REFRESH_NAM_MODELS = 10,
    OP_SAVE_PRESET = 11,
    OP_CHANGE_PRESET = 12,
    OP_REVERT_PRESET = 13,
    OP_SET_PRESET_NAME = 15,
    OP_CHANGE_SCENE = 16,
    OP_SET_SCENE_NAME = 17,
    OP_PASTE_PRESET = 26,
    OP_IMPORT_USER_CAB = 27,
    OP_EXPORT_USER_CAB = 28,
    OP_DELETE_BLOCK = 29,
    OP_INSERT_BLOCK = 30,
    OP_SET_CHANNEL = 34,
    OP_SET_CHANNEL_ALL_SCENES = 35,
    OP_SWAP_BLOCKS = 38,
    OP_SET_TEMPO = 41,
    OP_BLOCK_COPY = 42,
    OP_BLOCK_PASTE = 43,
    OP_CHANNEL_COPY = 44,
    OP_CHANNEL_PASTE = 45,
    OP_DOWNLOAD = 57,
    // A bound for the numbers, not a count of the names above: the highest listed is 57. A new
    // operation has to stay below it.
    kOperationCount = 62
};

// Step kinds of an operation.
enum StepKind : juce::uint32
{
    STEP_BEGIN = 0,
    STEP_COMPLETE = 1,
    STEP_LOOP_START = 2,
    STEP_LOOP_END = 3,
    STEP_DEVICE_IN_USE = 4,
    STEP_QUERY_MODEL = 5,
    STEP_QUERY_VERSION = 6,
    STEP_QUERY_NAME = 7,
    STEP_QUERY_SYS_INFO = 8,
    STEP_GET_USER_CABS = 13,
    STEP_GET_SCRATCH_CABS = 14,
    STEP_NAM_MODELS = 15,
    STEP_EFFECTS_POOL = 16,
    STEP_PATCH_SAVE = 17,
    STEP_PATCH_CHANGE = 18,
    STEP_PATCH_NAME = 21,
    STEP_SCENE_CHANGE = 22,
    STEP_SCENE_NAME = 23,
    STEP_PATCH_DUMP = 26,
    STEP_CAB_DUMP = 27,
    STEP_PRESET_IMPORT = 32,
    STEP_CAB_IMPORT = 33,
    STEP_DOWNLOAD = 34,
    STEP_TRANSFER_CHECK = 35,
    STEP_SET_TEMPO = 36,
    STEP_GRID_POSITION = 37,
    STEP_EFFECT_DELETE = 38,
    STEP_DELETE_REPEAT = 39,
    STEP_DELETE_ALL = 40,
    STEP_EFFECT_AVAIL = 41,
    STEP_EFFECT_INSERT = 42,
    STEP_INSERT_REPEAT = 43,
    STEP_BYPASS = 44,
    STEP_SET_CHANNEL = 47,
    STEP_CHANNEL_COPY = 49,
    STEP_EFFECT_RESET = 50,
    STEP_EFFECT_MOVE = 51,
    STEP_EFFECT_SWAP = 52,
    STEP_QUERY_EDITOR_REFRESH = 72,
    STEP_CLEAR_EDITOR_REFRESH = 73,
    // One past the highest kind, 73, so a kind added at the end must raise it. Gaps such as 9 to
    // 12 have no name here.
    kStepKindCount = 74
};

// The request name of a step kind, as the failure alert shows it.
juce::String RequestNameOf(juce::uint32 stepId);
}
