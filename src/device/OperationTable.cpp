/*
 * Holds the fixed description of each operation and copies it into a state machine. The table is
 * indexed by operation number, so the order of its rows has to match the DeviceOperation values.
 * InitOperation turns a row into a step list, each step with a required flag, and then adjusts the
 * wait display for a few operations. The runner calls it once per operation when it is constructed
 * and afterwards works on the copied data alone.
 */
#include "device/OperationTable.h"
#include <initializer_list>

namespace device
{
namespace
{
// One table row. The compiler rejects too many rows but accepts too few: the entries left over at
// the end would be zeroed and have no steps. A new operation therefore needs its row at the
// matching position as well as its number.
struct OperationRow
{
    // This is the text that failure alerts show. It is not unique, as "Library Query" stands in
    // two rows, so an operation has to be identified by its number.
    const char* name;
    // Where the codes are not 0, the end code is the begin code plus one, as in 33 and 34 for
    // "Save Preset". Related operations may share a pair: the three bypass rows all use 63 and 64,
    // so the code alone does not tell which one ran. The last row has 0 for both.
    juce::uint32 beginStatus;
    juce::uint32 endStatus;
    // Each list starts with STEP_BEGIN and ends with STEP_COMPLETE, and the runner depends on
    // both: the first marks an operation that can still be held back or cancelled, the second does
    // not advance by itself. The list does not own its elements. They live as long as the table
    // because the rows are initialised in place; a row returned from a function would refer to
    // elements that are gone.
    std::initializer_list<juce::uint32> steps;
};

// By operation number (DeviceOperation). Every step is required except the probe of operation 0.
const OperationRow kOperations[kOperationCount] = {
    { "Query device version",
      3,
      4,
      { STEP_BEGIN, STEP_DEVICE_IN_USE, STEP_QUERY_MODEL, STEP_QUERY_VERSION, STEP_QUERY_SYS_INFO, STEP_QUERY_NAME,
        STEP_QUERY_EDITOR_REFRESH, STEP_COMPLETE } },
    { "Initialization", 7, 8, { STEP_BEGIN, STEP_GET_SCRATCH_CABS, STEP_EFFECTS_POOL, STEP_COMPLETE } },
    { "Query device name", 5, 6, { STEP_BEGIN, STEP_QUERY_NAME, STEP_COMPLETE } },
    { "Library Load", 9, 10, { STEP_BEGIN, STEP_BLOCK_LIB_READ, STEP_COMPLETE } },
    { "Library Query", 11, 12, { STEP_BEGIN, STEP_BLOCK_TO_LIBRARY, STEP_COMPLETE } },
    { "Library Query", 13, 14, { STEP_BEGIN, STEP_BLOCK_TO_LIBRARY, STEP_COMPLETE } },
    { "Query All Param Definitions",
      15,
      16,
      { STEP_BEGIN, STEP_PARAM_INFO_ALL, STEP_GET_USER_CABS, STEP_PATCH_NAMES, STEP_CLEAR_EDITOR_REFRESH,
        STEP_COMPLETE } },
    { "Query Param Definition", 17, 18, { STEP_BEGIN, STEP_PARAM_INFO, STEP_COMPLETE } },
    { "Refresh Preset Names", 19, 20, { STEP_BEGIN, STEP_PATCH_NAMES, STEP_COMPLETE } },
    { "Refresh Cabinet Names", 21, 22, { STEP_BEGIN, STEP_GET_USER_CABS, STEP_COMPLETE } },
    { "Refresh NAM Models", 23, 24, { STEP_BEGIN, STEP_NAM_MODELS, STEP_COMPLETE } },
    { "Save Preset", 33, 34, { STEP_BEGIN, STEP_PATCH_SAVE, STEP_COMPLETE } },
    { "Change Preset", 25, 26, { STEP_BEGIN, STEP_PATCH_CHANGE, STEP_COMPLETE } },
    { "Revert Preset", 27, 28, { STEP_BEGIN, STEP_PATCH_REVERT, STEP_COMPLETE } },
    { "Clear Preset", 29, 30, { STEP_BEGIN, STEP_PATCH_CLEAR, STEP_COMPLETE } },
    { "Set Preset Name", 31, 32, { STEP_BEGIN, STEP_PATCH_NAME, STEP_COMPLETE } },
    { "Change Scene", 49, 50, { STEP_BEGIN, STEP_SCENE_CHANGE, STEP_COMPLETE } },
    { "Set Scene Name", 51, 52, { STEP_BEGIN, STEP_SCENE_NAME, STEP_COMPLETE } },
    { "Copy Scene", 53, 54, { STEP_BEGIN, STEP_SCENE_COPY, STEP_COMPLETE } },
    { "Swap Scenes", 55, 56, { STEP_BEGIN, STEP_SCENE_SWAP, STEP_COMPLETE } },
    { "File Snapshot", 35, 36, { STEP_BEGIN, STEP_PATCH_DUMP, STEP_COMPLETE } },
    { "File Export to Sysex", 37, 38, { STEP_BEGIN, STEP_PATCH_DUMP, STEP_COMPLETE } },
    { "Get Preset Data", 39, 40, { STEP_BEGIN, STEP_PATCH_DUMP, STEP_COMPLETE } },
    { "File Export to Templates", 41, 42, { STEP_BEGIN, STEP_PATCH_DUMP, STEP_COMPLETE } },
    { "Import Preset Bundle", 45, 46, { STEP_BEGIN, STEP_BUNDLE_IMPORT, STEP_COMPLETE } },
    { "Export Preset Bundle", 47, 48, { STEP_BEGIN, STEP_BUNDLE_EXPORT, STEP_COMPLETE } },
    { "Paste Preset", 43, 44, { STEP_BEGIN, STEP_PRESET_IMPORT, STEP_TRANSFER_CHECK, STEP_COMPLETE } },
    { "Import User Cab", 81, 82, { STEP_BEGIN, STEP_CAB_IMPORT, STEP_TRANSFER_CHECK, STEP_COMPLETE } },
    { "Export User Cab", 83, 84, { STEP_BEGIN, STEP_CAB_DUMP, STEP_COMPLETE } },
    { "Delete Block",
      59,
      60,
      { STEP_BEGIN, STEP_LOOP_START, STEP_GRID_POSITION, STEP_EFFECT_DELETE, STEP_DELETE_REPEAT, STEP_LOOP_END,
        STEP_COMPLETE } },
    { "Insert Block",
      61,
      62,
      { STEP_BEGIN, STEP_LOOP_START, STEP_GRID_POSITION, STEP_EFFECT_AVAIL, STEP_EFFECT_INSERT, STEP_INSERT_REPEAT,
        STEP_LOOP_END, STEP_COMPLETE } },
    { "Bypass Block", 63, 64, { STEP_BEGIN, STEP_BYPASS, STEP_COMPLETE } },
    { "Bypass all blocks in current scene", 63, 64, { STEP_BEGIN, STEP_BYPASS_ALL, STEP_COMPLETE } },
    { "Set bypass in all scenes", 63, 64, { STEP_BEGIN, STEP_BYPASS_ALL_SCENES, STEP_COMPLETE } },
    { "Set Channel", 65, 66, { STEP_BEGIN, STEP_SET_CHANNEL, STEP_COMPLETE } },
    { "Set Channel in all scenes", 65, 66, { STEP_BEGIN, STEP_SET_CHANNEL_ALL_SCENES, STEP_COMPLETE } },
    { "Copy Channel", 67, 68, { STEP_BEGIN, STEP_CHANNEL_COPY, STEP_COMPLETE } },
    { "Move Block",
      71,
      72,
      { STEP_BEGIN, STEP_GRID_POSITION, STEP_LOOP_START, STEP_EFFECT_MOVE, STEP_LOOP_END, STEP_COMPLETE } },
    { "Swap Blocks", 71, 72, { STEP_BEGIN, STEP_EFFECT_SWAP, STEP_COMPLETE } },
    { "Reset Block", 73, 74, { STEP_BEGIN, STEP_EFFECT_RESET, STEP_COMPLETE } },
    { "Block Connect", 75, 76, { STEP_BEGIN, STEP_BLOCK_CONNECT, STEP_COMPLETE } },
    { "Set Tempo", 57, 58, { STEP_BEGIN, STEP_SET_TEMPO, STEP_COMPLETE } },
    { "Block Copy", 77, 78, { STEP_BEGIN, STEP_BLOCK_TO_CLIPBOARD, STEP_COMPLETE } },
    { "Block Paste", 79, 80, { STEP_BEGIN, STEP_BLOCK_FROM_CLIPBOARD, STEP_COMPLETE } },
    { "Channel Copy", 85, 86, { STEP_BEGIN, STEP_CHANNEL_TO_CLIPBOARD, STEP_COMPLETE } },
    { "Channel Paste", 87, 88, { STEP_BEGIN, STEP_CHANNEL_FROM_CLIPBOARD, STEP_COMPLETE } },
    { "Channel Copy to All", 89, 90, { STEP_BEGIN, STEP_CHANNEL_COPY_TO_ALL, STEP_COMPLETE } },
    { "Clear Layout", 91, 92, { STEP_BEGIN, STEP_FC_CLEAR_LAYOUT, STEP_COMPLETE } },
    { "Clear Layout", 93, 94, { STEP_BEGIN, STEP_FC_COPY_LAYOUT, STEP_COMPLETE } },
    { "Paste Layout", 95, 96, { STEP_BEGIN, STEP_FC_PASTE_LAYOUT, STEP_COMPLETE } },
    { "Clear Switch", 97, 98, { STEP_BEGIN, STEP_FC_CLEAR_SWITCH, STEP_COMPLETE } },
    { "Clear Switch", 99, 100, { STEP_BEGIN, STEP_FC_COPY_SWITCH, STEP_COMPLETE } },
    { "Paste Switch", 101, 102, { STEP_BEGIN, STEP_FC_PASTE_SWITCH, STEP_COMPLETE } },
    { "Swap Switch", 103, 104, { STEP_BEGIN, STEP_FC_SWAP_SWITCH, STEP_COMPLETE } },
    { "Clear Switch", 105, 106, { STEP_BEGIN, STEP_PP_CLEAR_SWITCH, STEP_COMPLETE } },
    { "Clear Switch", 107, 108, { STEP_BEGIN, STEP_PP_COPY_SWITCH, STEP_COMPLETE } },
    { "Paste Switch", 109, 110, { STEP_BEGIN, STEP_PP_PASTE_SWITCH, STEP_COMPLETE } },
    { "Download", 111, 112, { STEP_BEGIN, STEP_DOWNLOAD, STEP_TRANSFER_CHECK, STEP_COMPLETE } },
    { "Unlink All Global Blocks", 113, 114, { STEP_BEGIN, STEP_UNLINK_GLOBAL_BLOCKS, STEP_COMPLETE } },
    { "Batch set a block's parameter", 115, 116, { STEP_BEGIN, STEP_PATCH_BATCH_SET, STEP_COMPLETE } },
    { "Listing preset and scene names", 117, 118, { STEP_BEGIN, STEP_PATCH_SCENE_NAMES, STEP_COMPLETE } },
    { "Listing preset and scene names", 0, 0, { STEP_BEGIN, STEP_EFFECT_XML_EXPORT, STEP_COMPLETE } },
};
}

// Sets up one operation from its row. The step lists are cleared before they are filled, so a
// repeated call does not append the same steps twice.
void InitOperation(PresetStateMachine& op, int number)
{
    // A number outside the table leaves the operation untouched; the check has to come before the
    // row is looked up.
    if (!juce::isPositiveAndBelow(number, (int) kOperationCount))
        return;
    const auto& row = kOperations[number];
    op.Reset();
    op.m_stepIds.clear();
    op.m_stepRequired.clear();
    op.m_beginStatus = row.beginStatus;
    op.m_endStatus = row.endStatus;
    for (const auto step : row.steps)
    {
        // Being optional decides what happens after the third failed attempt: the runner then goes
        // on to STEP_DEVICE_IN_USE's later neighbour STEP_QUERY_VERSION, whereas a failed required
        // step ends the whole operation with an alert or a quiet end.
        const bool optional = number == OP_QUERY_DEVICE_VERSION && step == STEP_QUERY_MODEL;
        op.AddStep(step, optional ? 0 : 1);
    }
    op.m_name = row.name;
    // These three run without the wait message and the wait cursor. Other operations keep the
    // values that the fields already hold, so this function does not switch the display back on.
    if (number == OP_QUERY_PARAM_DEFINITION || number == OP_BYPASS_BLOCK || number == OP_RESET_BLOCK)
    {
        op.m_showWaitMessage = false;
        op.m_showWaitCursor = false;
    }
    // With a delay of 0 the wait message is due as soon as 1 ms has passed, because the runner
    // tests for more than the delay. In practice it appears with one of the first steps.
    if (number == OP_IMPORT_USER_CAB || number == OP_EXPORT_USER_CAB)
        op.m_waitMessageDelayMs = 0;
}
}
