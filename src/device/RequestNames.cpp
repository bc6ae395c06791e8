#include "device/DeviceOperation.h"

namespace device
{
namespace
{
struct RequestName
{
    juce::uint32 id;
    const char* text;
};

// Steps 4, 15 and 25 have no request name.
const RequestName kRequestNames[] = {
    { 0, "begin communications" }, { 1, "complete communications" }, { 2, "loop_start" }, { 3, "loop_end" },
    { 5, "query_device_model" }, { 6, "query_device_version" }, { 7, "query_device_name" },
    { 8, "query_sys_info" }, { 9, "block_lib_read" }, { 10, "get_param_info_all" }, { 11, "get_param_info" },
    { 12, "get_patch_names" }, { 13, "get_user_cabinets" }, { 14, "get_scratch_cabinets" },
    { 16, "effects_pool" }, { 17, "patch_save" }, { 18, "patch_change" }, { 19, "patch_revert" },
    { 20, "patch_clear" }, { 21, "patch_name" }, { 22, "scene_change" }, { 23, "scene_name" },
    { 24, "scene_copy_to" }, { 26, "patch_dump" }, { 27, "cab_dump" }, { 28, "bundle_import" },
    { 29, "bundle_export" }, { 30, "patch_batch_set" }, { 31, "patch_scene_names" }, { 32, "preset_import" },
    { 33, "cabir_import" }, { 34, "download_sysex" }, { 35, "multimsg_timer_check" }, { 36, "set_tempo" },
    { 37, "grid_set_position" }, { 38, "effect_delete" }, { 39, "effect_delete_repeat" },
    { 40, "effect_delete_all" }, { 41, "effect_avail" }, { 42, "effect_insert" },
    { 43, "effect_insert_repeat" }, { 44, "effect_bypass" }, { 45, "effect_bypass_all_scenes" },
    { 46, "effect_bypass_all" }, { 47, "effect_set_channel" }, { 48, "effect_set_channel_all_scenes" },
    { 49, "effect_channel_copy_to" }, { 50, "effect_reset" }, { 51, "effect_move" }, { 52, "effect_swap" },
    { 53, "block_connect" }, { 54, "block_copy_to_blocklib" }, { 55, "block_copy_to_clipboard" },
    { 56, "block_paste_from_clipboard" }, { 57, "channel_copy_to_clipboard" },
    { 58, "channel_paste_from_clipboard" }, { 59, "channel_copy_to_all" }, { 60, "fc_clear_layout" },
    { 61, "fc_copy_layout" }, { 62, "fc_paste_layout" }, { 63, "fc_clear_switch" }, { 64, "fc_copy_switch" },
    { 65, "fc_paste_switch" }, { 66, "fc_swap_switch" }, { 67, "pp_clear_switch" }, { 68, "pp_copy_switch" },
    { 69, "pp_paste_switch" }, { 70, "global_block_unlink_all" }, { 71, "effect_xml_exporter" },
    { 72, "query_editor_refresh" }, { 73, "clear_editor_refresh" },
};
}

juce::String RequestNameOf(juce::uint32 stepId)
{
    for (const auto& entry : kRequestNames)
        if (entry.id == stepId)
            return entry.text;
    return juce::String(stepId) + " <no user-readable text>";
}
}
