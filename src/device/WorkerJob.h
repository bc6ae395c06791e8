/*
 * Numbers the jobs of the device worker, the editing jobs forming one unbroken range, and reserves
 * two argument values for the cab-name job.
 */
#pragma once
#include <juce_core/juce_core.h>

namespace device
{
// Job codes of the device worker.
enum WorkerJob : juce::uint32
{
    JOB_POLL_STATE = 1,
    JOB_READ_DEFINITIONS = 2,
    JOB_READ_ONE_DEFINITION = 3,
    JOB_READ_PRESET_NAMES = 4,
    JOB_READ_CAB_NAMES = 5,
    JOB_SET_CHANNEL_ALL_SCENES = 7,
    JOB_SET_BYPASS_ALL_SCENES = 8,
    JOB_BYPASS_ALL_BLOCKS = 9,
    JOB_COPY_SCENE = 10,
    JOB_SWAP_SCENES = 11,
    JOB_LOAD_LIBRARY = 12,
    JOB_COPY_BLOCKS = 13,
    JOB_PASTE_BLOCKS = 14,
    JOB_PASTE_CHANNEL = 15,
    JOB_COPY_CHANNEL_TO_ALL = 16,
    JOB_CONNECT_BLOCKS = 17,
    JOB_REVERT_PRESET = 18,
    JOB_CLEAR_PRESET = 19,
    JOB_COPY_LAYOUT_SWITCH = 20,
    JOB_PASTE_LAYOUT_SWITCH = 21,
    JOB_CLEAR_LAYOUT_SWITCH = 22,
    JOB_MOVE_LAYOUT_SWITCH = 23,
    JOB_COPY_LAYOUTS = 24,
    JOB_PASTE_LAYOUTS = 25,
    JOB_CLEAR_LAYOUTS = 26,
    JOB_COPY_PRESET_SWITCHES = 27,
    JOB_PASTE_PRESET_SWITCHES = 28,
    JOB_CLEAR_PRESET_SWITCHES = 29,
    JOB_UNLINK_GLOBAL_BLOCKS = 30,
    JOB_UPDATE_PRESETS = 31,
    JOB_READ_PRESET_SCENE_NAMES = 32,
    JOB_EFFECT_XML_EXPORT = 33, // has no body: the worker sets its start-up text and ends
    JOB_READ_NAM_NAMES = 34,
    // The bounds repeat the values of the first and last editing codes, 7 and 31.
    // RunEditingJobBody has a branch for each code between them, so a new editing code needs one
    // too.
    JOB_FIRST_EDITING = JOB_SET_CHANNEL_ALL_SCENES,
    JOB_LAST_EDITING = JOB_UPDATE_PRESETS
};

// Arguments of the cab-name job besides a bank number.
constexpr juce::uint32 kCabJobScratchpadOnly = 0xFFFFFFFEu;
// Both reserved values lie at the top of the 32-bit range; a bank number has to stay below
// 0xFFFFFFFE.
constexpr juce::uint32 kCabJobUserAndScratchpad = 0xFFFFFFFFu;
}
