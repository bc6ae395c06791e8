/*
 * Translates step ids into readable request names through a fixed table. The lookup goes by the id
 * in each row, not by the row's position, and an id without a name still yields a text that
 * contains its number.
 */
#include "device/DeviceOperation.h"

namespace device
{
namespace
{
// Pairs a step id with its name. A null text marks a step that is known but has no name; the
// lookup treats it like an id that is not in the table.
struct RequestName
{
    // The key that RequestNameOf compares. The table is sized by kStepKindCount: a surplus row
    // does not compile, while a forgotten row leaves a zeroed entry at the end, with id 0 and a
    // null text, which the lookup passes over.
    juce::uint32 id;
    const char* text;
};

// One row per step kind, in id order; steps 4, 15 and 25 have no request name.
const RequestName kRequestNames[kStepKindCount] = {
    { STEP_BEGIN, "begin communications" },
    { STEP_COMPLETE, "complete communications" },
    { STEP_LOOP_START, "loop_start" },
    { STEP_LOOP_END, "loop_end" },
    { STEP_DEVICE_IN_USE, nullptr },
    { STEP_QUERY_MODEL, "query_device_model" },
    { STEP_QUERY_VERSION, "query_device_version" },
    { STEP_QUERY_NAME, "query_device_name" },
    { STEP_QUERY_SYS_INFO, "query_sys_info" },
    { STEP_BLOCK_LIB_READ, "block_lib_read" },
    { STEP_PARAM_INFO_ALL, "get_param_info_all" },
    { STEP_PARAM_INFO, "get_param_info" },
    { STEP_PATCH_NAMES, "get_patch_names" },
    { STEP_GET_USER_CABS, "get_user_cabinets" },
    { STEP_GET_SCRATCH_CABS, "get_scratch_cabinets" },
    { STEP_NAM_MODELS, nullptr },
    { STEP_EFFECTS_POOL, "effects_pool" },
    { STEP_PATCH_SAVE, "patch_save" },
    { STEP_PATCH_CHANGE, "patch_change" },
    { STEP_PATCH_REVERT, "patch_revert" },
    { STEP_PATCH_CLEAR, "patch_clear" },
    { STEP_PATCH_NAME, "patch_name" },
    { STEP_SCENE_CHANGE, "scene_change" },
    { STEP_SCENE_NAME, "scene_name" },
    { STEP_SCENE_COPY, "scene_copy_to" },
    { STEP_SCENE_SWAP, nullptr },
    { STEP_PATCH_DUMP, "patch_dump" },
    { STEP_CAB_DUMP, "cab_dump" },
    { STEP_BUNDLE_IMPORT, "bundle_import" },
    { STEP_BUNDLE_EXPORT, "bundle_export" },
    { STEP_PATCH_BATCH_SET, "patch_batch_set" },
    { STEP_PATCH_SCENE_NAMES, "patch_scene_names" },
    { STEP_PRESET_IMPORT, "preset_import" },
    { STEP_CAB_IMPORT, "cabir_import" },
    { STEP_DOWNLOAD, "download_sysex" },
    { STEP_TRANSFER_CHECK, "multimsg_timer_check" },
    { STEP_SET_TEMPO, "set_tempo" },
    { STEP_GRID_POSITION, "grid_set_position" },
    { STEP_EFFECT_DELETE, "effect_delete" },
    { STEP_DELETE_REPEAT, "effect_delete_repeat" },
    { STEP_DELETE_ALL, "effect_delete_all" },
    { STEP_EFFECT_AVAIL, "effect_avail" },
    { STEP_EFFECT_INSERT, "effect_insert" },
    { STEP_INSERT_REPEAT, "effect_insert_repeat" },
    { STEP_BYPASS, "effect_bypass" },
    { STEP_BYPASS_ALL_SCENES, "effect_bypass_all_scenes" },
    { STEP_BYPASS_ALL, "effect_bypass_all" },
    { STEP_SET_CHANNEL, "effect_set_channel" },
    { STEP_SET_CHANNEL_ALL_SCENES, "effect_set_channel_all_scenes" },
    { STEP_CHANNEL_COPY, "effect_channel_copy_to" },
    { STEP_EFFECT_RESET, "effect_reset" },
    { STEP_EFFECT_MOVE, "effect_move" },
    { STEP_EFFECT_SWAP, "effect_swap" },
    { STEP_BLOCK_CONNECT, "block_connect" },
    { STEP_BLOCK_TO_LIBRARY, "block_copy_to_blocklib" },
    { STEP_BLOCK_TO_CLIPBOARD, "block_copy_to_clipboard" },
    { STEP_BLOCK_FROM_CLIPBOARD, "block_paste_from_clipboard" },
    { STEP_CHANNEL_TO_CLIPBOARD, "channel_copy_to_clipboard" },
    { STEP_CHANNEL_FROM_CLIPBOARD, "channel_paste_from_clipboard" },
    { STEP_CHANNEL_COPY_TO_ALL, "channel_copy_to_all" },
    { STEP_FC_CLEAR_LAYOUT, "fc_clear_layout" },
    { STEP_FC_COPY_LAYOUT, "fc_copy_layout" },
    { STEP_FC_PASTE_LAYOUT, "fc_paste_layout" },
    { STEP_FC_CLEAR_SWITCH, "fc_clear_switch" },
    { STEP_FC_COPY_SWITCH, "fc_copy_switch" },
    { STEP_FC_PASTE_SWITCH, "fc_paste_switch" },
    { STEP_FC_SWAP_SWITCH, "fc_swap_switch" },
    { STEP_PP_CLEAR_SWITCH, "pp_clear_switch" },
    { STEP_PP_COPY_SWITCH, "pp_copy_switch" },
    { STEP_PP_PASTE_SWITCH, "pp_paste_switch" },
    { STEP_UNLINK_GLOBAL_BLOCKS, "global_block_unlink_all" },
    { STEP_EFFECT_XML_EXPORT, "effect_xml_exporter" },
    { STEP_QUERY_EDITOR_REFRESH, "query_editor_refresh" },
    { STEP_CLEAR_EDITOR_REFRESH, "clear_editor_refresh" },
    { STEP_FRESH_STATE, "query_current_state" },
};
}

// Returns a new string for every id and never an empty one for the rows above. Step 4 has a row
// with a null text, so it gives "4 <no user-readable text>", and an id beyond the table gives the
// same form with its own number.
juce::String RequestNameOf(juce::uint32 stepId)
{
    // A linear search that stops at the first row with both a matching id and a text. Without the
    // null check, a nameless step would return an empty juce::String instead of reaching the
    // fallback below. Names should stay plain ASCII, which juce::String expects of a const char
    // pointer.
    for (const auto& entry : kRequestNames)
        if (entry.id == stepId && entry.text != nullptr)
            return entry.text;
    // Puts the number first, so that steps without a name can still be told apart.
    return juce::String(stepId) + " <no user-readable text>";
}
}
